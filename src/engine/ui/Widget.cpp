/*
 * Refuses a widget without a RectTransform, which the unchecked cast in GetRect relies on.
 */
#include "engine/ui/Widget.h"

#include <stdexcept>

namespace engine {

void Widget::OnValidate() {
    if (!Get<RectTransform>())
        throw std::invalid_argument("a widget's object needs a `rect`");
}

} // namespace engine

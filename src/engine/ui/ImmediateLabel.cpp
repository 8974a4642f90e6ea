/*
 * DrawLabel paints nothing itself: it appends to the list that Pending shares with whoever reads
 * the labels.
 */
#include "engine/ui/ImmediateLabel.h"

#include "engine/base/PerRun.h"

namespace engine {

std::vector<ImmediateLabel>& ImmediateLabel::Pending() {
    return PerRun<std::vector<ImmediateLabel>>();
}

void DrawLabel(const Rect& box, std::string text, int fontSize, const Color& color) {
    ImmediateLabel::Pending().push_back({box, std::move(text), fontSize, color});
}

} // namespace engine

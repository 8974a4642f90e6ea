#pragma once

#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "library/Collections.h"

#include <vector>

namespace engine {
class Object;
class SceneObject;
} // namespace engine

namespace KestroLibrary {

/// One candidate of a weighted pick.
template <class T>
struct WeightedElement {
    T obj{};
    int weight = 0;
};

/// The weighted pick, and a few pointer and log helpers.
namespace Kestro {

/// One of the list's own elements, each as likely as its share of the weights. Null when they add up to less than 1.
template <class T>
const WeightedElement<T>* GetWeightedElement(const std::vector<WeightedElement<T>>& list) {
    int total = 0;
    for (const WeightedElement<T>& element : list)
        total = engine::SaturatingAdd(total, element.weight);
    if (total < 1)
        return nullptr;

    const int pick = engine::Random::Range(0, total) + 1;
    int sum = 0;
    for (const WeightedElement<T>& element : list) {
        sum = engine::SaturatingAdd(sum, element.weight);
        if (sum >= pick)
            return &element;
    }
    return nullptr;
}

template <class Enum>
Enum GetRandomEnumOfType() {
    return Collections::RandomItem(Enum{});
}

bool IsPointerOverUIObject();
/// The top-most widget under the pointer, or null.
engine::SceneObject* GetUIObjectUnderPointer();

/// Logs `message` inside a colour tag. `highlight` is what an editor would select; the log has no use for it.
void Log(const std::string& message, const std::optional<engine::Color>& color = {},
         const engine::Object* highlight = nullptr, engine::Log::Caller caller = engine::Log::Caller::current());

} // namespace Kestro
} // namespace KestroLibrary

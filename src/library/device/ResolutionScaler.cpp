/*
 * Picks a class of aspect ratio, forced or measured, and gives the rectangle the scale listed for
 * it.
 */
#include "library/device/ResolutionScaler.h"

#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>

using namespace engine;

namespace KestroLibrary {

void ResolutionScaler::ScaleByAspectRatio::Describe(TypeBuilder<ScaleByAspectRatio>& type) {
    type.Field("ratio", &ScaleByAspectRatio::ratio)
        .Field("scale", &ScaleByAspectRatio::scale)
        .Field("portraitScale", &ScaleByAspectRatio::portraitScale);
}

void ResolutionScaler::Describe(TypeBuilder<ResolutionScaler>& type) {
    type.Field("scalesByRatio", &ResolutionScaler::scalesByRatio)
        .Field("forceRatio", &ResolutionScaler::forceRatio)
        .Field("forcedRatio", &ResolutionScaler::forcedRatio)
        .Field("isPortrait", &ResolutionScaler::isPortrait)
        .Operation("Scale", &ResolutionScaler::Scale);
}

void ResolutionScaler::Scale() {
    RectTransform* rect = Get<RectTransform>();
    if (!rect) {
        Log::Warning("The resolution scaler on " + ObjectName() + " has no rectangle transform to scale");
        return;
    }
    // CurrentAspectRatio returns 19.5:9, 16:9 or 4:3, so entries for the other three classes take
    // effect only through forcedRatio.
    const AspectRatio ratio = forceRatio ? forcedRatio : ResolutionManager::CurrentAspectRatio();
    // The first entry of a class wins; a later duplicate is never reached.
    const auto entry = std::ranges::find(scalesByRatio, ratio, &ScaleByAspectRatio::ratio);
    // Both scales default to zero, so an entry has to fill in the one that isPortrait selects.
    if (entry != scalesByRatio.end())
        rect->SetLocalScale(isPortrait ? entry->portraitScale : entry->scale);
}

} // namespace KestroLibrary

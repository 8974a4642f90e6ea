/*
 * Divides width by height and tests the longest shapes first: 2340 x 1080 gives 2.17, so 19.5:9,
 * and 1080 x 1920 gives 0.56, so 16:9.
 */
#include "library/device/ResolutionManager.h"

#include "engine/base/Application.h"

using namespace engine;

namespace KestroLibrary {

AspectRatio ResolutionManager::CurrentAspectRatio() {
    const Vec2 size = Screen::Current().Size();
    const double ratio = size.x / size.y;
    if (ratio >= 2 || ratio <= 0.5)
        return AspectRatio::_19_5x9;
    if (ratio >= 1.7 || ratio <= 0.63)
        return AspectRatio::_16x9;
    return AspectRatio::_4x3;
}

} // namespace KestroLibrary

/*
 * Fills in the version and resolution once at creation, then keeps a routine running that updates
 * the frame rate. At start it also logs the number of cleared levels after a "$$$" mark.
 */
#include "debug/OstrelInfo.h"

#include "core/progress/PrefsManager.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

namespace {
constexpr float RefreshSeconds = 0.5f;
} // namespace

void OstrelInfo::Describe(TypeBuilder<OstrelInfo>& type) {
    type.Required("fpsText", &OstrelInfo::fpsText)
        .Required("versionText", &OstrelInfo::versionText)
        .Required("resolutionText", &OstrelInfo::resolutionText);
}

void OstrelInfo::OnCreate() {
    versionText->SetText("v. " + Application::Version());
    resolutionText->SetText(fmt::format("{}x{}", Screen::Current().width, Screen::Current().height));
    StartRoutine(ShowFrameRate());
}

void OstrelInfo::OnStart() {
    Log::Info(fmt::format("$$${}", GameSystem::PrefsManager::GetTotalClearedLevels()));
}

// Each reading comes from a single frame, not an average: a frame of 0.02 seconds shows 50. A
// frame time of zero shows 0 instead of dividing by it. The wait is in real seconds, so the pace
// does not follow the game's time scale.
Routine OstrelInfo::ShowFrameRate() {
    while (true) {
        const float frameSeconds = Time::RealDelta();
        fpsText->SetText(fmt::format("FPS: {}", frameSeconds > 0 ? RoundToInt(1 / frameSeconds) : 0));
        co_await RealSeconds(RefreshSeconds);
    }
}

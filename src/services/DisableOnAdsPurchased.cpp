/*
 * Polls the store's readiness and the no-ads flag, and switches its object on or off to match.
 */
#include "services/DisableOnAdsPurchased.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/time/Timers.h"
#include "kits/Parameters.h"
#include "services/KestroPurchasing.h"

using namespace engine;
using KestroLibrary::KestroPurchasing;

namespace {
constexpr int FramesBetweenChecks = 10;
} // namespace

void DisableOnAdsPurchased::OnStart() {
    Log::Info("Is IAP Initialized ? :" + kits::FlagText(KestroPurchasing::IsReady()));
    Log::Info("Is IAP Purchased ? :" + kits::FlagText(GameManager::noAdsPurchased));
    // Both values can change during play, and repeated checks pick that up without any event, at
    // most ten frames late.
    Timers::EveryFrames(*this, FramesBetweenChecks,
                        [this] { GetObject().SetActive(KestroPurchasing::IsReady() && !GameManager::noAdsPurchased); });
}

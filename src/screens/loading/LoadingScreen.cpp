/*
 * Loads the game scene in the background but holds back its activation until the screen has run
 * its course. OnStart begins the load, starts the tips if there are some, and leaves the rest to
 * ActivateWhenLoaded. That routine follows the load's progress, waits the configured time, shows a
 * full bar and lets an open consent dialogue finish before it releases the scene.
 */
#include "screens/loading/LoadingScreen.h"

#include "core/config/LoadingScreenConfig.h"
#include "core/progress/Strings.h"
#include "engine/storage/Settings.h"
#include "engine/time/Timers.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kits/LocalizationKit.h"
#include "library/Collections.h"
#include "screens/loading/ConsentDialogue.h"

using namespace engine;

namespace {

constexpr float FullBarSeconds = 0.2f;

} // namespace

void LoadingScreen::Describe(TypeBuilder<LoadingScreen>& type) {
    type.Required("loadingScreenConfig", &LoadingScreen::loadingScreenConfig)
        .Field("progressSlider", &LoadingScreen::progressSlider)
        .Field("consentDialogue", &LoadingScreen::consentDialogue)
        .Required("messages", &LoadingScreen::messages)
        .Operation("OnCompleted", &LoadingScreen::OnCompleted)
        .Operation("OnClosed", &LoadingScreen::OnClosed);
}

void LoadingScreen::OnCompleted() {
    Settings::SetString(GameSystem::Strings::Prefs::GDPRCompleted, "true");
}

void LoadingScreen::OnClosed() {
    SceneLoader::Load(loadingScreenConfig->SceneName());
}

void LoadingScreen::OnStart() {
    // The operation must exist before RotateTips and ActivateWhenLoaded, which both use it.
    sceneLoadingOperation = SceneLoader::LoadAsync(loadingScreenConfig->SceneName(), loadingScreenConfig->ReadAhead());
    sceneLoadingOperation->allowActivation = false;
    if (!loadingScreenConfig->Messages().empty())
        RotateTips();
    StartRoutine(ActivateWhenLoaded());
}

// Needs at least one message: ShowTip indexes the list, and the timer takes a remainder by its
// size. With three messages the index runs 0, 1, 2 and back to 0.
void LoadingScreen::RotateTips() {
    KestroLibrary::Collections::Shuffle(loadingScreenConfig->Messages());
    ShowTip();
    const Subscription rotation = Timers::Every(*this, loadingScreenConfig->MessageInterval(), [this] {
        messageIndex = (messageIndex + 1) % loadingScreenConfig->Messages().size();
        ShowTip();
    });
    sceneLoadingOperation->Completed.Subscribe(*this, [rotation] { rotation.Dispose(); });
}

void LoadingScreen::ShowTip() {
    messages->SetText(kits::Localized(loadingScreenConfig->Messages()[messageIndex]));
}

void LoadingScreen::ShowProgress(float fraction) {
    if (progressSlider)
        progressSlider->SetValue(fraction);
}

Routine LoadingScreen::ActivateWhenLoaded() {
    ShowProgress(0);
    // With activation withheld, the load stops at HeldProgress, so waiting for completion here
    // would never end.
    while (sceneLoadingOperation->progress < SceneLoad::HeldProgress) {
        ShowProgress(sceneLoadingOperation->progress);
        co_await NextFrame();
    }
    co_await Seconds(loadingScreenConfig->WaitTime());
    ShowProgress(1);
    co_await Seconds(FullBarSeconds);
    // The dialogue's answer, once it comes, goes to the game at once.
    while (consentDialogue && consentDialogue->IsAsking())
        co_await NextFrame();
    sceneLoadingOperation->allowActivation = true;
}

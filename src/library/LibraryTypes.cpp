/*
 * Registers the library's components with the engine in a single call; the list names each class,
 * so the header of each is included here.
 */
#include "library/LibraryTypes.h"

#include "library/ScreenJoystick.h"
#include "library/UITouchTracker.h"
#include "library/components/AnimStartOffset.h"
#include "library/components/DisableTimed.h"
#include "library/components/FaceCamera.h"
#include "library/components/FixedTransform.h"
#include "library/components/MeshSwitcher.h"
#include "library/components/OnDisabled.h"
#include "library/components/OnEnabled.h"
#include "library/components/PointerListener.h"
#include "library/components/RandomPositionRange.h"
#include "library/components/Rotator.h"
#include "library/components/SkinBonesAssignment.h"
#include "library/components/TimingMiniGame.h"
#include "library/components/ToggleAction.h"
#include "library/components/ViewTransitionEvents.h"
#include "library/device/DeviceManager.h"
#include "library/device/ResolutionManager.h"
#include "library/device/ResolutionScaler.h"
#include "library/device/SafeArea.h"
#include "library/loading/ConfigLibrary.h"
#include "library/loading/GameLoader.h"

// Stands outside KestroLibrary, as its header declares it. The using directive is confined to the
// body and lets the list name the types without a prefix.
void RegisterLibraryTypes() {
    using namespace KestroLibrary;
    // A new component needs both its include above and its name here; with the include alone
    // everything compiles, but this call does not register the type. ScreenJoystick's nested
    // Settings is not listed, as it is reached through the joystick's own _settings field.
    engine::RegisterTypes<ScreenJoystick, UITouchTracker, AnimStartOffset, DisableTimed, FaceCamera, FixedTransform,
                          MeshSwitcher, OnDisabled, OnEnabled, PointerListener, RandomPositionRange, Rotator,
                          SkinBonesAssignment, TimingMiniGame, ToggleAction, ViewTransitionEvents, DeviceManager,
                          ResolutionManager, ResolutionScaler, SafeArea, ConfigLibrary, GameLoader>();
}

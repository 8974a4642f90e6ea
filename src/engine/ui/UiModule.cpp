/*
 * Registers the widget types and hooks the UI into two phases of the frame. Input handles pointer
 * events; layout fits canvases, arranges their contents and then moves the followers.
 */
#include "engine/ui/UiModule.h"

#include "engine/Engine.h"
#include "engine/scene/Enabled.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateLabel.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/WidgetFollower.h"
#include "engine/ui/WidgetMotion.h"

namespace engine {

void InstallUi(Engine& engine) {
    RegisterTypes<Button, Canvas, CanvasGroup, CanvasScaler, ContentSizeFitter, GridLayoutGroup, HorizontalLayoutGroup,
                  Image, Mask, ScrollView, Slider, Text, TextEntry, VerticalLayoutGroup, WidgetFollower,
                  WidgetMotion>();

    engine.At(Phase::Input, [] {
        // Cleared before the events go out, so that labels added by a handler are not wiped along
        // with the old ones.
        ImmediateLabel::Pending().clear();
        EventSystem::Dispatch();
    });
    engine.At(Phase::Layout, [] {
        // The order matters: layouts work inside canvases already fitted to the screen, and
        // followers read rectangles the layouts have settled.
        for (Canvas* canvas : Enabled<Canvas>::All())
            canvas->FitToScreen();
        RebuildAllLayouts();
        WidgetFollower::FollowAll();
    });
}

} // namespace engine

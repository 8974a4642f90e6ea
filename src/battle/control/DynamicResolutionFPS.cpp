/*
 * Trades render resolution for frame rate with a PID controller. Each frame turns the smoothed
 * frame time into a rate; every few physics steps the controller compares that rate with the set
 * point and shifts the render scale. If the integral then rests on one of its bounds, the set
 * point itself is halved or doubled. OnStart has to choose the first set point before any of this
 * runs.
 */
#include "battle/control/DynamicResolutionFPS.h"

#include "engine/base/Application.h"
#include "engine/render/RenderPipeline.h"
#include "engine/time/Time.h"
#include "engine/ui/ImmediateLabel.h"
#include "library/MathExt.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;
using KestroLibrary::MathExt::IsAboutEqualTo;

namespace {
constexpr int FramesPerText = 5;
const Rect StatsBox{{10, 50}, {400, 300}};

/// Unlike std::clamp, it accepts bounds in the wrong order.
float Limit(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}
} // namespace

void DynamicResolutionFPS::Describe(TypeBuilder<DynamicResolutionFPS>& type) {
    type.Field("targetFps", &DynamicResolutionFPS::targetFps)
        .Field("setPlayerTargetFps", &DynamicResolutionFPS::setPlayerTargetFps)
        .Field("minResolutionScale", &DynamicResolutionFPS::minResolutionScale)
        .Field("interationPeriod", &DynamicResolutionFPS::interationPeriod)
        .Field("showStats", &DynamicResolutionFPS::showStats)
        .Field("fontSizeScale", &DynamicResolutionFPS::fontSizeScale)
        .Required("asset", &DynamicResolutionFPS::asset)
        .Field("kp", &DynamicResolutionFPS::kp)
        .Field("ki", &DynamicResolutionFPS::ki)
        .Field("kd", &DynamicResolutionFPS::kd)
        .Field("bias", &DynamicResolutionFPS::bias)
        .Field("integratorBounds", &DynamicResolutionFPS::integratorBounds)
        .Operation("ClearIntegrator", &DynamicResolutionFPS::ClearIntegrator);
}

void DynamicResolutionFPS::OnStart() {
    Screen& screen = Screen::Current();
    asset->SetRenderScale(1);
    // The screen cannot show more than its refresh rate: a target of 90 becomes 60 at 60 Hz.
    targetFps = std::min(targetFps, screen.refreshRate);
    // Under vertical sync, a target of 60 at 60 Hz gives 60 - (60 - 30) / 2 = 45.
    setPoint = targetFps;
    // Under vertical sync a missed frame costs a whole one, so it aims halfway down to half the refresh rate.
    if (screen.verticalSyncCount != 0)
        setPoint -= RoundToInt((static_cast<float>(targetFps) - static_cast<float>(screen.refreshRate) / 2) / 2);
    if (setPlayerTargetFps)
        screen.targetFrameRate = targetFps;
}

void DynamicResolutionFPS::OnFrame() {
    _fps = RoundToInt(1 / Time::SmoothDelta());
    if (showStats)
        ShowStats();
}

void DynamicResolutionFPS::OnPhysicsStep() {
    // A period of 1 or less runs the controller on every physics step.
    if (++fixedCount < interationPeriod)
        return;
    fixedCount = 0;
    // The last frame measured may have been one in which game time stood still.
    if (_fps <= 0)
        return;
    RunController();
    AdaptSetPoint();
}

void DynamicResolutionFPS::RunController() {
    // Negative when too slow: 50 against a set point of 60 gives -10, which with positive gains
    // pushes the scale down.
    const int error = _fps - setPoint;
    const float integral = _oldIntegral + Time::PhysicsStep * static_cast<float>(error);
    const float derivative = static_cast<float>(error - _oldEerror) / Time::PhysicsStep;
    // Limiting what is carried over keeps a long shortfall from piling up and delaying the
    // recovery. This run's output still uses the unlimited sum.
    _oldIntegral = Limit(integral, integratorBounds.x, integratorBounds.y);
    _output = bias + ((kp * static_cast<float>(error) + integral * ki) + derivative * kd);
    _oldEerror = error;

    // The output is a change, not a scale: 0.8 with an output of -0.05 becomes 0.75. The sum is
    // then kept between the minimum and full resolution.
    asset->SetRenderScale(asset->RenderScale() + _output);
    asset->SetRenderScale(Limit(asset->RenderScale(), minResolutionScale, 1));
}

void DynamicResolutionFPS::AdaptSetPoint() {
    // An integral at its lower bound means that the rate has stayed short despite the controller,
    // so the goal drops, for example from 60 to 30.
    if (_fps < setPoint && IsAboutEqualTo(_oldIntegral, integratorBounds.x)) {
        setPoint = RoundToInt(setPoint * 0.5);
        ClearIntegrator();
    }
    // The opposite case doubles the goal, but no further than the refresh rate: 45 becomes 60 at
    // 60 Hz.
    if (_fps > setPoint && IsAboutEqualTo(_oldIntegral, integratorBounds.y)) {
        setPoint = std::clamp(setPoint * 2, 0, Screen::Current().refreshRate);
        ClearIntegrator();
    }
}

void DynamicResolutionFPS::ShowStats() {
    const Screen& screen = Screen::Current();
    // The text is rebuilt on every fifth call, so the figures stand still long enough to read,
    // while the label is drawn on each call.
    if (++count % FramesPerText == 0) {
        count = 0;
        textUI = fmt::format("FPS: {}\nTarget FPS: {}\nSet Point: {}\nRefresh Rate: {}\nFrame Time: {}\n"
                             "Render Scale: {}\nError: {}\nIntegral: {}\nOutput: {}",
                             _fps, targetFps, setPoint, screen.refreshRate, Time::Delta(), asset->RenderScale(),
                             _oldEerror, _oldIntegral, _output);
    }
    DrawLabel(StatsBox, textUI, RoundToInt(screen.dpi * fontSizeScale), {0, 0, 0, 1});
}

#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RenderPipeline;
}

/// Trades sharpness for frame rate: a PID controller moves the render scale. When its integral saturates, it halves
/// or doubles the frame rate that it aims at.
class DynamicResolutionFPS final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DynamicResolutionFPS>& type);

    void ClearIntegrator() { _oldIntegral = 0; }
    /// The frame rate it aims at.
    int SetPoint() const { return setPoint; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void RunController();
    void AdaptSetPoint();
    void ShowStats();

    int targetFps = 0;
    bool setPlayerTargetFps = false; ///< Also asks the platform for that rate.
    float minResolutionScale = 0.65f;
    int interationPeriod = 10; ///< Physics steps between runs of the controller.
    bool showStats = false;
    float fontSizeScale = 0.25f; ///< Of the screen's dots per inch.
    engine::Ref<engine::RenderPipeline> asset;
    float kp = 0.1f;
    float ki = 0;
    float kd = 0;
    float bias = 0;
    engine::Vec2 integratorBounds{0}; ///< Lower and upper.

    int _fps = 0;
    int setPoint = 0;
    int _oldEerror = 0;
    float _oldIntegral = 0;
    float _output = 0;
    std::string textUI;
    int count = 0;      ///< Frames since the text was built.
    int fixedCount = 0; ///< Physics steps since the controller ran.
};

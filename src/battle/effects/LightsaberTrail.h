#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
} // namespace engine

/// One sample of a ribbon trail.
struct TronTrailSection {
    TronTrailSection() = default;
    TronTrailSection(const engine::Vec3& point, float time) : point(point), time(time) {}

    engine::Vec3 point{0};
    engine::Vec3 upDir{0}; ///< The way the ribbon's width runs.
    float time = 0;
};

/// The ribbon that a swung weapon leaves, built into the MeshRenderer on its object. A LightsaberTrailController
/// drives it.
class LightsaberTrail final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LightsaberTrail>& type);

    /// Samples the object's position, if it has moved far enough.
    void Iterate(float itterateTime);
    /// Drops old samples, rebuilds the ribbon and moves its length on by `deltaTime`.
    void UpdateTrail(float currentTime, float deltaTime);

    void StartTrail(float timeToTweenTo, float fadeInTime);
    void SetTime(float trailTime, float timeToTweenTo, float tweenSpeed);
    void FadeOut(float fadeTime);
    void ClearTrail();
    void SetTrailColor(const engine::Color& color);

private:
    void OnCreate() override;

    void BuildRibbon(float currentTime);

    float height = 2;
    float time = 2; ///< Seconds that a sample lasts.
    bool alwaysUp = false;
    float minDistance = 0.1f;
    float timeTransitionSpeed = 1; ///< Seconds of length gained or lost in a second.
    float desiredTime = 2;
    engine::Color startColor;
    engine::Color endColor{1, 1, 1, 0};

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Mesh> mesh;
    engine::Ref<engine::Material> trailMaterial;
    std::vector<TronTrailSection> sections; ///< Newest first.
    // Kept from frame to frame for their memory.
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Color> colors;
    std::vector<engine::Vec2> uv;
    std::vector<int> triangles;
};

/*
 * Turns the recent path of a moving object into a strip of triangles that runs from one colour to
 * another. Iterate puts a sample at the front of `sections`; UpdateTrail then drops expired ones
 * from the back, rebuilds the mesh and moves `time`, the trail's length in seconds, towards
 * `desiredTime`. StartTrail, SetTime and FadeOut set these lengths and the speed between them,
 * which take effect as UpdateTrail runs. Iterate and UpdateTrail must be given times of the same
 * clock, since a sample's age is the difference.
 */
#include "battle/effects/LightsaberTrail.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {
/// The length, in seconds, from which a cleared trail grows again.
constexpr float ShortestTrail = 0.01f;
} // namespace

void LightsaberTrail::Describe(TypeBuilder<LightsaberTrail>& type) {
    type.Field("height", &LightsaberTrail::height)
        .Field("time", &LightsaberTrail::time)
        .Field("alwaysUp", &LightsaberTrail::alwaysUp)
        .Field("minDistance", &LightsaberTrail::minDistance)
        .Field("timeTransitionSpeed", &LightsaberTrail::timeTransitionSpeed)
        .Field("desiredTime", &LightsaberTrail::desiredTime)
        .Field("startColor", &LightsaberTrail::startColor)
        .Field("endColor", &LightsaberTrail::endColor)
        .Operation("StartTrail", &LightsaberTrail::StartTrail)
        .Operation("SetTime", &LightsaberTrail::SetTime)
        .Operation("FadeOut", &LightsaberTrail::FadeOut)
        .Operation("ClearTrail", &LightsaberTrail::ClearTrail)
        .Operation("SetTrailColor", &LightsaberTrail::SetTrailColor);
}

void LightsaberTrail::OnCreate() {
    meshRenderer = Require<MeshRenderer>();
    mesh = meshRenderer->OwnMesh();
    trailMaterial = meshRenderer->OwnMaterial();
}

void LightsaberTrail::Iterate(float itterateTime) {
    TronTrailSection section(GetTransform().Position(), itterateTime);
    // Compares with the newest sample alone. A weapon at rest adds none, so its trail runs out as
    // the old samples expire.
    if (!sections.empty() && LengthSquared(sections.front().point - section.point) <= minDistance * minDistance)
        return;
    section.upDir = alwaysUp ? WorldUp : GetTransform().Up();
    sections.insert(sections.begin(), section);
}

void LightsaberTrail::UpdateTrail(float currentTime, float deltaTime) {
    while (!sections.empty() && currentTime > sections.back().time + time)
        sections.pop_back();
    // A single sample spans no area. Returning here also skips the step below, so `time` stands
    // still until there are two samples.
    if (sections.size() < 2)
        return mesh->Clear();

    BuildRibbon(currentTime);
    const float step = timeTransitionSpeed * deltaTime;
    // Stops at the goal instead of passing it: from 0.5 towards 0.45 with a step of 0.1, the
    // result is 0.45.
    time = time > desiredTime ? std::max(time - step, desiredTime) : std::min(time + step, desiredTime);
}

void LightsaberTrail::BuildRibbon(float currentTime) {
    vertices.clear();
    colors.clear();
    uv.clear();
    triangles.clear();
    for (const TronTrailSection& section : sections) {
        const int first = static_cast<int>(vertices.size());
        // The newest sample counts as age 0 however old it is, so the ribbon's head keeps the
        // start colour. With `time` 2, another sample from 0.5 s ago gets 0.25.
        const float age = first == 0 ? 0 : Clamp01((currentTime - section.time) / time);
        for (const float side : {0.0f, 1.0f}) {
            // Samples are kept in world space but the mesh is in the object's, so every vertex is
            // converted again at each rebuild; otherwise the old part of the trail would move with
            // the weapon.
            vertices.push_back(GetTransform().InverseTransformPoint(section.point + section.upDir * (height * side)));
            colors.push_back(Lerp(startColor, endColor, age));
            uv.emplace_back(age, side);
        }
        // Each sample adds two vertices, and from the second on it is joined to the one before:
        // with `first` 2, the triangles are 0 1 2 and 2 1 3.
        if (first > 0)
            triangles.insert(triangles.end(), {first - 2, first - 1, first, first, first - 1, first + 1});
    }
    mesh->SetTriangles(vertices, colors, uv, triangles);
}

void LightsaberTrail::StartTrail(float timeToTweenTo, float fadeInTime) {
    desiredTime = timeToTweenTo;
    // Makes the change last `fadeInTime`: from 0.5 to 2 in half a second is a speed of 3.
    if (time != desiredTime)
        timeTransitionSpeed = std::abs(desiredTime - time) / fadeInTime;
    if (time <= 0)
        time = ShortestTrail;
}

void LightsaberTrail::SetTime(float trailTime, float timeToTweenTo, float tweenSpeed) {
    time = trailTime;
    timeTransitionSpeed = tweenSpeed;
    desiredTime = timeToTweenTo;
    if (time <= 0)
        ClearTrail();
}

void LightsaberTrail::FadeOut(float fadeTime) {
    desiredTime = 0;
    if (time > 0)
        timeTransitionSpeed = time / fadeTime;
}

void LightsaberTrail::ClearTrail() {
    desiredTime = time = 0;
    sections.clear();
    // The mesh is empty until OnCreate has fetched it.
    if (mesh)
        mesh->Clear();
}

void LightsaberTrail::SetTrailColor(const Color& color) {
    trailMaterial->SetColor("_TintColor", color);
}

/*
 * Moves, emits and draws the particles of one system. Each late frame Move ages and shifts the
 * living ones, then EmitDue adds what the clock and the rate call for. Particles are kept in the
 * world or in the system's own space, as `space` says, and WorldPosition, WorldSize and ShownColor
 * turn them into what is seen. Submit draws them as meshes or as the quads from Cards, but leaves
 * a system among widgets to ParticleGraphic.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/base/PerRun.h"
#include "engine/render/Model.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MaxParticles = 1000;
constexpr float SpeedKeptByBounce = 0.45f;

/// Apart from the generator of the game's rules, so that an effect never changes a battle.
struct ParticleChance : Generator {};

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Extends<Renderer>()
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("duration", &ParticleSystem::duration)
        .Limit(FieldLimit::NotNegative)
        .Field("delay", &ParticleSystem::delay)
        .Limit(FieldLimit::NotNegative)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .Field("realTime", &ParticleSystem::realTime)
        .Field("space", &ParticleSystem::space)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("box", &ParticleSystem::box)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Limit(FieldLimit::Positive)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Limit(FieldLimit::NotNegative)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("colors", &ParticleSystem::colors)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("bounceHeight", &ParticleSystem::bounceHeight)
        .Field("stretch", &ParticleSystem::stretch)
        .Field("flat", &ParticleSystem::flat)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("model", &ParticleSystem::model)
        .Operation("Play", &ParticleSystem::Play);
}

void ParticleSystem::Play() {
    GetObject().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Restart(); }, true);
}

// Ends the births only: living particles go on to the end of their lives, whereas OnDisable clears
// them at once.
void ParticleSystem::Stop() {
    GetObject().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.emitting = false; }, true);
}

// Copies as many as fit and returns how many, leaving the rest of the buffer as it was.
int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const std::size_t count = std::min(buffer.size(), particles.size());
    std::copy_n(particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable)
        Restart();
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
}

// The clock starts below 0 by the delay, and EmitDue waits for it to reach 0. Particles still
// alive from an earlier run are kept.
void ParticleSystem::Restart() {
    time = -delay;
    emitting = burstDue = hasPlayed = true;
}

void ParticleSystem::OnLateFrame() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // Moves before emitting, so that new particles are first shown where they were born.
    Move(seconds);
    if (emitting)
        EmitDue(seconds);
    // `hasPlayed` spares a system that has not been started yet. Systems below are waited for
    // because destroying the object takes them along.
    if (destroyWhenDone && hasPlayed && !IsPlaying() && !IsAnyPlayingBelow())
        Destroy(GetObject());
}

bool ParticleSystem::IsAnyPlayingBelow() {
    // The one that was playing a frame ago most likely still is.
    const auto plays = [](const ParticleSystem& system) { return system.IsActiveAndEnabled() && system.IsPlaying(); };
    if (awaited && plays(*awaited))
        return true;
    ParticleSystem* found = GetObject().FindInChildren<ParticleSystem>(plays);
    awaited = found;
    return found;
}

void ParticleSystem::Move(float seconds) {
    if (particles.empty())
        return;
    // Gravity pulls down in the world even when the object is tilted, so in the system's own space
    // the upward axis is turned back by its rotation. The scale is applied there when shown, and
    // so only world space needs it here.
    const Vec3 fall = space == Space::World ? WorldUp * Scale() : glm::inverse(GetTransform().Rotation()) * WorldUp;
    // An exponential slows by the same share however time is cut up: two steps of half a second
    // keep as much speed as one of a second.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = particle.velocity * speedKept - fall * (gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        // Tests for falling too, so that a particle already on its way up is not turned round
        // again. The height is in the space the particles are kept in.
        if (bounceHeight && particle.position.y < *bounceHeight && particle.velocity.y < 0) {
            particle.position.y = *bounceHeight;
            // Landing at 10 a second, it rises at 4.5, and its sideways speed drops by the same
            // share.
            particle.velocity *= Vec3(1, -1, 1) * SpeedKeptByBounce;
            particle.spin *= SpeedKeptByBounce;
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::EmitDue(float seconds) {
    time += seconds;
    // Returns before the burst is marked as done, so it is still due when the delay is over.
    if (time < 0)
        return;
    if (std::exchange(burstDue, false))
        Emit(burst);
    // Carries the fraction over between frames. At a rate of 10 and frames of 0.25 seconds, the
    // first owes 2.5, emits 2 and keeps 0.5; the next owes 3 and emits 3.
    owed += rate * seconds;
    Emit(TruncateToInt(owed));
    owed -= std::trunc(owed);
    if (!loop) {
        // With no rate, a system that does not loop is done right after its burst, whatever its
        // duration.
        emitting = rate > 0 && time < duration;
    } else if (time >= duration) {
        // Keeps what ran over, so that loops do not drift: with a duration of 2, a clock at 2.1
        // goes on from 0.1. The next burst comes a frame later.
        time -= duration;
        burstDue = true;
    }
}

void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    if (particles.empty() && count > 0)
        particles.reserve(static_cast<std::size_t>(std::min(count, MaxParticles)));
    // What goes beyond the limit is dropped, not put off, as EmitDue takes it off `owed` all the
    // same.
    for (int i = 0; i < count && ParticleCount() < MaxParticles; ++i) {
        Particle& particle = particles.emplace_back(Create(PerRun<ParticleChance>()));
        // Moved out into the world once, at birth, so that the particle stays behind when the
        // object moves on.
        if (space == Space::World) {
            particle.position = transform.TransformPoint(particle.position);
            particle.velocity = transform.Rotation() * particle.velocity * Scale();
        }
    }
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return space == Space::World ? particle.position : GetTransform().TransformPoint(particle.position);
}

float ParticleSystem::WorldSize(const Particle& particle) const {
    return particle.size * sizeOverLife.At(particle.Age()) * Scale();
}

Color ParticleSystem::ShownColor(const Particle& particle) const {
    return particle.color * colorOverLife.At(particle.Age()) * Tint();
}

std::vector<ParticleSystem::Card> ParticleSystem::Cards(const Vec3& right, const Vec3& up) const {
    const Vec3& xAxis = flat ? WorldRight : right;
    const Vec3& yAxis = flat ? WorldForward : up;
    // Three by three leaves out the object's position, which must not be added to a velocity.
    const glm::mat3 toWorld = space == Space::World ? glm::mat3(1) : glm::mat3(GetTransform().LocalToWorld());
    std::vector<Card> cards;
    cards.reserve(particles.size());
    for (const Particle& particle : particles) {
        const Vec3 streak = toWorld * particle.velocity * stretch;
        const Vec2 seenStreak(glm::dot(streak, xAxis), glm::dot(streak, yAxis));
        const float angle = glm::radians(particle.angle);
        // The way the card's top points, in the plane of the two axes. An angle of 0 gives (0, 1),
        // up, and 90 gives (-1, 0), left. A visible streak decides it instead, and the angle then
        // has no effect.
        const Vec2 top =
            IsZero(Vec3(seenStreak, 0)) ? Vec2(-std::sin(angle), std::cos(angle)) : glm::normalize(seenStreak);
        const float width = WorldSize(particle);
        // A quarter turn from `top`, half the width long. With a width of 2 and a streak of 3, the
        // card reaches 1 to each side and 2.5 to each end.
        const Vec3 across = (xAxis * top.y - yAxis * top.x) * (width / 2);
        const Vec3 along = (xAxis * top.x + yAxis * top.y) * ((width + glm::length(seenStreak)) / 2);
        const Vec3 middle = WorldPosition(particle);
        // The corners go round from lower left by upper left to lower right. Card::Uvs and the
        // triangles in Submit rely on this order, and corners 0 and 3 are one width apart.
        cards.push_back(
            {{middle - across - along, middle - across + along, middle + across + along, middle + across - along},
             ShownColor(particle)});
    }
    return cards;
}

Bounds ParticleSystem::WorldBounds() const {
    // Starts at a particle and not at the object, which may have moved far from particles kept in
    // the world.
    Bounds bounds{particles.empty() ? GetTransform().Position() : WorldPosition(particles.front())};
    for (const Particle& particle : particles)
        bounds.Enclose({WorldPosition(particle), Vec3(WorldSize(particle))});
    return bounds;
}

void ParticleSystem::Submit(DrawList& list) const {
    const bool amongWidgets = Get<RectTransform>() != nullptr;
    if (particles.empty() || amongWidgets)
        return;
    if (model) {
        // Meshes turn about their own axis by the angle; `stretch` and `flat` do not affect them.
        for (const Particle& particle : particles) {
            Instance instance = InstanceAt(
                Compose(WorldPosition(particle), AngleAxis(particle.angle, particle.axis), Vec3(WorldSize(particle))));
            instance.tint = ShownColor(particle);
            list.AddMesh(*model, SharedMaterial(), instance);
        }
        return;
    }
    std::vector<FlatVertex> triangles;
    triangles.reserve(particles.size() * 6);
    const View& view = list.GetView();
    for (const Card& card : Cards(view.right, view.up)) {
        // Half its width nearer to the camera, where the floor does not cut it off.
        const Vec3 lift = flat ? Vec3(0) : view.forward * (glm::distance(card.corners[0], card.corners[3]) / -2);
        // Two triangles that share the diagonal from corner 0 to corner 2, hence six vertices a
        // card.
        for (const std::size_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            triangles.push_back({card.corners[corner] + lift, card.color, Card::Uvs[corner]});
    }
    list.AddTriangles(SharedMaterial(), triangles);
}

} // namespace engine

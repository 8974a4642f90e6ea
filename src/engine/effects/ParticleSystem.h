#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

#include <array>

namespace engine {

class Model;

/// Throws out sprites or small models, which are only for show. Sizes, speeds and gravity scale with its object.
/// docs/effects.md lists the fields.
class ParticleSystem final : public Renderer, private ParticleEmitter {
public:
    /// A particle's sprite, in the world.
    struct Card {
        static inline const std::array<Vec2, 4> Uvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

        std::array<Vec3, 4> corners; ///< In the order of Uvs.
        Color color;
    };

    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts the emission afresh, also of the systems below it. Live particles stay.
    void Play();
    /// Ends the emission, also of the systems below it. Live particles live out their time.
    void Stop();
    /// While it emits or has particles.
    bool IsPlaying() const { return emitting || !particles.empty(); }

    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// Copies as many live particles as fit, and gives their number.
    int GetParticles(std::span<Particle> buffer) const;
    /// Replaces the live particles.
    void SetParticles(std::span<const Particle> live) { particles.assign(live.begin(), live.end()); }

    /// Its particles as seen in a picture whose axes are `right` and `up`.
    std::vector<Card> Cards(const Vec3& right, const Vec3& up) const;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    friend class TypeBuilder<ParticleSystem>;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Restart();
    void Move(float seconds);
    void EmitDue(float seconds);
    void Emit(int count);
    bool IsAnyPlayingBelow();
    float Scale() const { return std::abs(GetTransform().WorldScale().x); }
    Vec3 WorldPosition(const Particle& particle) const;
    float WorldSize(const Particle& particle) const;
    Color ShownColor(const Particle& particle) const;

    int burst = 0;      ///< Particles at the start of each cycle.
    float rate = 0;     ///< Particles a second.
    float duration = 1; ///< Seconds of a cycle.
    float delay = 0;
    bool loop = false;
    bool playOnEnable = true;
    bool destroyWhenDone = false; ///< Destroys its object once it and the systems below it have played.
    bool realTime = false;
    Space space = Space::World;
    float gravity = 0;
    float drag = 0;                    ///< How fast speed is lost, per second.
    std::optional<float> bounceHeight; ///< The height of a floor, in the particles' space.
    float stretch = 0;                 ///< Seconds of travel by which a sprite is drawn out; it points its top ahead.
    bool flat = false;                 ///< Sprites lie level in place of facing the camera.
    Ramp<float> sizeOverLife{{1}};
    Ramp<Color> colorOverLife{{Color{}}};
    Ref<Model> model; ///< In place of the material's sprite.

    PooledVector<Particle> particles;
    Ref<ParticleSystem> awaited; ///< One below it that keeps the object from being destroyed.
    float time = 0;              ///< Into the cycle; below 0 during the delay.
    float owed = 0;              ///< The fraction of a particle that the rate has built up.
    bool emitting = false;
    bool burstDue = false;
    bool hasPlayed = false;
};

} // namespace engine

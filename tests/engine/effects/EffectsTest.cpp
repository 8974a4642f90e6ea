/*
 * Spawns effects from YAML, lets the engine run for a number of frames or seconds, and checks
 * particle counts, positions and bounds. The expected numbers follow from the times in the YAML at
 * about 60 frames a second.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AnEffectRemovesItselfOnlyAfterItsChildrenHavePlayed) {
    const Ref<ParticleSystem> effect = Spawn<ParticleSystem>(R"(
        components: {ParticleSystem: {burst: 5, lifetime: 0.1, destroyWhenDone: true}}
        children: {Smoke: {components: {ParticleSystem: {delay: 0.5, rate: 20, duration: 0.5, lifetime: 1}}}})");
    const Ref<ParticleSystem> smoke = effect->GetTransform().Child(0).Get<ParticleSystem>();
    // A copy of the shared generator, taken before anything plays. If an effect drew from the
    // shared one, the two would give different numbers at the end.
    Generator rules = Random::Shared();
    RunFrames();
    EXPECT_EQ(effect->ParticleCount(), 5);
    EXPECT_EQ(smoke->ParticleCount(), 0);
    // Smoke emits from 0.5 to 1 second, 20 * 0.5 = 10 particles, and the first dies at about 1.5,
    // so all are alive now.
    RunSeconds(1.2f);
    EXPECT_EQ(smoke->ParticleCount(), 10);
    RunSeconds(1);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Random::Shared().Next(), rules.Next()) << "effects must leave the rules' chance alone";
}

TEST_F(EffectsTest, ParticlesFlyFromTheScaledObjectAndCanBeSteered) {
    ParticleSystem& system = Spawn<ParticleSystem>(R"(
        position: [5, 0, 0]
        scale: 2
        components: {ParticleSystem: {playOnEnable: false, burst: 3, shape: Cone, angle: 0, speed: 1, lifetime: 2}})");
    RunFrames();
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    RunFrames(61);

    std::array<Particle, 2> buffer;
    ASSERT_EQ(system.GetParticles(buffer), 2);
    EXPECT_LT(glm::distance(buffer[0].position, Vec3(5, 2, 0)), 0.01f);
    EXPECT_NEAR(buffer[0].remainingLifetime, 1, 0.01f);
    // Just two of the three particles are handed back. The third must vanish, or it would pull the
    // centre away from 9.
    buffer[0].position = buffer[1].position = {9, 9, 9};
    system.SetParticles(buffer);
    EXPECT_EQ(system.WorldBounds().center, Vec3(9));
}

TEST_F(EffectsTest, ATrailCoversTheRecentPathUntilItIsCleared) {
    TrailRenderer& trail = Spawn<TrailRenderer>("components: {TrailRenderer: {time: 0.51, width: 0}}");
    for (int x = 1; x <= 60; ++x) {
        trail.GetTransform().SetPosition({x, 0, 0});
        RunFrames();
    }
    // In 0.51 seconds 30 frames pass, so the trail reaches back from 60 to 30. A width of 0 keeps
    // the bounds exactly on the path.
    EXPECT_EQ(trail.WorldBounds().Min().x, 30);
    EXPECT_EQ(trail.WorldBounds().Max().x, 60);
    trail.Clear();
    EXPECT_EQ(trail.WorldBounds().extents.x, 0);
}

} // namespace

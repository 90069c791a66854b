// Checks an emitter's births, bursts, lifetimes and what it hands the renderer.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/FrameData.h"
#include "engine/particles/ParticleEmitter.h"

namespace kw {
namespace {

// Steps an emitter by hand and checks its particle count, its play state and the batch it writes.
// The settings are handed in with each Step, Emit and Write, so a test may change them between
// calls on one emitter. Rate and bursts need Play first, while Emit gives birth at once without
// it.
const Mat4 kHere(1.0f);

// The margin keeps rounding in the summed t from adding a step: 2 s at 0.02 s is 100 steps, not
// 101.
void Simulate(ParticleEmitter& sim, const EmitterSettings& s, float seconds, float dt = 0.02f,
              const Mat4& emitter = kHere) {
  for (float t = 0.0f; t < seconds - 1e-4f; t += dt) sim.Step(dt, s, emitter);
}

TEST(ParticleEmitter, RateAndBurstsPerCycle) {
  EmitterSettings s;
  s.rate = 50.0f;
  s.duration = 1.0f;
  s.lifetime = {10.0f, 10.0f};
  s.bursts = {{0.0f, 7}, {0.5f, 3}};
  ParticleEmitter sim;
  sim.Step(0.1f, s, kHere);
  EXPECT_FALSE(sim.IsPlaying());
  EXPECT_EQ(sim.Count(), 0) << "nothing before Play";
  sim.Play();
  Simulate(sim, s, 2.0f);
  // 2 s at 50 a second, and both bursts in each of the two cycles.
  EXPECT_NEAR(sim.Count(), 100 + 2 * (7 + 3), 1);
}

TEST(ParticleEmitter, OneShotStopsAndStopLetsParticlesLiveOut) {
  EmitterSettings s;
  s.looping = false;
  s.duration = 0.5f;
  s.rate = 0.0f;
  s.bursts = {{0.0f, 20}};
  s.lifetime = {1.0f, 1.0f};
  ParticleEmitter sim;
  sim.Play();
  Simulate(sim, s, 0.6f);
  EXPECT_FALSE(sim.IsPlaying());
  EXPECT_EQ(sim.Count(), 20);
  EXPECT_TRUE(sim.IsAlive());
  // 1.1 s in all is past the 1 s lifetime, so the whole burst is dead.
  Simulate(sim, s, 0.5f);
  EXPECT_EQ(sim.Count(), 0);
  EXPECT_FALSE(sim.IsAlive());

  s.looping = true;
  s.rate = 100.0f;
  sim.Play();
  Simulate(sim, s, 0.5f);
  sim.Stop();
  int before = sim.Count();
  // The oldest particle is 0.7 s old after this, inside its 1 s lifetime, so some must remain.
  Simulate(sim, s, 0.2f);
  EXPECT_LE(sim.Count(), before) << "no births after Stop";
  EXPECT_GT(sim.Count(), 0);
  // Plain Stop ends births only; true also removes the living at once.
  sim.Stop(true);
  EXPECT_EQ(sim.Count(), 0);
}

TEST(ParticleEmitter, CapsAtMaxParticles) {
  EmitterSettings s;
  s.rate = 0.0f;
  s.maxParticles = 30;
  s.lifetime = {5.0f, 5.0f};
  ParticleEmitter sim;
  sim.Emit(100, s, kHere);
  EXPECT_EQ(sim.Count(), 30);
}

TEST(ParticleEmitter, MotionSizeAndColourOverLife) {
  EmitterSettings s;
  s.rate = 0.0f;
  s.shape = EmitterShape::Cone;
  s.angle = 0.0f;  // straight along the emitter's z
  s.speed = {2.0f, 2.0f};
  s.gravity = 1.0f;
  s.lifetime = {2.0f, 2.0f};
  s.size = {0.5f, 0.5f};
  s.sizeAtEnd = 3.0f;
  s.color = Vec4(1, 0, 0, 1);
  s.colorAtEnd = Vec4(1, 1, 1, 0);
  Mat4 emitter = glm::translate(Mat4(1.0f), Vec3(0, 5, 0));
  ParticleEmitter sim;
  sim.Emit(1, s, emitter);
  Simulate(sim, s, 1.0f, 0.001f, emitter);
  ParticleBatch batch;
  sim.Write(batch, s, emitter);
  ASSERT_EQ(batch.particles.size(), 1u);
  const Particle& p = batch.particles[0];
  EXPECT_NEAR(p.position.z, 2.0f, 0.01f);
  // 1 s of fall is 0.5 * 9.81 = 4.9 m; the 1 ms steps keep the stepping error inside the
  // tolerance.
  EXPECT_NEAR(p.position.y, 5.0f - 0.5f * 9.81f, 0.02f);
  EXPECT_NEAR(p.size, 0.5f * 2.0f, 0.01f);  // halfway from x1 to x3
  EXPECT_NEAR(p.color.r, 1.0f, 1e-3f);
  EXPECT_NEAR(p.color.a, 0.5f, 0.01f);
}

TEST(ParticleEmitter, LocalParticlesMoveWithTheEmitterAndWorldOnesStay) {
  for (bool world : {true, false}) {
    EmitterSettings s;
    s.rate = 0.0f;
    s.speed = {0.0f, 0.0f};
    s.lifetime = {5.0f, 5.0f};
    s.worldSpace = world;
    ParticleEmitter sim;
    // Born at rest, so a change in x can come only from the emitter's matrix.
    sim.Emit(1, s, kHere);
    Mat4 moved = glm::translate(Mat4(1.0f), Vec3(3, 0, 0));
    sim.Step(0.1f, s, moved);
    ParticleBatch batch;
    sim.Write(batch, s, moved);
    EXPECT_NEAR(batch.particles[0].position.x, world ? 0.0f : 3.0f, 1e-5f) << world;
  }
}

}  // namespace
}  // namespace kw

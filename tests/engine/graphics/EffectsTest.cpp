// Trails keep what is recent and taper; particles are born by rate and burst and die of age.
#include <gtest/gtest.h>

#include "engine/graphics/Effects.h"

namespace kw {
namespace {

TEST(Trail, KeepsTheRecentPathTaperingFromTheHead) {
  Trail trail;
  trail.settings.time = 1.0f;
  trail.settings.startWidth = 0.2f;
  trail.settings.endWidth = 0.0f;
  for (int i = 0; i <= 20; ++i) trail.Update(Vec3(0.1f * i, 0, 0), 0.1f * i);
  LineStrip strip;
  trail.Fill(strip, 2.0f);
  ASSERT_GE(strip.points.size(), 10u);
  EXPECT_LE(strip.points.size(), 12u);  // only the last second
  EXPECT_NEAR(strip.points.back().x, 2.0f, 1e-5f);
  EXPECT_NEAR(strip.widths.back(), 0.2f, 1e-5f);
  EXPECT_LT(strip.widths.front(), 0.05f);
  // Moving less than the point spacing adds none.
  const size_t before = trail.PointCount();
  trail.Update(Vec3(2.0f, 0, 0.01f), 2.0f);
  EXPECT_EQ(trail.PointCount(), before);
}

TEST(ParticleSimulation, BurstRateLifetimeAndCap) {
  ParticleSimulation sim;
  sim.settings.looping = false;
  sim.settings.duration = 1.0f;
  sim.settings.rate = 20.0f;
  sim.settings.burst = 5;
  sim.settings.lifetime = 0.5f;
  sim.settings.lifetimeJitter = 0.0f;
  const Mat4 at(1.0f);
  sim.Play();
  sim.Step(0.1f, at);
  EXPECT_EQ(sim.Count(), 5u + 2u);
  for (int i = 0; i < 20; ++i) sim.Step(0.1f, at);
  EXPECT_FALSE(sim.IsPlaying());
  EXPECT_EQ(sim.Count(), 0u);  // every one outlived its half second
  EXPECT_FALSE(sim.IsAlive());

  sim.settings.maxParticles = 3;
  sim.Emit(10, at);
  EXPECT_EQ(sim.Count(), 3u);
}

TEST(ParticleSimulation, ParticlesRiseFromTheEmitterAndFade) {
  ParticleSimulation sim;
  sim.settings.velocity = Vec3(0, 2, 0);
  sim.settings.spread = 0.0f;
  sim.settings.speedJitter = 0.0f;
  sim.settings.gravity = Vec3(0.0f);
  sim.settings.lifetimeJitter = 0.0f;
  const Mat4 at = glm::translate(Mat4(1.0f), Vec3(5, 0, 0));
  sim.Emit(1, at);
  sim.Step(0.5f, at);
  ParticleBatch batch;
  sim.Fill(batch, at);
  ASSERT_EQ(batch.particles.size(), 1u);
  EXPECT_NEAR(batch.particles[0].position.x, 5.0f, 1e-4f);
  EXPECT_NEAR(batch.particles[0].position.y, 1.0f, 1e-4f);
  EXPECT_NEAR(batch.particles[0].color.a, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace kw

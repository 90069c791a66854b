// The cost of a physics step and of rays in a garden-sized world.
#include <benchmark/benchmark.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RopeSimulation.h"

namespace kw {
namespace {

// A 40 x 40 m ground with 200 posts and crates, 10 triggers, and 20 balls rolling on it.
void Garden(PhysicsWorld& world, std::vector<BodyId>& balls) {
  ColliderDesc ground;
  ground.size = Vec3(40, 1, 40);
  Pose at;
  // The ground is 1 m thick, so a centre at -0.5 puts its top at y = 0.
  at.position = Vec3(0, -0.5f, 0);
  world.AddCollider(ground, at);
  for (int i = 0; i < 200; ++i) {
    ColliderDesc post;
    post.size = Vec3(0.5f, 1.0f + static_cast<float>(i % 3), 0.5f);
    // Integer division and remainder lay out 20 columns 2 m apart and 10 rows 4 m apart: post 0 is
    // at x -19, z -18 and post 199 at x 19, z 18.
    at.position =
        Vec3(static_cast<float>(i % 20) * 2 - 19, 0.5f, static_cast<float>(i / 20) * 4 - 18);
    world.AddCollider(post, at);
  }
  for (int i = 0; i < 10; ++i) {
    ColliderDesc zone;
    zone.isTrigger = true;
    zone.size = Vec3(3.0f);
    at.position = Vec3(static_cast<float>(i) * 4 - 18, 1, 0);
    world.AddCollider(zone, at);
  }
  for (int i = 0; i < 20; ++i) {
    Vec3 p(static_cast<float>(i) * 2 - 19, 3, 1);
    // The quaternion takes w first, so this is no rotation.
    BodyId b = world.AddBody({}, p, Quat{1, 0, 0, 0});
    ColliderDesc ball;
    ball.shape = ShapeKind::Sphere;
    ball.radius = 0.3f;
    // The body must exist before its collider, which joins it through this id.
    ball.body = b;
    at.position = p;
    world.AddCollider(ball, at);
    world.SetVelocity(b, Vec3(0, 0, 2));
    balls.push_back(b);
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  PhysicsWorld world;
  std::vector<BodyId> balls;
  Garden(world, balls);
  // One world runs through all iterations, so each step starts from where the last one left the
  // balls.
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  PhysicsWorld world;
  std::vector<BodyId> balls;
  Garden(world, balls);
  float x = 0.0f;
  for (auto _ : state) {
    // Sweeping x gives successive rays different things to hit; once past 18 it wraps to -18.
    x = x > 18.0f ? -18.0f : x + 0.37f;
    // The ray slants: in falling 20 m to the ground it drifts 2 m in x and 4 m in z.
    benchmark::DoNotOptimize(world.Raycast(Vec3(x, 20, 3), Vec3(0.1f, -1, 0.2f)));
  }
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

void BM_LeashFrame(benchmark::State& state) {
  RopeSimulation rope;
  RopeGeometry tube;
  rope.Reset(Vec3(0, 1, 0), Vec3(1, 0.4f, 0));
  float t = 0.0f;
  for (auto _ : state) {
    t += 1.0f / 60.0f;
    // The ends move before the step and the tube is built after it, so the geometry follows this
    // frame's points.
    rope.SetEnds(Vec3(std::sin(t), 1, 0), Vec3(1, 0.4f, std::cos(t)));
    rope.Step(1.0f / 60.0f);
    BuildRopeTube(rope.Points(), 0.012f, 6, tube);
  }
}
BENCHMARK(BM_LeashFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw

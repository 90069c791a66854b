// What a ray from game code costs in a scene of 300 colliders, and a frame of 10 walking agents.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolumes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace kw {
namespace {

constexpr int kColliders = 300;
constexpr int kAgents = 10;

std::filesystem::path TempData() {
  // A random suffix gives each run its own folder, so leftovers or a parallel run do not mix with
  // it.
  return std::filesystem::temp_directory_path() /
         ("kw-bench-" + std::to_string(std::random_device{}()));
}

// A garden of posts under three levels of parents, as a scene has them.
void Posts(Scene& scene) {
  for (int i = 0; i < kColliders; ++i) {
    SceneObject& group = scene.Create("Group" + std::to_string(i));
    SceneObject& row = scene.Create("Row", &group);
    SceneObject& post = scene.Create("Post", &row);
    // Only the innermost object is moved. Posts stand 1 m apart in 15 rows of 20: post 105 is at x
    // 5, z 5, right under the ray that BM_SceneRaycast casts.
    post.transform.localPosition = Vec3(static_cast<float>(i % 20), 0, static_cast<float>(i / 20));
    post.Add<BoxCollider>().size = Vec3(0.4f);
  }
}

void BM_SceneRaycast(benchmark::State& state) {
  std::filesystem::path data = TempData();
  {
    // The inner scope destroys the engine before the folder is removed, because its destructor
    // still saves the prefs and closes the log there.
    EngineOptions options;
    options.dataFolder = data;
    Engine engine(options);
    Posts(engine.GetScene());
    // One frame runs the new components' starts, which keeps that work out of the timed rays.
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state)
      benchmark::DoNotOptimize(Physics::Raycast({Vec3(5, 10, 5), Vec3(0, -1, 0)}));
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_SceneRaycast)->Unit(benchmark::kMicrosecond);

void BM_FrameWithAgents(benchmark::State& state) {
  std::filesystem::path data = TempData();
  {
    EngineOptions options;
    options.dataFolder = data;
    Engine engine(options);
    Scene& scene = engine.GetScene();
    Posts(scene);
    SceneObject& ground = scene.Create("Ground");
    // Half the box's 1 m height below zero, so the walkable top lies at y = 0; the ground reaches
    // 30 m from the centre each way.
    ground.transform.localPosition = Vec3(0, -0.5f, 0);
    ground.Add<NavSurface>();
    ground.Add<BoxCollider>().size = Vec3(60, 1, 60);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
      SceneObject& dog = scene.Create("Dog");
      dog.transform.localPosition = Vec3(-20, 0, static_cast<float>(i) * 2 - 10);
      dog.Add<SphereCollider>().radius = 0.3f;
      agents.push_back(&dog.Add<NavAgent>());
    }
    int frame = 0;
    for (auto _ : state) {
      if (frame++ % 300 == 0)
        for (NavAgent* a : agents) a->SetDestination(Vec3(frame % 600 ? 25.0f : -25.0f, 0, 0));
      engine.Frame(1.0f / 60.0f);
    }
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_FrameWithAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw

// How long the walk trail's navigation mesh takes to bake when the scene loads.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/navigation/NavMesh.h"

namespace kw {
namespace {

// A trail 500 m long and 6 m wide that winds and climbs gently, in 2 m steps.
NavBakeInput Trail() {
  NavBakeInput in;
  constexpr int kSteps = 250;
  constexpr float kStep = 2.0f, kHalfWidth = 3.0f;
  Vec3 at(0.0f);
  float heading = 0.0f;
  for (int i = 0; i <= kSteps; ++i) {
    heading = 0.6f * std::sin(static_cast<float>(i) * 0.05f);
    Vec3 forward(std::sin(heading), 0.0f, std::cos(heading));
    Vec3 side(forward.z, 0.0f, -forward.x);
    at += forward * kStep;
    at.y = 1.5f * std::sin(static_cast<float>(i) * 0.03f);
    in.vertices.push_back(at - side * kHalfWidth);
    in.vertices.push_back(at + side * kHalfWidth);
    if (i == 0) continue;
    uint32_t a = static_cast<uint32_t>(2 * i - 2), b = a + 1, c = a + 2, d = a + 3;
    in.indices.insert(in.indices.end(), {a, c, b, b, c, d});
  }
  return in;
}

void BM_BakeTrail(benchmark::State& state) {
  NavBakeInput trail = Trail();
  NavMesh mesh;
  for (auto _ : state) benchmark::DoNotOptimize(mesh.Bake(trail));
  state.counters["polys"] = static_cast<double>(mesh.PolyCount());
}
BENCHMARK(BM_BakeTrail)->Unit(benchmark::kMillisecond);

void BM_PathAlongTrail(benchmark::State& state) {
  NavBakeInput trail = Trail();
  NavMesh mesh;
  mesh.Bake(trail);
  Vec3 from = (trail.vertices[0] + trail.vertices[1]) * 0.5f;
  Vec3 to = (trail.vertices[trail.vertices.size() - 2] + trail.vertices.back()) * 0.5f;
  for (auto _ : state) benchmark::DoNotOptimize(mesh.CalculatePath(from, to));
}
BENCHMARK(BM_PathAlongTrail)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw

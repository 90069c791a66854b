// The cost of one frame: 3,000 idle objects with 50 pending timers and 50 running tweens.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace kw {
namespace {

constexpr int kObjects = 3000;
constexpr int kTimers = 50;
constexpr int kTweens = 50;

// A component with nothing to do each frame, like most of a scene's.
class Idle : public Component {
 public:
  float value = 0;
  void Ping() { value += 1; }
};

void IdleFrame(benchmark::State& state) {
  std::filesystem::path data = std::filesystem::temp_directory_path() /
                               ("kw-bench-" + std::to_string(std::random_device{}()));
  {
    EngineOptions options;
    options.dataFolder = data;
    options.registerTypes = [](TypeRegistry& r) { r.Add<Idle>("Idle"); };
    Engine engine(options);
    Scene& scene = engine.GetScene();
    std::vector<Idle*> idles;
    for (int i = 0; i < kObjects; ++i) {
      SceneObject& parent = scene.Create("Group" + std::to_string(i / 30));
      idles.push_back(&parent.Add<Idle>());
    }
    for (int i = 0; i < kTimers; ++i) idles[i]->CallRepeating(&Idle::Ping, 100.0f + i, 100.0f);
    for (int i = 0; i < kTweens; ++i) {
      Idle* idle = idles[static_cast<std::size_t>(i)];
      Tween::Value<float>(
          0, 1, 2, [idle](float v) { idle->value = v; }, &idle->Object())
          .SetLoops(-1, LoopType::Yoyo);
    }
    engine.Frame(1.0f / 60.0f);  // starts run once, outside the measurement
    for (auto _ : state) engine.Frame(1.0f / 60.0f);
    state.counters["objects"] = engine.Stats().objects;
    state.counters["timers"] = engine.Stats().timers;
    state.counters["tweens"] = engine.Stats().tweens;
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw

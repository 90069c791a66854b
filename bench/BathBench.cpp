// How long one measurement of the washable coat's mask takes: it runs every frame a finger rubs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/Engine.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/GameTypes.h"
#include "game/washing/CleaningProcess.h"
#include "game/washing/MaskCamera.h"

namespace kw {
namespace {

constexpr int kMaskSize = 256;  // the washable template's mask

void BathMeasurement(benchmark::State& state) {
  std::filesystem::path data = std::filesystem::temp_directory_path() /
                               ("kw-bench-bath-" + std::to_string(std::random_device{}()));
  {
    EngineOptions options;
    options.dataFolder = data;
    options.registerTypes = RegisterGameTypes;
    Engine engine(options);
    Scene& scene = engine.GetScene();
    SceneObject& dog = scene.Create("Washable");
    dog.SetActive(false);
    auto coat = std::make_shared<Material>(ShaderKind::Lit);
    coat->SetTexture("_MainTex", std::make_shared<Texture>(Image(kMaskSize, kMaskSize)));
    coat->SetTexture("_ColorTex", std::make_shared<Texture>(Image(512, 512)));
    dog.Add<MeshRenderer>().materials = {coat};
    CleaningProcess& process = dog.Add<CleaningProcess>();
    process.completionMargin = 200.0f;  // never completes, so every pass measures
    dog.Add<MaskCamera>().EraserMaterial = std::make_shared<Material>(ShaderKind::Unlit);
    dog.Show();
    for (int i = 0; i < 90; ++i) engine.Frame(1.0f / 60.0f);  // past the 1 s count
    for (auto _ : state) process.CalculateProgress();
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BathMeasurement)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw

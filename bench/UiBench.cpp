// What the interface costs a frame: laying out labels, and a whole screen of cards every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/text/TextLayout.h"

namespace kw {
namespace {

// A popup's detail text: three wrapped lines with a colour tag, laid out from scratch.
void BM_LayoutParagraph(benchmark::State& state) {
  TextSettings settings;
  settings.box = Vec2(900, 300);
  settings.fontSize = 40;
  settings.pixelsPerUnit = 2.0f / 3.0f;
  settings.bestFit = state.range(0) != 0;
  settings.minSize = 30;
  settings.maxSize = 48;
  const std::string text =
      "Biscuit found a <color=#F5A623>golden bone</color> under the old oak tree! Take it home and "
      "show the others what a clever pup can dig up.";
  for (auto _ : state) benchmark::DoNotOptimize(LayoutText(text, settings));
}
BENCHMARK(BM_LayoutParagraph)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A shop screen: a grid of 40 cards, each an image, a price label and a button, laid out,
// drawn and listed for touches once per iteration, as every frame does twice.
void BM_UpdateShopScreen(benchmark::State& state) {
  EngineOptions options;
  options.dataFolder = std::filesystem::temp_directory_path() / "kw-ui-bench";
  Engine engine(options);
  Scene& scene = engine.GetScene();
  SceneObject& root = scene.Create("Shop");
  root.Add<Canvas>();
  root.Add<CanvasScaler>();
  SceneObject& grid = scene.Create("Grid", &root);
  grid.Add<RectTransform>().Stretch(Vec4(60));
  grid.Add<GridLayoutGroup>().cellSize = Vec2(220, 260);
  const SpritePtr card = SpriteLibrary::Find("ui/rounded-24");
  for (int i = 0; i < 40; ++i) {
    SceneObject& item = scene.Create("Item" + std::to_string(i), &grid);
    item.Add<RectTransform>();
    auto& image = item.Add<UiImage>();
    image.sprite = card;
    image.type = ImageType::Sliced;
    item.Add<Button>();
    SceneObject& price = scene.Create("Price", &item);
    price.Add<RectTransform>().Stretch(Vec4(10, 10, 10, 180));
    price.Add<Label>().text = std::to_string(50 + i * 5) + " coins";
  }
  for (auto _ : state) UiSystem::Update(Vec2(1280, 720));
  state.counters["quads"] = static_cast<double>(UiSystem::Overlay().size());
}
BENCHMARK(BM_UpdateShopScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw

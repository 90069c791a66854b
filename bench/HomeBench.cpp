// The cost of a frame at home: the game scene with its hub and interface, and ten owned dogs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/Engine.h"
#include "engine/graphics/TextureLibrary.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/GameTypes.h"
#include "game/dogs/CharacterSpawner.h"

namespace kw {
namespace {

constexpr int kOwnedDogs = 9;  // with the starter dog, ten dogs at home

void HomeFrame(benchmark::State& state) {
  std::filesystem::path data = std::filesystem::temp_directory_path() /
                               ("kw-bench-home-" + std::to_string(std::random_device{}()));
  {
    EngineOptions options;
    options.dataFolder = data;
    options.content = "content";
    options.width = 1920;
    options.height = 1080;
    options.registerTypes = RegisterGameTypes;
    Engine engine(options);
    // Pictures are the platform's to read; a frame's cost here is the game's and the engine's.
    SpriteLibrary::SetLoader([](std::string_view name) {
      auto sprite = std::make_shared<Sprite>();
      sprite->name = std::string(name);
      return SpritePtr(sprite);
    });
    TextureLibrary::SetLoader([](std::string_view name) {
      return std::make_shared<Texture>(Image(1, 1), std::string(name));
    });
    Prefs::SetInt("Tutorial_Step", 4);
    engine.LoadFirstScene("game");
    // The starter dog and every dog of the catalogue, made from their templates as a rescue
    // makes them: wandering, animated and draining.
    CharacterSpawner* roster = CharacterSpawner::Instance();
    roster->UnlockForTesting = kOwnedDogs;
    roster->UnlockAll();
    for (int i = 0; i < 360; ++i) engine.Frame(1.0f / 60.0f);  // past the quest seeding
    for (auto _ : state) engine.Frame(1.0f / 60.0f);
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(HomeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw

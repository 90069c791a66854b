// The kennelwick program: reads its options, then wires platform, engine and game together.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/core/App.h"
#include "engine/scene/Content.h"
#include "game/GameTypes.h"
#include "platform/SpriteFiles.h"

namespace {

// The content folder: the source tree's when run from a build folder, else the installed one
// (<prefix>/share/kennelwick/content beside <prefix>/bin).
std::filesystem::path FindContent(const char* argv0) {
  // On Linux this link leads to the running program itself, whatever the working folder. Where it
  // can't be resolved, the name the program was started by is used instead.
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0);
  // Climbs one folder at a time. For /opt/k/bin/kennelwick it tries /opt/k/bin/content, then
  // /opt/k/bin/share/kennelwick/content, then the same pair under /opt/k. A folder counts only if
  // it holds "scenes", so an unrelated "content" is passed over.
  for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "content" / "scenes", ec)) return dir / "content";
    const std::filesystem::path installed = dir / "share" / "kennelwick" / "content";
    if (std::filesystem::is_directory(installed / "scenes", ec)) return installed;
    // The root's parent is the root itself, so without this the loop would never end.
    if (dir == dir.root_path()) break;
  }
  return "content";
}

// Needs both numbers and both above zero: "1280x720" passes, while "1280" yields one number and
// "0x720" fails the range test.
bool ParseSize(const std::string& text, int& width, int& height) {
  return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before anything else, so that the first-frame time below includes reading options and
  // loading.
  const auto launched = std::chrono::steady_clock::now();
  CLI::App cli{"Kennelwick: a home for rescued dogs."};
  std::string dataDir;
  std::string size = "1280x720";
  bool fullscreen = false;
  std::string scene = "game";
  std::string content;
  cli.set_version_flag("--version", kw::App::Version());
  cli.add_option("--data-dir", dataDir, "Folder for saves, preferences and logs");
  cli.add_option("--size", size, "Window size in pixels, WxH")->capture_default_str();
  cli.add_flag("--fullscreen", fullscreen, "Fill the screen");
  cli.add_option("--scene", scene, "Scene to start in")->capture_default_str();
  cli.add_option("--content", content, "Content folder (found beside the program by default)");
  // This macro returns from main by itself for --help, --version or a wrong option, so nothing
  // below runs then.
  CLI11_PARSE(cli, argc, argv);

  kw::EngineOptions options;
  if (!ParseSize(size, options.width, options.height)) {
    std::fprintf(stderr, "kennelwick: --size wants WxH, such as 1280x720\n");
    return 2;
  }
  options.dataFolder = dataDir;
  options.content = content.empty() ? FindContent(argv[0]) : std::filesystem::path(content);
  options.seed = static_cast<std::uint32_t>(std::random_device{}());
  options.registerTypes = kw::RegisterGameTypes;

  std::unique_ptr<kw::Platform> platform = kw::CreatePlatform();
  if (!platform) {
    std::fprintf(stderr, "kennelwick: no window: this build has no display support\n");
    return 1;
  }
  kw::WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.fullscreen = fullscreen;
  std::string why;
  if (!platform->Open(window, why)) {
    std::fprintf(stderr, "kennelwick: no window: %s\n", why.c_str());
    return 1;
  }

  // The engine lives inside this block and the platform outside it, so the engine is destroyed
  // first, while the platform it was attached to still exists.
  try {
    kw::Engine engine(options);
    kw::InstallSpriteFiles();
    platform->Attach(engine);
    engine.LoadFirstScene(scene);
    // Read after the scene has loaded, so the first frame's step does not include the loading
    // time.
    double last = platform->Now();
    bool first = true;
    // A quit request is tested first, so no more events are pumped once the game has asked to
    // stop.
    while (!kw::App::QuitRequested() && platform->PumpEvents()) {
      double now = platform->Now();
      engine.Frame(static_cast<float>(now - last));
      last = now;
      platform->Present();
      if (first) {
        // How long a player waits for the first picture, for whoever tunes the start.
        first = false;
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - launched;
        std::fprintf(stderr, "kennelwick: first frame shown %.3f s after launch\n", waited.count());
      }
    }
  } catch (const kw::LoadError& e) {
    std::fprintf(stderr, "kennelwick: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kennelwick: %s\n", e.what());
    return 1;
  }
  return 0;
}

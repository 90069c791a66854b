// The playtest tool's pictures: `shot` draws the frame as the player would see it into a PNG, in
// a GL context made on the first shot, and `stats` then reports its draw calls and triangles.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Probe.h"
#include "engine/core/App.h"
#include "engine/graphics/RenderSystem.h"
#include "platform/ImageFiles.h"
#include "platform/Window.h"

namespace kw::playtest {
namespace {

class RenderProbe : public Probe {
 public:
  void Started(Engine& engine) override { engine_ = &engine; }

  bool Shot(const std::string& file, std::string& why) override {
    if (!engine_) return false;
    const Vec2 screen = App::ScreenSize();
    if (!OpenWindow(static_cast<int>(screen.x), static_cast<int>(screen.y), why)) return true;
    FrameData frame;
    RenderSystem::Of(*engine_).BuildFrame(frame);
    window_->Renderer().Render(frame);
    try {
      // A script names where its pictures go; the folder is made if it is not there yet.
      const std::filesystem::path folder = std::filesystem::path(file).parent_path();
      std::error_code ec;
      if (!folder.empty()) std::filesystem::create_directories(folder, ec);
      SavePng(window_->Renderer().ReadPixels(), file);
    } catch (const ImageFileError& e) {
      why = e.what();
      return true;
    }
    stats_ = window_->Renderer().Stats();
    shot_ = true;
    why.clear();
    return true;
  }

  bool Draw(Json& figures, std::string& why) override {
    if (!engine_) return false;
    const Vec2 screen = App::ScreenSize();
    if (!OpenWindow(static_cast<int>(screen.x), static_cast<int>(screen.y), why, false)) {
      return true;
    }
    FrameData frame;
    RenderSystem::Of(*engine_).BuildFrame(frame);
    window_->Renderer().Render(frame);
    window_->Present();
    glFinish();
    figures["drawCalls"] = window_->Renderer().Stats().drawCalls;
    figures["triangles"] = window_->Renderer().Stats().triangles;
    figures["renderer"] = window_->Renderer().Description();
    why.clear();
    return true;
  }

  void Stats(Json& stats) override {
    if (!shot_) return;
    stats["drawCalls"] = stats_.drawCalls;
    stats["triangles"] = stats_.triangles;
  }

 private:
  // The first use decides the quality: pictures ask for the high one, timed drawing for the
  // game's own.
  bool OpenWindow(int width, int height, std::string& why, bool picture = true) {
    if (window_) return true;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // pictures need no display
    WindowSetup setup;
    setup.width = width;
    setup.height = height;
    setup.hidden = true;
    setup.resizable = false;
    // A picture is looked at closely and made once: smooth edges and shadows, even in software.
    if (picture) setup.renderer.quality = RenderQuality::High;
    try {
      window_ = std::make_unique<Window>(setup);
    } catch (const PlatformError& e) {
      why = e.what();
      return false;
    }
    return true;
  }

  Engine* engine_ = nullptr;
  // One context for the whole run: making one costs a fifth of a second.
  static inline std::unique_ptr<Window> window_;
  RenderStats stats_;
  bool shot_ = false;
};

ProbeRegistration registration([] { return std::make_unique<RenderProbe>(); });

}  // namespace
}  // namespace kw::playtest

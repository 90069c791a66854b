// The platform of this build: the SDL window feeding the engine's input, and the GL renderer.
#include <SDL2/SDL.h>

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "platform/InputBatch.h"
#include "platform/Window.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/services/BrowserUrlOpener.h"
#include "platform/services/CurlHttpClient.h"

namespace kw {
namespace {

// The frame rate is never above this, whatever the display or the game asks.
constexpr int kMaxFramesPerSecond = 60;

// SDL names keys "Left Shift", "Left Ctrl" and "1"; the engine calls them LeftShift, LeftControl
// and Alpha1.
Key KeyOf(const std::string& sdlName) {
  std::string name;
  for (char c : sdlName) {
    if (c != ' ') name += c;
  }
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') name = "Alpha" + name;
  if (const size_t at = name.find("Ctrl"); at != std::string::npos) name.replace(at, 4, "Control");
  return KeyFromName(name);
}

class SdlPlatform : public Platform {
 public:
  bool Open(const WindowOptions& options, std::string& why) override {
    WindowSetup setup;
    setup.title = options.title;
    setup.width = options.width;
    setup.height = options.height;
    setup.fullscreen = options.fullscreen;
    try {
      window_ = std::make_unique<Window>(setup);
    } catch (const PlatformError& e) {
      why = e.what();
      return false;
    }
    App::SetScreenSize(Vec2(window_->DrawableWidth(), window_->DrawableHeight()));
    lastPresent_ = Now();
    return true;
  }

  void Attach(Engine& engine) override {
    engine_ = &engine;
    RenderSystem::Of(engine).SetRenderer(&window_->Renderer());
    // The speakers, or a silent stand-in on a machine without sound.
    if (auto* audio = engine.FindSystem<AudioSystem>()) audio->SetDevice(OpenSpeakers());
    Services::SetHttp(std::make_unique<CurlHttpClient>());
    Services::SetUrls(std::make_unique<BrowserUrlOpener>());
  }

  bool PumpEvents() override {
    RawInputFrame frame = window_->PumpEvents();
    if (frame.suspended && engine_) engine_->SetPaused(true);
    if (frame.resumed && engine_) engine_->SetPaused(false);
    if (frame.width > 0 && frame.height > 0) App::SetScreenSize(Vec2(frame.width, frame.height));
    batch_.Add(std::move(frame.events));
    for (const RawInputEvent& e : batch_.TakeFrame()) Feed(e);
    return !frame.quit;
  }

  Renderer* GetRenderer() override { return window_ ? &window_->Renderer() : nullptr; }

  void Present() override {
    window_->Present();
    // Vsync may be off or faster than we want: sleep away what is left of the frame.
    int fps = App::TargetFrameRate();
    fps = fps <= 0 ? kMaxFramesPerSecond : std::min(fps, kMaxFramesPerSecond);
    const double frame = 1.0 / fps;
    const double left = lastPresent_ + frame - Now();
    if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    lastPresent_ = std::max(Now(), lastPresent_ + frame);
  }

  double Now() override {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  }

 private:
  // SDL's finger ids are large and arbitrary; the engine gets small ones, reused once lifted.
  int FingerId(int64_t sdlFinger, bool lifting) {
    auto it = fingers_.find(sdlFinger);
    int id = 0;
    if (it != fingers_.end()) {
      id = it->second;
    } else {
      while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == id; }))
        ++id;
      fingers_[sdlFinger] = id;
    }
    if (lifting) fingers_.erase(sdlFinger);
    return id;
  }

  void Feed(const RawInputEvent& e) {
    switch (e.kind) {
      case RawInputKind::MouseMove:
        Input::MouseMove(e.position);
        break;
      case RawInputKind::MouseDown:
      case RawInputKind::MouseUp:
        Input::MouseMove(e.position);
        Input::MouseButtonChanged(e.button, e.kind == RawInputKind::MouseDown);
        break;
      case RawInputKind::MouseWheel:
        Input::Scroll(e.delta);
        break;
      case RawInputKind::TouchDown:
        Input::FingerDown(FingerId(e.finger, false), e.position);
        break;
      case RawInputKind::TouchMove:
        Input::FingerMove(FingerId(e.finger, false), e.position);
        break;
      case RawInputKind::TouchUp:
      case RawInputKind::TouchCancel:
        Input::FingerUp(FingerId(e.finger, true), e.position);
        break;
      case RawInputKind::KeyDown:
        if (!e.repeat) Input::KeyChanged(KeyOf(e.key), true);
        break;
      case RawInputKind::KeyUp:
        Input::KeyChanged(KeyOf(e.key), false);
        break;
      case RawInputKind::Text:
        Input::Text(e.text);
        break;
    }
  }

  std::unique_ptr<Window> window_;
  Engine* engine_ = nullptr;
  std::map<int64_t, int> fingers_;
  InputBatch batch_;
  double lastPresent_ = 0.0;
};

}  // namespace

std::unique_ptr<Platform> CreatePlatform() { return std::make_unique<SdlPlatform>(); }

}  // namespace kw

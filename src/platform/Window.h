// The game's window on this machine: an SDL2 window with a GL ES 3 context, and its events.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/RawInput.h"
#include "platform/gl/GlRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace kw {

// Thrown when there is no display, no GL ES 3 or no window; the message is one line for the user.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowSetup {
  std::string title = "Kennelwick";
  int width = 1280;  // window units; pixels on a normal display
  int height = 720;
  bool fullscreen = false;
  bool resizable = true;
  bool hidden = false;  // for pictures made without showing anything
  GlRendererSettings renderer;
};

// Reads "1280x720" into width and height; false when it is not two positive numbers.
bool ParseWindowSize(std::string_view text, int& width, int& height);

class Window {
 public:
  // Opens the window and its renderer; throws PlatformError. With SDL_VIDEODRIVER=offscreen it
  // needs no display.
  explicit Window(const WindowSetup& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Gathers what happened since the last call. While the window is minimised this waits for the
  // next event instead of returning, so a hidden game costs no processor time: the call that
  // reports `suspended` returns at once, the next one sleeps until the window comes back.
  RawInputFrame PumpEvents();

  // Shows what the renderer drew last.
  void Present();

  GlRenderer& Renderer() { return *renderer_; }
  int DrawableWidth() const;
  int DrawableHeight() const;

 private:
  void Translate(const SDL_Event& event, RawInputFrame& frame);
  float PixelScale() const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  bool minimised_ = false;
  unsigned long long startTicks_ = 0;
};

}  // namespace kw

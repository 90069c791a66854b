// What the engine needs from the machine it runs on: a window with input, and a renderer. The
// platform layer implements it (SDL and GL ES); the playtest tool and tests run without one.
#pragma once

#include <memory>
#include <string>

namespace kw {

class Engine;
class Renderer;

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string title = "Kennelwick";
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Opens the window; false (with the reason) when there is no display.
  virtual bool Open(const WindowOptions& options, std::string& why) = 0;
  // Adds the platform's systems (drawing, sound) to a started engine; it also tells the engine
  // when the app pauses and resumes.
  virtual void Attach(Engine&) {}
  // Feeds this frame's events to Input; false once the player closed the window.
  virtual bool PumpEvents() = 0;
  // The renderer drawing into the window (owned by the platform).
  virtual Renderer* GetRenderer() = 0;
  // Shows the drawn frame and waits as needed for the frame rate.
  virtual void Present() = 0;
  // Seconds since some fixed moment, for frame timing.
  virtual double Now() = 0;
};

// The platform of this build, or null when it has none (the platform layer defines it).
std::unique_ptr<Platform> CreatePlatform();

}  // namespace kw

// What the game may ask of the application: version, device, screen, pause and quit.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace kw {

class App {
 public:
  // The app's version string, "1.0.0".
  static const std::string& Version();
  // The device's memory in MB.
  static int SystemMemoryMB();
  // The screen (or window) in pixels.
  static Vec2 ScreenSize();
  static void SetScreenSize(Vec2 pixels);
  // Asks the main loop to end after this frame.
  static void Quit();
  static bool QuitRequested();
  // Target frames per second; the engine never runs faster than 60.
  static void SetTargetFrameRate(int fps);
  static int TargetFrameRate();
  // Puts everything back for a new run of the engine.
  static void Reset();
};

}  // namespace kw

// Application facts, read from the system where it tells them.
#include "engine/core/App.h"

#include <unistd.h>

namespace kw {
namespace {
// Holds the screen size, quit flag and target frame rate in one static struct that the App setters
// and getters share, and that Reset replaces with its defaults. The version and memory size do not
// depend on it.
struct AppState {
  Vec2 screen{1280, 720};
  bool quit = false;
  int targetFps = 60;
};
AppState& State() {
  static AppState s;
  return s;
}
}  // namespace

const std::string& App::Version() {
  static const std::string version = KW_VERSION;
  return version;
}

int App::SystemMemoryMB() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long size = sysconf(_SC_PAGE_SIZE);
  // sysconf gives -1 for a value it cannot tell, and 4096 MB is then assumed.
  if (pages <= 0 || size <= 0) return 4096;
  // Widened before multiplying so the byte count fits: 2097152 pages of 4096 bytes give 8192.
  return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

Vec2 App::ScreenSize() { return State().screen; }
void App::SetScreenSize(Vec2 pixels) { State().screen = pixels; }
void App::Quit() { State().quit = true; }
bool App::QuitRequested() { return State().quit; }
void App::SetTargetFrameRate(int fps) { State().targetFps = fps; }
int App::TargetFrameRate() { return State().targetFps; }
void App::Reset() { State() = AppState{}; }

}  // namespace kw

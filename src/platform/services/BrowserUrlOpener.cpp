// Hands an http or https link to xdg-open as a single argument.
#include "platform/services/BrowserUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace kw {

bool BrowserUrlOpener::Open(const std::string& url) {
  if (!IsWebLink(url)) {
    ReportWarning("Not a web link, not opened");
    return false;
  }
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    ReportWarning("Could not start xdg-open");
    return false;
  }
  // The frame never waits for the browser: a waiting thread collects the opener's exit.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace kw

// kennelwick-playtest: plays the game from a script, or answers commands on standard input.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "Session.h"
#include "engine/core/Log.h"
#include "engine/scene/Content.h"

namespace {

// Climbs from the program's own folder towards the root and takes the first "content" that holds
// "scenes", so a find does not depend on the current directory. For /a/b/bin/tool it looks in
// /a/b/bin, /a/b, /a and /.
std::filesystem::path FindContent() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
  for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "content" / "scenes", ec)) return dir / "content";
    // The parent of the root is the root itself, so without this stop a failed search would loop
    // forever.
    if (dir == dir.root_path()) break;
  }
  // Also reached when the program's path cannot be read: exe is then empty and the loop never
  // runs. This path is relative to the current directory.
  return "content";
}

// A fresh folder removed when the run ends.
struct TempDataFolder {
  std::filesystem::path path;
  TempDataFolder() {
    std::random_device rd;
    // The random numbers keep runs that happen at the same time out of each other's data.
    path = std::filesystem::temp_directory_path() /
           ("kennelwick-playtest-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~TempDataFolder() {
    std::error_code ec;
    // The error_code form is used because an exception leaving a destructor would end the program.
    std::filesystem::remove_all(path, ec);
  }
};

// Stops at the first line that fails, since later lines build on the state the earlier ones left.
// A command may answer ok while the engine logs an error, so the error count is compared as well.
int RunScript(kw::playtest::Session& session, std::istream& in, const std::string& name) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    int errors = kw::ErrorCount();
    kw::playtest::Reply reply = session.Run(line);
    std::string why = reply.ok ? "" : reply.error;
    if (reply.ok && kw::ErrorCount() != errors) why = "the engine reported an error (above)";
    if (!why.empty()) {
      std::printf("%s:%d: %s\n  %s\n", name.c_str(), number, line.c_str(), why.c_str());
      return 1;
    }
  }
  return 0;
}

int Serve(kw::playtest::Session& session) {
  std::string line;
  while (std::getline(std::cin, line)) {
    int errors = kw::ErrorCount();
    kw::playtest::Reply reply = session.Run(line);
    kw::playtest::Json out;
    if (reply.ok && kw::ErrorCount() != errors) {
      reply.ok = false;
      reply.error = "the engine reported an error (see standard error)";
    }
    if (reply.ok) {
      out = {{"ok", true}, {"value", reply.value}};
    } else {
      out = {{"ok", false}, {"error", reply.error}};
    }
    // One reply per input line, blank lines included, and endl flushes it, so a program driving
    // this through a pipe can wait for each answer.
    std::cout << out.dump() << std::endl;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays Kennelwick from a script on a simulated clock."};
  std::string dataDir, size = "1280x720", scene = "game", content, script;
  unsigned seed = 1;
  cli.add_option("--data-dir", dataDir, "Data folder (default: a fresh temporary one)");
  cli.add_option("--seed", seed, "Random seed")->capture_default_str();
  cli.add_option("--size", size, "Screen size, WxH")->capture_default_str();
  cli.add_option("--scene", scene, "Scene to start in")->capture_default_str();
  cli.add_option("--content", content, "Content folder");
  cli.add_option("script", script, "Script to play (default: commands on standard input)");
  CLI11_PARSE(cli, argc, argv);

  kw::playtest::SessionOptions options;
  if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
    std::fprintf(stderr, "kennelwick-playtest: --size wants WxH\n");
    return 2;
  }
  // Declared before the session so that it is destroyed after it: the folder must outlive the
  // engine that uses it.
  std::unique_ptr<TempDataFolder> temp;
  if (dataDir.empty()) {
    temp = std::make_unique<TempDataFolder>();
    options.dataFolder = temp->path;
  } else {
    options.dataFolder = dataDir;
  }
  options.content = content.empty() ? FindContent() : std::filesystem::path(content);
  options.seed = seed;
  options.scene = scene;

  std::ifstream file;
  if (!script.empty()) {
    file.open(script);
    if (!file) {
      std::fprintf(stderr, "kennelwick-playtest: cannot read %s\n", script.c_str());
      return 2;
    }
  }
  kw::playtest::Session session(options);
  try {
    session.Start();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kennelwick-playtest: %s\n", e.what());
    if (script.empty()) {
      // Whoever reads replies from standard output gets the failure in the same form as any other.
      std::cout << kw::playtest::Json{{"ok", false}, {"error", e.what()}}.dump() << std::endl;
    }
    return 1;
  }
  return script.empty() ? Serve(session) : RunScript(session, file, script);
}

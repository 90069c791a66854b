// One playtest: the game on a simulated clock of 60 frames a second, driven by commands.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Expression.h"
#include "Probe.h"
#include "engine/Engine.h"

namespace kw::playtest {

struct SessionOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path content;
  std::uint32_t seed = 1;
  int width = 1280;
  int height = 720;
  std::string scene = "game";
  // Types beyond the game's (the tool's own tests).
  std::function<void(TypeRegistry&)> extraTypes;
};

// The answer to one command.
struct Reply {
  bool ok = true;
  Json value;
  std::string error;
};

class Session {
 public:
  explicit Session(SessionOptions options);
  ~Session();
  // Starts the game: engine, probes, scene. Throws LoadError for a content mistake.
  void Start();
  Reply Run(const std::string& line);
  int ErrorsSinceStart() const;

 private:
  void Frame();
  void Restart();
  void RunFor(float seconds);
  Vec2 Aim(const std::string& targetText);
  void FingerTo(Vec2 point, float seconds);
  Reply Stats();
  // Plays at random for that much game time; `rule` names what broke, or returns "".
  Reply Roam(float seconds, std::uint32_t seed, const std::function<std::string()>& rule);
  Reply Profile(const std::string& rest);

  SessionOptions options_;
  std::unique_ptr<Engine> engine_;
  std::vector<std::unique_ptr<Probe>> probes_;
  std::unique_ptr<Expressions> expressions_;
  bool fingerDown_ = false;
  bool suspended_ = false;  // a suspended app runs no frames
  Vec2 finger_{0, 0};
};

}  // namespace kw::playtest

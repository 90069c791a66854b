// The playtest tool's extension point: the interface and the renderer plug in here what only
// they know (where a target is on screen, the controls and labels, pictures, received events).
//
//   namespace { kw::playtest::ProbeRegistration ui([] { return std::make_unique<UiProbe>(); }); }
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace kw {
class Engine;
class Component;
}  // namespace kw

namespace kw::playtest {

using Json = nlohmann::ordered_json;

// A target as written in a command: an expression, a "label", an /object/path, or X Y pixels.
struct Target {
  enum class Kind { Expression, Label, Path, Point } kind = Kind::Point;
  std::string text;  // expression, label or path
  Vec2 point{0, 0};
  // The component or object an expression named, if any.
  Component* component = nullptr;
};

class Probe {
 public:
  virtual ~Probe() = default;
  // The engine (re)started; the scene is not loaded yet.
  virtual void Started(Engine&) {}
  // Each answers true when it knows, false to let another probe answer.
  // The screen point a finger would touch, or why it cannot ("hidden", "covered by ...").
  virtual bool Aim(const Target&, Vec2& /*point*/, std::string& /*why*/) { return false; }
  virtual bool Controls(Json&) { return false; }
  virtual bool Texts(Json&) { return false; }
  virtual bool Events(Json&) { return false; }
  virtual bool Shot(const std::string& /*file*/, std::string& /*why*/) { return false; }
  // A property beyond the described fields (`.text` of a label, `.fill` of an image).
  virtual bool Property(Component&, std::string_view /*name*/, Json& /*value*/) { return false; }
  // Adds figures to `stats` ("drawCalls", "triangles").
  virtual void Stats(Json&) {}
  // Draws the current frame with the game's own renderer settings, waiting until it is done;
  // `figures` gets "drawCalls", "triangles" and "renderer".
  virtual bool Draw(Json& /*figures*/, std::string& /*why*/) { return false; }
};

using ProbeFactory = std::function<std::unique_ptr<Probe>()>;

// Registers a probe; a static object of this type in a .cpp of this tool does it at start-up.
struct ProbeRegistration {
  explicit ProbeRegistration(ProbeFactory factory);
};

std::vector<ProbeFactory>& ProbeFactories();

}  // namespace kw::playtest

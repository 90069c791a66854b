// Expressions over the running scene: a component type, then fields, list indexes and the
// types of sibling components ("GameManager.SelectedDog.HungerTime", "Type[2].size").
#pragma once

#include <string>
#include <vector>

#include "Probe.h"
#include "engine/core/Type.h"

namespace kw {
class Scene;
class SceneObject;
}  // namespace kw

namespace kw::playtest {

// Where an expression leads: an object, a component, a described value, or a computed value.
struct Place {
  SceneObject* object = nullptr;
  Component* component = nullptr;
  void* value = nullptr;
  const ValueOps* ops = nullptr;
  Json computed;  // .size, .name, .shown, .position, probe properties, Time.scale
  bool isComputed = false;
  bool isTimeScale = false;
};

class Expressions {
 public:
  explicit Expressions(std::vector<std::unique_ptr<Probe>>& probes) : probes_(probes) {}
  // Throws std::runtime_error with a reason a person can act on.
  Place Resolve(const std::string& expression) const;
  Json Read(const std::string& expression) const;
  void Write(const std::string& expression, const Json& value) const;
  void Call(const std::string& expressionDotMethod, const Json& argument) const;

 private:
  Place Step(const Place& at, const std::string& name) const;
  std::vector<std::unique_ptr<Probe>>& probes_;
};

Json ToJson(const Place& place);

}  // namespace kw::playtest

// Says in a label what the workshop's controls were just told to do, so a player sees each
// control work and a journey can read it back.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kw {

class Label;

class WorkshopEcho : public Component {
 public:
  Ref<Label> label;
  int count = 0;

  static void Describe(Type<WorkshopEcho>& type);

  void Count();
  void Greet(std::string name);
  void ShowVolume(float value);
  void ShowSound(bool on);
  void ShowPick(std::string name);

 private:
  void Say(const std::string& text);
};

}  // namespace kw

// Hides named parts of a model once it is built: a dog's model carries every piece of clothing,
// and the home shows the dog without them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace kw {

class HideModelNodes : public Component {
 public:
  std::vector<std::string> nodes;

  static void Describe(Type<HideModelNodes>& type) { type.Field("nodes", &HideModelNodes::nodes); }

 private:
  // Before any frame shows them, and again once the model is surely built.
  void Awake() override { HideAll(); }
  void Start() override { HideAll(); }
  void HideAll();
};

}  // namespace kw

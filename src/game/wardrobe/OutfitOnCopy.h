// On a copy of a dog's model (the washable dog in the tub): wears the selected dog's cap and
// glasses. Shirts and shoes come off for the bath, where the whole coat has to be washed.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class OutfitOnCopy : public Component {
 public:
  static void Describe(Type<OutfitOnCopy>&) {}

 private:
  void Start() override { Dress(); }
  // Once more after every other start of the first frame, which may have hidden the garments.
  void LateUpdate() override {
    Dress();
    SetEnabled(false);
  }
  void Dress();
};

}  // namespace kw

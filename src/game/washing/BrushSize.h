// Sets the bath's brush factor whenever it is switched on.
#pragma once

#include "engine/scene/Component.h"

namespace kw {

class BrushSize : public Component {
 public:
  float defaultBrushSizeMultiplayer = 1.0f;
  float defaultBrushSize = 2.0f;

  static void Describe(Type<BrushSize>& type) {
    type.Field("defaultBrushSizeMultiplayer", &BrushSize::defaultBrushSizeMultiplayer)
        .Field("defaultBrushSize", &BrushSize::defaultBrushSize);
  }

 protected:
  void OnEnable() override;
};

}  // namespace kw

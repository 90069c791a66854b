// A round sheet of water on its object: a flat disc whose texture coordinates are metres, so a
// rippling picture laid on it (and scrolled by `animatedwater`) tiles at the size given.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class WaterSurface : public Component {
 public:
  float radius = 1.0f;      // metres
  float tileMetres = 2.5f;  // the picture repeats this often

  static void Describe(Type<WaterSurface>& type) {
    type.Field("radius", &WaterSurface::radius).Field("tileMetres", &WaterSurface::tileMetres);
  }

 private:
  void Awake() override;
};

}  // namespace kw

// The water sheet's disc and tiling.
#include "game/staging/WaterSurface.h"

#include <algorithm>

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shapes.h"

namespace kw {

// Builds the disc when the object wakes, adding a renderer if there is none.
void WaterSurface::Awake() {
  MeshRenderer* renderer = Object().Get<MeshRenderer>();
  if (!renderer) renderer = &Object().Add<MeshRenderer>();
  renderer->mesh = shapes::Disc(radius);
  if (Material* material = renderer->OwnMaterial()) {
    // A tile of 2.5 metres gives a scale of 0.4. The floor of 0.01 prevents division by zero.
    const float repeat = 1.0f / std::max(tileMetres, 0.01f);
    material->SetTextureScale("_MainTex", {repeat, repeat});
  }
}

}  // namespace kw

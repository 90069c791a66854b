// Registers the scene's drawing components with the type registry.
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/SceneLighting.h"
#include "engine/scene/TypeRegistry.h"

namespace kw {

void RegisterGraphicsTypes(TypeRegistry& registry) {
  registry.Add<MeshRenderer>("MeshRenderer");
  registry.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  registry.Add<ModelRenderer>("ModelRenderer");
  registry.Add<SceneLighting>("SceneLighting");
}

}  // namespace kw

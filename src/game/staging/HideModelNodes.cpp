// Hides named parts of a model once it is built.
#include "game/staging/HideModelNodes.h"

#include "engine/graphics/ModelRenderer.h"

namespace kw {

void HideModelNodes::HideAll() {
  ModelRenderer* model = Object().Get<ModelRenderer>();
  if (!model) return;
  for (const std::string& name : nodes) {
    if (SceneObject* node = model->FindNode(name)) node->Hide();
  }
}

}  // namespace kw

// Draws a mesh where its object is; the skinned kind bends it with bones and blend shapes.
#include "engine/graphics/MeshRenderer.h"

#include <algorithm>

#include "engine/graphics/ModelRenderer.h"
#include "engine/scene/SceneObject.h"

namespace kw {

namespace {

// Blend-shape weights are set in 0..100 and drawn in 0..1.
constexpr float kFullWeight = 100.0f;

}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Drawable>().Field("mesh", &MeshRenderer::mesh);
}

void MeshRenderer::AddItems(FrameData& frame, const Mat4& world, std::span<const Mat4> palette,
                            std::span<const float> weights) {
  // The material list must not be empty, or the slot clamp below would have an upper limit of -1.
  if (!mesh || materials.empty()) return;
  int layer = Object().layer;
  auto draw = [&](int submesh, int slot) {
    // A slot outside the list falls back to the nearest one: with 2 materials, slot 5 uses
    // material 1.
    slot = std::clamp(slot, 0, static_cast<int>(materials.size()) - 1);
    // A null material leaves out only the submeshes of its slot; the others are still drawn.
    if (!materials[slot]) return;
    DrawItem item;
    // The item is given raw pointers that share no ownership, so mesh and materials must live
    // until the frame is drawn.
    item.mesh = mesh.get();
    item.submesh = submesh;
    item.material = materials[slot].get();
    item.world = world;
    item.jointPalette = palette;
    item.morphWeights = weights;
    item.layer = layer;
    item.castShadows = castShadows;
    item.receiveShadows = receiveShadows;
    frame.items.push_back(item);
  };
  // A mesh without submeshes still gets one item, as submesh 0 with the first material.
  if (mesh->submeshes.empty()) {
    draw(0, 0);
    return;
  }
  for (size_t i = 0; i < mesh->submeshes.size(); ++i) {
    draw(static_cast<int>(i), mesh->submeshes[i].materialSlot);
  }
}

void MeshRenderer::Collect(FrameData& frame) {
  // Empty spans mean no joints and no blend shapes.
  AddItems(frame, Object().transform.WorldMatrix(), {}, {});
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
  type.Base<MeshRenderer>()
      .Field("bones", &SkinnedMeshRenderer::bones)
      .Field("skin", &SkinnedMeshRenderer::skin)
      .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
}

int SkinnedMeshRenderer::BlendShapeCount() const {
  return mesh ? static_cast<int>(mesh->morphTargets.size()) : 0;
}

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
  if (!mesh) return -1;
  return mesh->MorphIndex(std::string(name));
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  // The weight list may be shorter than the mesh's shape list; a weight not set yet reads as 0.
  if (index < 0 || index >= static_cast<int>(blendShapeWeights.size())) return 0.0f;
  return blendShapeWeights[index];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= BlendShapeCount()) return;
  // The list grows to the mesh's shape count on the first valid set, with the new entries at 0.
  if (static_cast<int>(blendShapeWeights.size()) < BlendShapeCount()) {
    blendShapeWeights.resize(BlendShapeCount(), 0.0f);
  }
  blendShapeWeights[index] = std::clamp(weight, 0.0f, kFullWeight);
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
  // An unknown name becomes -1, which the overload by index ignores.
  SetBlendShapeWeight(BlendShapeIndex(name), weight);
}

void SkinnedMeshRenderer::Collect(FrameData& frame) {
  Mat4 world = Object().transform.WorldMatrix();
  palette_.clear();
  std::span<const Mat4> palette;
  // The palette is in world space: each joint's world matrix after its inverse bind. A model's
  // meshes share one, worked out once a frame.
  if (!model_ && modelLookup_ != Drawable::Generation()) {
    // Remembering the generation, even when the search finds nothing, keeps the walk up the
    // parents from being repeated until Drawable::Generation() changes.
    modelLookup_ = Drawable::Generation();
    model_ = Object().GetInParent<ModelRenderer>();
  }
  ModelRenderer* model = model_.TryGet();
  int skinIndex = -1;
  if (model && skin && model->Asset() && !model->Asset()->skins.empty()) {
    const auto& skins = model->Asset()->skins;
    // The skin's index is its position in the model's own array, found by comparing addresses: a
    // pointer to the third element gives 2. A skin stored elsewhere keeps -1 and takes its palette
    // from the bones below.
    if (skin.get() >= skins.data() && skin.get() < skins.data() + skins.size()) {
      skinIndex = static_cast<int>(skin.get() - skins.data());
    }
  }
  if (skinIndex >= 0) {
    palette = model->Palette(skinIndex);
  } else if (skin && !bones.empty()) {
    // Only joints that have both a bone and an inverse bind get a matrix.
    size_t n = std::min(bones.size(), skin->inverseBinds.size());
    for (size_t j = 0; j < n; ++j) {
      SceneObject* bone = bones[j].TryGet();
      // A bone that is gone is replaced by this object's own matrix instead of being skipped,
      // since skipping would shift every later joint to the wrong palette entry.
      palette_.push_back((bone ? bone->transform.WorldMatrix() : world) * skin->inverseBinds[j]);
    }
  }
  // The span is taken after the loop because push_back may move the vector's storage.
  if (skinIndex < 0) palette = palette_;
  // Sized by the mesh's shapes, not by the list that was set: missing weights draw as 0, surplus
  // ones are dropped, and 25 becomes 0.25.
  weights_.assign(static_cast<size_t>(BlendShapeCount()), 0.0f);
  for (size_t i = 0; i < weights_.size() && i < blendShapeWeights.size(); ++i) {
    weights_[i] = blendShapeWeights[i] / kFullWeight;
  }
  // Both spans must point at storage that outlives this call, which is why the locally built
  // palette and the weights are members.
  AddItems(frame, world, palette, weights_);
}

}  // namespace kw

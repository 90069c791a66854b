// Draws a mesh where its object is, one draw per submesh with the material of its slot; the
// skinned kind bends the mesh with a skeleton of scene objects and blend shapes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/ModelAsset.h"
#include "engine/scene/Ref.h"

namespace kw {

class ModelRenderer;

class MeshRenderer : public Drawable {
 public:
  MeshPtr mesh;

  static void Describe(Type<MeshRenderer>& type);

 protected:
  void Collect(FrameData& frame) override;
  // Adds one item per submesh with `world`, skinning and weights as given.
  void AddItems(FrameData& frame, const Mat4& world, std::span<const Mat4> palette,
                std::span<const float> weights);
};

using SkinPtr = std::shared_ptr<const ModelSkin>;

template <>
struct Traits<SkinPtr> {
  static std::string Name() { return "skin"; }
  static Json ToJson(const SkinPtr& s) { return s ? Json(s->name) : Json(nullptr); }
  static void FromJson(SkinPtr&, const Json& j, Decoder&) {
    if (!j.is_null()) throw ContentError("a skin comes with its model and cannot be written");
  }
  static void Copy(SkinPtr& dst, const SkinPtr& src, const Remap&) { dst = src; }
};

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  // The joints, in the order of the skin's inverse binds.
  std::vector<Ref<SceneObject>> bones;
  SkinPtr skin;
  // Blend-shape weights by index, 0 (none) to 100 (fully applied).
  std::vector<float> blendShapeWeights;

  int BlendShapeCount() const;
  // The index of the blend shape called `name`, or -1.
  int BlendShapeIndex(std::string_view name) const;
  float GetBlendShapeWeight(int index) const;
  // Out-of-range indices are ignored; weights are clamped to 0..100.
  void SetBlendShapeWeight(int index, float weight);
  void SetBlendShapeWeight(std::string_view name, float weight);

  static void Describe(Type<SkinnedMeshRenderer>& type);

 protected:
  void Collect(FrameData& frame) override;

 private:
  std::vector<Mat4> palette_;  // this frame's, kept alive until the frame is drawn
  Ref<ModelRenderer> model_;   // the model whose skeleton this mesh shares, when it has one
  std::uint64_t modelLookup_ = 0;
  std::vector<float> weights_;
};

}  // namespace kw

// Shows a model of the content in the scene: its nodes become child objects (so props can be
// parented to a dog's mouth or head), its meshes mesh renderers, skinned or not.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/ModelAsset.h"
#include "engine/graphics/ModelLibrary.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class ModelRenderer : public Component {
 public:
  ModelPtr model;  // in content by name, e.g. dogs/beagle; ModelLibrary::Get in code

  // The model shown, or null before it was built.
  const ModelAsset* Asset() const { return built_.get(); }
  // The object made for node `index` of the model, or null.
  SceneObject* Node(int index) const;
  int NodeCount() const { return static_cast<int>(nodes.size()); }
  // The object of the node called `name` (a socket such as "mouth"), or null.
  SceneObject* FindNode(std::string_view name) const;

  // The skinning palette of skin `skin` of the model this frame, worked out once however many
  // meshes share the skeleton; empty when its bones are gone. Valid until the next frame.
  const std::vector<Mat4>& Palette(int skin);

  static void Describe(Type<ModelRenderer>& type);

  // One object per node of the model, by node index; copies keep their own.
  std::vector<Ref<SceneObject>> nodes;

 protected:
  void Awake() override;

 private:
  void Build();

  ModelPtr built_;                           // what the node objects were made from
  std::vector<Mat4> worlds_;                 // node world matrices of generation_
  std::vector<std::vector<Mat4>> palettes_;  // per skin
  std::vector<std::uint64_t> paletteGeneration_;
  std::uint64_t generation_ = 0;
  void UpdateWorlds();
};

}  // namespace kw

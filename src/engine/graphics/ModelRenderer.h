// Shows a model of the content in the scene: its nodes become child objects (so props can be
// parented to a dog's mouth or head), its meshes mesh renderers, skinned or not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/ModelAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class ModelRenderer : public Component {
 public:
  std::string model;  // a model name, e.g. "dogs/Beagle"

  // The model shown, or null before it was built.
  const ModelAsset* Asset() const { return asset_.get(); }
  // The object made for node `index` of the model, or null.
  SceneObject* Node(int index) const;
  int NodeCount() const { return static_cast<int>(nodes.size()); }
  // The object of the node called `name` (a socket such as "mouth"), or null.
  SceneObject* FindNode(std::string_view name) const;

  static void Describe(Type<ModelRenderer>& type);

  // One object per node of the model, by node index; copies keep their own.
  std::vector<Ref<SceneObject>> nodes;

 protected:
  void Awake() override;

 private:
  void Build();

  std::shared_ptr<const ModelAsset> asset_;
};

}  // namespace kw

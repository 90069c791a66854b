// Shows a model of the content in the scene: node objects, mesh renderers, skins.
#include "engine/graphics/ModelRenderer.h"

#include <algorithm>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace kw {

namespace {

// Adds a registered component, so that copies of the model can make theirs too.
template <class T>
T& AddRegistered(SceneObject& object) {
  // Without a type record the plain Add still gives the object its T. With one, the component is
  // made from the record, and the record's own cast gives the T pointer.
  const TypeInfo* type = TypeRegistry::Current().Find(KeyOf<T>());
  if (!type) return object.Add<T>();
  return *static_cast<T*>(type->cast(&object.Add(*type)));
}

}  // namespace

void ModelRenderer::Describe(Type<ModelRenderer>& type) {
  // nodes is described as well as model because Awake decides from its contents whether the node
  // objects must be made.
  type.Field("model", &ModelRenderer::model).Field("nodes", &ModelRenderer::nodes);
}

SceneObject* ModelRenderer::Node(int index) const {
  // Callers may pass any index: one out of range gives null, just as an object that is gone does,
  // and UpdateWorlds relies on that.
  if (index < 0 || index >= static_cast<int>(nodes.size())) return nullptr;
  return nodes[index].TryGet();
}

SceneObject* ModelRenderer::FindNode(std::string_view name) const {
  for (const Ref<SceneObject>& n : nodes) {
    // Compares the object's present name, so renaming an object changes what is found. Of several
    // equal names the lowest node index wins.
    if (SceneObject* o = n.TryGet(); o && o->name == name) return o;
  }
  return nullptr;
}

void ModelRenderer::UpdateWorlds() {
  generation_ = Drawable::Generation();
  const ModelAsset& m = *built_;
  worlds_.resize(m.nodes.size());
  // Parents before children, each world matrix from its parent's: one pass for the skeleton.
  std::vector<int> stack(m.roots.rbegin(), m.roots.rend());
  // Children are pushed last to first, so they pop in the model's order, and only after worlds_
  // holds their parent's matrix.
  while (!stack.empty()) {
    int i = stack.back();
    stack.pop_back();
    SceneObject* node = Node(i);
    int parent = m.nodes[i].parent;
    SceneObject* parentNode = parent >= 0 ? Node(parent) : nullptr;
    // A node whose object is gone takes its parent's matrix, so joints below it still get a usable
    // one. With the parent's object gone too, or for a root, this object's matrix stands in.
    if (!node) {
      worlds_[i] = parentNode ? worlds_[parent] : Object().transform.WorldMatrix();
    } else if (parentNode && node->Parent() == parentNode) {
      // Holds only while the object still hangs directly under its parent node's object; it saves
      // walking up the whole chain for every node.
      worlds_[i] = worlds_[parent] * node->transform.LocalMatrix();
    } else {
      worlds_[i] = node->transform.WorldMatrix();  // moved elsewhere in the scene
    }
    for (auto it = m.nodes[i].children.rbegin(); it != m.nodes[i].children.rend(); ++it) {
      stack.push_back(*it);
    }
  }
}

const std::vector<Mat4>& ModelRenderer::Palette(int skin) {
  static const std::vector<Mat4> kNone;
  if (!built_ || skin < 0 || skin >= static_cast<int>(built_->skins.size())) return kNone;
  // The world matrices serve all skins, so only the first palette asked for in a generation pays
  // for them.
  if (generation_ != Drawable::Generation() || worlds_.empty()) UpdateWorlds();
  // Changes nothing after the first call, so palettes already handed out for other skins stay
  // where they are.
  palettes_.resize(built_->skins.size());
  paletteGeneration_.resize(built_->skins.size(), 0);
  std::vector<Mat4>& palette = palettes_[skin];
  // The stamps start at 0, which generation_ may equal too, so an empty palette is never taken for
  // a finished one.
  if (paletteGeneration_[skin] == generation_ && !palette.empty()) return palette;
  paletteGeneration_[skin] = generation_;
  const ModelSkin& s = built_->skins[skin];
  palette.resize(s.joints.size());
  for (size_t j = 0; j < s.joints.size(); ++j) {
    // Read right to left: the inverse bind takes a vertex into the joint's space, then the joint's
    // matrix places it in the world. The skin must hold one inverse bind per joint.
    palette[j] = worlds_[s.joints[j]] * s.inverseBinds[j];
  }
  return palette;
}

void ModelRenderer::Awake() {
  if (!model) return;
  // Set before Build, which reads it. It also keeps the asset alive and unchanged here if model is
  // assigned again later.
  built_ = model;
  // A copy arrives with its node objects already made (and re-pointed at its own).
  bool built = !nodes.empty() && std::all_of(nodes.begin(), nodes.end(),
                                             [](const Ref<SceneObject>& n) { return bool(n); });
  if (!built) Build();
}

void ModelRenderer::Build() {
  const ModelAsset& m = *built_;
  Scene& scene = Object().GetScene();
  // Sized in advance, because the walk fills the slots in tree order and not by rising index.
  nodes.assign(m.nodes.size(), nullptr);
  // Parents come before children in the model's own order only by chance: make them by walking.
  std::vector<int> stack(m.roots.rbegin(), m.roots.rend());
  while (!stack.empty()) {
    int i = stack.back();
    stack.pop_back();
    const ModelNode& node = m.nodes[i];
    // The parent was popped earlier, so its slot is already filled. Roots go under this object.
    SceneObject* parent = node.parent >= 0 ? nodes[node.parent].TryGet() : &Object();
    SceneObject& o =
        scene.Create(node.name.empty() ? "node" + std::to_string(i) : node.name, parent);
    o.layer = Object().layer;
    o.transform.localPosition = node.translation;
    o.transform.localRotation = node.rotation;
    o.transform.localScale = node.scale;
    nodes[i] = &o;
    for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) stack.push_back(*it);
  }
  // A second pass, since a skin may name joints anywhere in the tree and bones needs their objects
  // to exist.
  for (size_t i = 0; i < m.nodes.size(); ++i) {
    const ModelNode& node = m.nodes[i];
    if (node.mesh < 0 || node.mesh >= static_cast<int>(m.meshes.size())) continue;
    SceneObject& o = *nodes[i].Get();
    const ModelMesh& mesh = m.meshes[node.mesh];
    bool skinned = node.skin >= 0 && node.skin < static_cast<int>(m.skins.size());
    bool morphs = !mesh.mesh->morphTargets.empty();
    // A mesh with morph targets needs the skinned renderer even without a skin, as the blend shape
    // weights live there.
    if (skinned || morphs) {
      auto& r = AddRegistered<SkinnedMeshRenderer>(o);
      r.mesh = mesh.mesh;
      r.materials = mesh.materials;
      if (skinned) {
        const ModelSkin& skin = m.skins[node.skin];
        // Points at the skin inside the asset but shares ownership of the whole model, so the skin
        // cannot outlive its storage.
        r.skin = std::shared_ptr<const ModelSkin>(built_, &skin);
        for (int joint : skin.joints) r.bones.push_back(nodes[joint]);
      }
      r.blendShapeWeights.assign(mesh.mesh->morphTargets.size(), 0.0f);
      // Surplus weights are dropped and missing ones stay 0. The renderer's scale is a hundred
      // times the model's: 0.25 becomes 25.
      for (size_t k = 0; k < node.weights.size() && k < r.blendShapeWeights.size(); ++k) {
        r.blendShapeWeights[k] = node.weights[k] * 100.0f;
      }
    } else {
      auto& r = AddRegistered<MeshRenderer>(o);
      r.mesh = mesh.mesh;
      r.materials = mesh.materials;
    }
  }
}

}  // namespace kw

// The base of every component that draws into the frame: its materials, shadows and the list of
// drawables the frame is filled from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/FrameData.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Component.h"

namespace kw {

using MeshPtr = std::shared_ptr<Mesh>;

class Drawable : public Component {
 public:
  // A scene dropped without shutting down frees its components unhooked: take this one off
  // the engine's list all the same.
  ~Drawable() override;
  // Shared with every other user of the same material: edits here show on all of them. Replacing
  // the list (or one entry) changes only this drawable.
  std::vector<MaterialPtr> materials;
  bool castShadows = true;
  bool receiveShadows = true;

  // Slot `slot`'s material made this drawable's own on first use, so that changing its colours
  // or textures touches no one else. Null when the slot is empty.
  Material* OwnMaterial(int slot = 0);
  Material* SharedMaterial(int slot = 0) const;

  // Adds what every shown, enabled drawable shows this frame.
  static void CollectAll(FrameData& frame);
  // Counts the frames collected, so that work shared by several drawables (a skeleton's pose)
  // is done once per frame.
  static std::uint64_t Generation();

  static void Describe(Type<Drawable>& type);

 protected:
  virtual void Collect(FrameData& frame) = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<bool> owned_;  // which slots hold this drawable's own copy
};

// Materials and meshes in content: a material is written as {shader: Lit, _Color: "#ffcc88"}
// (any property the shader reads: colours, floats, pictures by name as in
// {shader: Particle, _MainTex: fx/heart}) or as "model#MaterialName"; a mesh as "model#MeshName".
// Copies share them.
template <>
struct Traits<MaterialPtr> {
  static std::string Name() { return "material"; }
  static Json ToJson(const MaterialPtr& m);
  static void FromJson(MaterialPtr& m, const Json& j, Decoder& d);
  static void Copy(MaterialPtr& dst, const MaterialPtr& src, const Remap&) { dst = src; }
};

template <>
struct Traits<MeshPtr> {
  static std::string Name() { return "mesh"; }
  static Json ToJson(const MeshPtr& m) { return m ? Json(m->name) : Json(nullptr); }
  static void FromJson(MeshPtr& m, const Json& j, Decoder& d);
  static void Copy(MeshPtr& dst, const MeshPtr& src, const Remap&) { dst = src; }
};

}  // namespace kw

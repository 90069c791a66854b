// The short glow over the washed dog after each bath step: a pulsing see-through layer over its
// coat, added for a moment and taken off again.
#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class Camera;
class SkinnedMeshRenderer;

// Pulses its glow material's alpha between 0 and 0.75.
class OutlineAnimation : public Component {
 public:
  MaterialPtr GlowMaterial;
  bool pingPong = false;
  float Speed = 1.0f;  // alpha change per second
  float IsInvert = 1.0f;

  static void Describe(Type<OutlineAnimation>& type);

 protected:
  void Update() override;
};

// Lays the glow over the object's skinned coat for 0.8 s, then removes itself.
class GlowingMaterial_Setting : public Component {
 public:
  MaterialPtr _Glow;
  bool UseIndicator = false;
  Ref<Camera> mainCamera;
  Ref<OutlineAnimation> _OutlineAnimation;
  std::vector<Ref<SkinnedMeshRenderer>> all_skin_Renders;
  std::vector<std::vector<MaterialPtr>> p_materials;

  static void Describe(Type<GlowingMaterial_Setting>& type);

  void Remove();

 protected:
  void Start() override;

 private:
  void Add_Glowing();
  void Remove_Glowing();
  void TakeGlow();
};

}  // namespace kw

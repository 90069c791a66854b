// The glow after a bath step.
#include "game/washing/BathGlow.h"

#include "engine/camera/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"

namespace kw {

namespace {

// Two components share one glow material, reached through the GameManager's _OutlineAnimation.
// OutlineAnimation changes that material's alpha every frame, while GlowingMaterial_Setting
// appends the same material to the skinned renderer's list, so the pulse shows on the coat. Start
// adds the layer and schedules Remove, which puts the saved list back and destroys the component.
constexpr float kGlowSeconds = 0.8f;
constexpr float kTopAlpha = 0.75f;

// Matches part of the name, so a material with extra text around "DecayMaterial" counts too; a
// null material does not.
bool IsDecay(const MaterialPtr& m) {
  return m && m->Name().find("DecayMaterial") != std::string::npos;
}

}  // namespace

void OutlineAnimation::Update() {
  if (!GlowMaterial) return;
  Vec4 colour = GlowMaterial->GetColor("_Color");
  const float a = colour.a + Time::deltaTime * Speed * IsInvert;
  // The direction is set at each end rather than flipped, so staying past a limit for several
  // frames cannot reverse it wrongly. Alpha may overshoot a little: 0.74 plus a step of 0.02
  // writes 0.76, and the next equal step brings it back to 0.74. Speed has to be positive for this
  // to work.
  if (a >= kTopAlpha) {
    IsInvert = -1.0f;
  } else if (a <= 0.0f) {
    IsInvert = 1.0f;
  }
  colour.a = a;
  GlowMaterial->SetColor("_Color", colour);
}

void OutlineAnimation::Describe(Type<OutlineAnimation>& type) {
  type.Field("GlowMaterial", &OutlineAnimation::GlowMaterial)
      .Field("pingPong", &OutlineAnimation::pingPong)
      .Field("Speed", &OutlineAnimation::Speed)
      .Field("IsInvert", &OutlineAnimation::IsInvert);
}

void GlowingMaterial_Setting::TakeGlow() {
  GameManager* hub = GameManager::Instance();
  // Without a hub glow, a _Glow set beforehand stays in use.
  if (hub && hub->_OutlineAnimation) {
    _OutlineAnimation = hub->_OutlineAnimation;
    if (_OutlineAnimation->GlowMaterial) _Glow = _OutlineAnimation->GlowMaterial;
  }
}

void GlowingMaterial_Setting::Start() {
  if (auto* skinned = Object().GetInChildren<SkinnedMeshRenderer>(true)) {
    all_skin_Renders.push_back(*skinned);
  }
  if (Camera* main = Camera::Main()) mainCamera = *main;
  TakeGlow();
  Add_Glowing();
  CallLater(&GlowingMaterial_Setting::Remove, kGlowSeconds);
}

void GlowingMaterial_Setting::Add_Glowing() {
  if (Prefs::GetInt("GuideLevel", 0) != 0) return;
  TakeGlow();
  if (!_Glow) return;
  p_materials.clear();
  for (const Ref<SkinnedMeshRenderer>& renderer : all_skin_Renders) {
    if (!renderer) continue;
    const std::vector<MaterialPtr> current = renderer->materials;
    bool decayed = false;
    for (const MaterialPtr& m : current) decayed = decayed || IsDecay(m);
    // A decaying coat gets no glow and no saved list, which later sends Remove_Glowing into its
    // erase branch.
    if (decayed) break;
    // Saved before the glow is appended, because Remove_Glowing restores this exact list, pairing
    // it with the renderer by index.
    p_materials.push_back(current);
    std::vector<MaterialPtr> glowing = current;
    glowing.push_back(_Glow);
    renderer->materials = glowing;
  }
}

void GlowingMaterial_Setting::Remove_Glowing() {
  if (!_Glow) TakeGlow();
  if (!_Glow) return;
  for (size_t i = 0; i < all_skin_Renders.size(); ++i) {
    if (!all_skin_Renders[i]) continue;
    auto& materials = all_skin_Renders[i]->materials;
    if (i < p_materials.size()) {
      materials = p_materials[i];
    } else {
      // No list was saved for this renderer, so nothing was added to it; only its decay materials
      // are stripped.
      std::erase_if(materials, IsDecay);
    }
  }
}

void GlowingMaterial_Setting::Remove() {
  Remove_Glowing();
  Destroy(*this);
}

void GlowingMaterial_Setting::Describe(Type<GlowingMaterial_Setting>& type) {
  type.Field("_Glow", &GlowingMaterial_Setting::_Glow)
      .Field("UseIndicator", &GlowingMaterial_Setting::UseIndicator)
      .Method("Remove", &GlowingMaterial_Setting::Remove);
}

}  // namespace kw

// The scene's sun, sky and haze as content sets them.
#include "engine/graphics/SceneLighting.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace kw {

namespace {

// Keeps a list of the enabled scene lights and turns one into the frame's lighting values.
// OnEnable appends and OnDisable removes, so Current, which takes the first that is active,
// prefers the one enabled longest; enabling a light again puts it last. The list is created on
// first use, so it exists whenever a light first asks for it.
std::vector<SceneLighting*>& Lights() {
  static std::vector<SceneLighting*> lights;
  return lights;
}

}  // namespace

void SceneLighting::OnEnable() { Lights().push_back(this); }

void SceneLighting::OnDisable() { std::erase(Lights(), this); }

SceneLighting* SceneLighting::Current() {
  for (SceneLighting* l : Lights()) {
    // Asked again at each call, so a listed light that is inactive now is passed over for the
    // next.
    if (l->IsActiveAndEnabled()) return l;
  }
  return nullptr;
}

Lighting SceneLighting::ToLighting() const {
  Lighting l;
  l.sunDirection = Object().transform.Forward();
  l.sunColor = sunColor;
  l.sunIntensity = sunIntensity;
  l.shadowStrength = shadowStrength;
  l.shadowSoftness = shadowSoftness;
  l.shadowDistance = shadowDistance;
  l.skyAmbient = skyAmbient;
  l.groundAmbient = groundAmbient;
  l.rimStrength = rimStrength;
  l.hazeColor = hazeColor;
  l.hazeStart = hazeStart;
  l.hazeEnd = hazeEnd;
  l.hazeMax = hazeMax;
  l.skyTop = skyTop;
  l.skyHorizon = skyHorizon;
  l.skyBottom = skyBottom;
  return l;
}

void SceneLighting::Describe(Type<SceneLighting>& type) {
  using L = SceneLighting;
  // A new setting needs an entry here and a copy in ToLighting. The sun's direction has no entry,
  // as it comes from the object's transform.
  type.Field("sunColor", &L::sunColor)
      .Field("sunIntensity", &L::sunIntensity)
      .Field("shadowStrength", &L::shadowStrength)
      .Field("shadowSoftness", &L::shadowSoftness)
      .Field("shadowDistance", &L::shadowDistance)
      .Field("skyAmbient", &L::skyAmbient)
      .Field("groundAmbient", &L::groundAmbient)
      .Field("rimStrength", &L::rimStrength)
      .Field("hazeColor", &L::hazeColor)
      .Field("hazeStart", &L::hazeStart)
      .Field("hazeEnd", &L::hazeEnd)
      .Field("hazeMax", &L::hazeMax)
      .Field("skyTop", &L::skyTop)
      .Field("skyHorizon", &L::skyHorizon)
      .Field("skyBottom", &L::skyBottom);
}

}  // namespace kw

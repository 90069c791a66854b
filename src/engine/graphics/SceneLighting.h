// The scene's sun, sky and haze as content sets them: the sun shines along its object's forward
// axis, so turning the object moves the shadows. Without one the frame keeps the default light.
#pragma once

#include "engine/graphics/FrameData.h"
#include "engine/scene/Component.h"

namespace kw {

class SceneLighting : public Component {
 public:
  Vec3 sunColor = Lighting{}.sunColor;
  float sunIntensity = Lighting{}.sunIntensity;
  float shadowStrength = Lighting{}.shadowStrength;  // 1 is black shade, 0 none
  float shadowSoftness = Lighting{}.shadowSoftness;  // shadow-map texels
  float shadowDistance = Lighting{}.shadowDistance;  // metres
  Vec3 skyAmbient = Lighting{}.skyAmbient;
  Vec3 groundAmbient = Lighting{}.groundAmbient;
  float rimStrength = Lighting{}.rimStrength;
  Vec3 hazeColor = Lighting{}.hazeColor;
  float hazeStart = Lighting{}.hazeStart;  // metres
  float hazeEnd = Lighting{}.hazeEnd;      // metres
  float hazeMax = Lighting{}.hazeMax;
  Vec3 skyTop = Lighting{}.skyTop;
  Vec3 skyHorizon = Lighting{}.skyHorizon;
  Vec3 skyBottom = Lighting{}.skyBottom;

  // This light as the frame wants it.
  Lighting ToLighting() const;
  // The first shown, enabled one, or null.
  static SceneLighting* Current();

  static void Describe(Type<SceneLighting>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kw

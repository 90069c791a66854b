// Fitting the interface to the screen: the canvases' width-or-height match for the aspect ratio,
// and the tablet fit of single objects.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace kw {

class Camera;
class CanvasScaler;
class RepositionForIpad;

class ResolutionHandler : public Component {
 public:
  float ValueOfScreen = 0.0f;
  Ref<Camera> mainCamera;
  std::vector<Ref<CanvasScaler>> canvasScalers;
  std::vector<Ref<RepositionForIpad>> _repos;

  static void Describe(Type<ResolutionHandler>& type);

  // The match for a screen of this aspect ratio (longer side over shorter): 1 follows the height,
  // for the long phones; 0 follows the width.
  static float MatchFor(float aspect);

  float GetDeviceId();
  void Set();

 private:
  static constexpr float kSetDelay = 1.0f;  // seconds: after every canvas has its first layout

  void Awake() override;
};

class RepositionForIpad : public Component {
 public:
  bool changePos = true;
  Vec3 offSet{0.0f};  // world offset on tablets
  Vec3 startPos{0.0f};
  bool changeWidth = false;
  Vec2 newwidth{0.0f};
  bool changeFov = false;
  float fOV = 60.0f;  // degrees

  static void Describe(Type<RepositionForIpad>& type);

  // Moves, resizes or re-aims the object on screens narrower than 3:2. It acts once per object,
  // however often it is asked.
  void Fit();

 private:
  static constexpr float kTabletBelow = 1.5f;  // width over height

  void Awake() override;

  bool fitted_ = false;
};

}  // namespace kw

// The registry of scene objects that several parts of the game share: the leash, the toy bone, the
// highlighters' tapping hand.
#pragma once

#include "game/core/Singleton.h"

namespace kw {

class Camera;
class CameraRigLayerMask;
class RopeSolver;

class ReferenceManager : public Singleton<ReferenceManager> {
 public:
  Ref<CameraRigLayerMask> _Cmask;
  Ref<kw::RopeSolver> RopeSolver;
  Ref<SceneObject> Rope;
  Ref<Camera> RopCam;
  Ref<SceneObject> bONE;
  Ref<SceneObject> CoinsBag;
  Ref<SceneObject> TapAnimation;
  Ref<SceneObject> mainCanvas;
  Ref<SceneObject> lastAnimatObject;
  Ref<SceneObject> HoopSprite;

  static void Describe(Type<ReferenceManager>& type);
};

}  // namespace kw

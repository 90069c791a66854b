// The tap target of an activity area (bath, food, fashion) in the dog-detail view: opens the area.
#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace kw {

class onclickEvent : public Component {
 public:
  Event _intrectEvent;
  Ref<SceneObject> _Camera;  // the area's camera
  Vec3 currentpos{0.0f};     // where the area camera comes to rest, recorded before the first frame
  Vec3 currentRot{0.0f};
  Ref<SceneObject> popUp;  // the area's panel
  bool IsCleaningArea = false;
  bool isFoodArea = false;
  bool isFashionArea = false;

  static void Describe(Type<onclickEvent>& type);

  void OnClickBathBtn();

 private:
  static constexpr float kCameraSeconds = 0.5f;

  void Start() override;
  void SendTapEvent();
  void OnMouseDown1();
  void OnMouseUp1();
  void ResetBathMenus();
};

}  // namespace kw

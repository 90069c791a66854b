// The sliding panel of dog cards: lowered out of the way, raised to choose a dog.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class EnableDogPanel : public Component {
 public:
  Ref<SceneObject> BottomPos;
  Ref<SceneObject> Normal;

  static void Describe(Type<EnableDogPanel>& type);

  void MoveUp();
  void MoveToTop();
  void MoveDown();
  void MoveDown(bool x);  // only after the tutorial, while the panel is shown
  void OnPhoneOpen();

 private:
  static constexpr float kUpSeconds = 1.0f;
  static constexpr float kDownSeconds = 0.3f;

  void Start() override;
  void OnEnable() override;
  void PlaceAt(const Ref<SceneObject>& anchor);
};

}  // namespace kw

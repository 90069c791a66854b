// A dog card: the dog's name, picture and a mark when it needs something; a tap selects the dog.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class DogBehaviour;
class Label;
class UiImage;

class DogUiProperties : public Component {
 public:
  Ref<DogBehaviour> _dog;
  Ref<UiImage> HungerFiller;
  Ref<Label> DogName;
  Ref<UiImage> DogImage;
  Ref<SceneObject> Active;
  Ref<SceneObject> DeActive;
  Ref<SceneObject> Selected;
  Ref<SceneObject> ExclemenationMark;

  static void Describe(Type<DogUiProperties>& type);

  void UpdateUI();
  void onClick();
  void onClickNodelay();
  // Whether a dog's card shows its mark.
  static bool NeedsSomething(const DogBehaviour& dog);

 private:
  void OnEnable() override;
  void Update() override;
  void Select(bool instantly);
};

}  // namespace kw

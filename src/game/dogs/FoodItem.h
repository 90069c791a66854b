// A shop card of the food corner, also the base of the wardrobe's item cards: price, ownership and
// the selection frame.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class Label;

class FoodItem : public Component {
 public:
  Ref<Label> _Caleriostext;  // optional; its parent is the calorie badge
  Ref<SceneObject> noProductImage;
  Ref<SceneObject> productHaveNotSelected;
  Ref<SceneObject> SelectedObject;
  Ref<SceneObject> PriceBtn;
  bool isHaveProduct = false;
  bool isSelected = false;
  int itemPrice = 0;  // cash; 0 is free
  Ref<Label> PriceText;
  int caleriosInFood = 600;
  Ref<SceneObject> foundItemText;

  static void Describe(Type<FoodItem>& type);

 protected:
  void Start() override;
};

}  // namespace kw

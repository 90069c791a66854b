// A shop card of the food corner, also the base of the wardrobe's item cards.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class FoodItem : public Component {
 public:
  int price = 0;

  static void Describe(Type<FoodItem>& type) { type.Field("price", &FoodItem::price); }
};

}  // namespace kw

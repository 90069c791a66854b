// The parts of one shop card cell, named so that scene tools and tests can find them; the card's
// behaviour lives in `FoodItem` and `itemDetail` beside it.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace kw {

class ItempProperties : public Component {
 public:
  Ref<Label> itemname;
  Ref<UiImage> itemIcon;
  Ref<Label> itemPrice;
  Ref<Label> quantity;
  Ref<Button> ClickBtn;
  Ref<SceneObject> selectedOverlay;

  static void Describe(Type<ItempProperties>& type) {
    type.Field("itemname", &ItempProperties::itemname)
        .Field("itemIcon", &ItempProperties::itemIcon)
        .Field("itemPrice", &ItempProperties::itemPrice)
        .Field("quantity", &ItempProperties::quantity)
        .Field("ClickBtn", &ItempProperties::ClickBtn)
        .Field("selectedOverlay", &ItempProperties::selectedOverlay);
  }
};

}  // namespace kw

// The shop's tabs (costume kinds, bowls, toys, leashes): one tab's panel shows at a time and the
// marks follow; and the turning of the selected dog by a finger while it is dressed.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace kw {

class Button;

struct ShopCategory {
  Ref<Button> category;            // the tab's button
  Ref<SceneObject> categoryPanel;  // the tab's panel
  Ref<SceneObject> HeighLighter;   // the mark of a tab that is not the active one

  static void Describe(Type<ShopCategory>& type) {
    type.Field("category", &ShopCategory::category)
        .Field("categoryPanel", &ShopCategory::categoryPanel)
        .Field("HeighLighter", &ShopCategory::HeighLighter);
  }
};

class ShopManager : public Component {
 public:
  std::vector<ShopCategory> shopCategories;
  int activeCategory = -1;  // the active tab's place, -1 for none yet

  static void Describe(Type<ShopManager>& type);

  // Shows tab `category_index`; an index that names no tab is ignored.
  void ShowCategoryItems(int category_index);

 private:
  void Start() override { ShowCategoryItems(0); }
};

// On every dog: a horizontal drag turns the selected dog about the world's up axis while the
// dressing panel is open.
class SwipeRotation : public Component {
 public:
  float dogRotationSpeed = 0.2f;  // degrees per pixel

  static void Describe(Type<SwipeRotation>& type) {
    type.Field("dogRotationSpeed", &SwipeRotation::dogRotationSpeed);
  }

 private:
  void Update() override;
};

}  // namespace kw

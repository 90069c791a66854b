// The shop's tabs and the turning of the dog while it is dressed.
#include "game/wardrobe/ShopManager.h"

#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"

namespace kw {

namespace {

// Switches shop tabs by closing the active one before opening the next, and turns the selected dog
// by finger drag. The two components share no state: ShopManager remembers its active tab, while
// SwipeRotation checks the hub and the dressing panel on each update.
void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ShopManager::Describe(Type<ShopManager>& type) {
  type.Field("shopCategories", &ShopManager::shopCategories)
      .Field("activeCategory", &ShopManager::activeCategory)
      .Method("ShowCategoryItems", &ShopManager::ShowCategoryItems);
}

void ShopManager::ShowCategoryItems(int category_index) {
  if (category_index < 0 || category_index >= static_cast<int>(shopCategories.size())) return;
  // Closing comes first so that choosing the active tab again ends with its panel shown and its
  // mark hidden.
  if (activeCategory >= 0 && activeCategory < static_cast<int>(shopCategories.size())) {
    SetShown(shopCategories[activeCategory].categoryPanel, false);
    SetShown(shopCategories[activeCategory].HeighLighter, true);
  } else {
    // Place 0 exists here, since the check above returns when the list is empty.
    SetShown(shopCategories[0].HeighLighter, true);
  }
  ShopCategory& tab = shopCategories[category_index];
  SetShown(tab.categoryPanel, true);
  activeCategory = category_index;
  SetShown(tab.HeighLighter, false);
}

// A rightward drag turns the dog clockwise seen from above, as if the finger pushed its side.
void SwipeRotation::Update() {
  GameManager* hub = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  if (!hub || !ui || !hub->SelectedDog || &hub->SelectedDog->Object() != &Object()) return;
  if (!ui->decorationPopUp || !ui->decorationPopUp->Shown() || Input::TouchCount() < 1) return;
  const Touch touch = Input::GetTouch(0);
  if (touch.phase != TouchPhase::Moved) return;
  // At the default speed of 0.2, a 50 pixel move to the right gives -10 degrees.
  const float degrees = -dogRotationSpeed * touch.deltaPosition.x;
  // Multiplied from the left, so the turn is about the fixed up axis and not the dog's own tilted
  // one.
  Object().transform.SetRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0)) *
                                 Object().transform.Rotation());
}

}  // namespace kw

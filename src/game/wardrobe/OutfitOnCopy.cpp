// Wears the selected dog's cap and glasses on a copy of its model.
#include "game/wardrobe/OutfitOnCopy.h"

#include "engine/graphics/ModelRenderer.h"
#include "game/core/GameManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/wardrobe/DogCostume.h"

namespace kw {

void OutfitOnCopy::Dress() {
  GameManager* hub = GameManager::Instance();
  ModelRenderer* model = Object().Get<ModelRenderer>();
  if (!hub || !hub->SelectedDog || !model) return;
  if (const DogCostume* outfit = hub->SelectedDog->Object().Get<DogCostume>()) {
    outfit->DressModel(*model, {CostumeType::Glasses, CostumeType::Cap});
  }
}

}  // namespace kw

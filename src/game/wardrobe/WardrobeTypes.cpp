// Registers the wardrobe's component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/wardrobe/CostumeManager.h"
#include "game/wardrobe/DogCostume.h"
#include "game/wardrobe/DogCostumeManager.h"
#include "game/wardrobe/DogLeashBuyer.h"
#include "game/wardrobe/ItempProperties.h"
#include "game/wardrobe/OutfitOnCopy.h"
#include "game/wardrobe/ShopManager.h"

namespace kw {

// Pairs each component class with a text name spelled like the class. Plain records such as
// DogLeash and ShopCategory are not added, because they live inside components as field values. A
// new wardrobe component needs its own line here.
void RegisterWardrobeTypes(TypeRegistry& registry) {
  registry.Add<DogCostumeManager>("DogCostumeManager");
  registry.Add<DogCostume>("DogCostume");
  registry.Add<CostumeManager>("CostumeManager");
  registry.Add<itemDetail>("itemDetail");
  registry.Add<DogLeashBuyer>("DogLeashBuyer");
  registry.Add<ShopManager>("ShopManager");
  registry.Add<SwipeRotation>("SwipeRotation");
  registry.Add<OutfitOnCopy>("OutfitOnCopy");
  registry.Add<ItempProperties>("ItempProperties");
}

}  // namespace kw

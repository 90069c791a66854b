// The wardrobe's stock: catalogues, free stocks, buying, granting, wearing and the list files.
#include "game/wardrobe/DogCostumeManager.h"

#include <string>

#include "engine/storage/FileHandler.h"
#include "game/core/CurrencyManager.h"
#include "game/core/GameManager.h"
#include "game/core/QuestManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/wardrobe/DogCostume.h"

namespace kw {

namespace {

// Keeps two counts per costume item: the catalogue's, for pieces owned, and the free stock's, for
// owned pieces that no dog wears. Awake loads the saved counts and copies the catalogues into the
// free stocks; after that a purchase or gift raises both counts, while wearing a piece lowers only
// the free one. Just the catalogue is written to disk. An id serves both as a place in the
// catalogue and as a ShowId in the free stock, so the two must agree for each item.
struct KindNames {
  const char* file;
  const char* paidEvent;
  const char* freeEvent;
};

// Indexed by the number of the CostumeType, so the rows must stay in the order of that enum.
constexpr KindNames kNames[kCostumeKinds] = {
    {"shirtFile", "T_Fashion_BoughtShirt", "T_Fashion_RewardShirt"},
    {"ShoesFile", "T_Fashion_BoughtShoew", "T_Fashion_RewardShoew"},
    {"glassesFile", "T_Fashion_Boughtglasses", "T_Fashion_Rewardglasses"},
    {"CapsFile", "T_Fashion_Boughtcap", "T_Fashion_Rewardcap"},
};

// Lets the lookups turn away a kind outside the table; without it such a kind would fall into the
// default case of Catalogue or FreeStock and be handled as a shirt.
bool IsCostume(CostumeType kind) {
  const int k = static_cast<int>(kind);
  return k >= 0 && k < kCostumeKinds;
}

}  // namespace

void DogCostumeManager::Describe(Type<DogCostumeManager>& type) {
  type.Field("ShoesIDs", &DogCostumeManager::ShoesIDs)
      .Field("caps", &DogCostumeManager::caps)
      .Field("shirt", &DogCostumeManager::shirt)
      .Field("glasses", &DogCostumeManager::glasses)
      .Field("allShoesIDs", &DogCostumeManager::allShoesIDs)
      .Field("Allcaps", &DogCostumeManager::Allcaps)
      .Field("Allshirt", &DogCostumeManager::Allshirt)
      .Field("Allglasses", &DogCostumeManager::Allglasses);
}

const char* DogCostumeManager::FileName(CostumeType kind) {
  return IsCostume(kind) ? kNames[static_cast<int>(kind)].file : "";
}

std::vector<CostumeEntry>& DogCostumeManager::Catalogue(CostumeType kind) {
  switch (kind) {
    case CostumeType::Shoews:
      return ShoesIDs;
    case CostumeType::Glasses:
      return glasses;
    case CostumeType::Cap:
      return caps;
    default:
      return shirt;
  }
}

const std::vector<CostumeEntry>& DogCostumeManager::Catalogue(CostumeType kind) const {
  return const_cast<DogCostumeManager*>(this)->Catalogue(kind);
}

std::vector<CostumeEntry>& DogCostumeManager::FreeStock(CostumeType kind) {
  switch (kind) {
    case CostumeType::Shoews:
      return allShoesIDs;
    case CostumeType::Glasses:
      return Allglasses;
    case CostumeType::Cap:
      return Allcaps;
    default:
      return Allshirt;
  }
}

// Here the id is a place in the list. The pointer leads into the vector, so it holds only until
// that list is resized or replaced.
CostumeEntry* DogCostumeManager::CatalogueEntry(CostumeType kind, int id) {
  if (!IsCostume(kind)) return nullptr;
  std::vector<CostumeEntry>& list = Catalogue(kind);
  if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
  return &list[id];
}

// Searches by ShowId, not by place; the first match wins.
CostumeEntry* DogCostumeManager::FreeEntry(CostumeType kind, int id) {
  if (!IsCostume(kind)) return nullptr;
  for (CostumeEntry& entry : FreeStock(kind)) {
    if (entry.ShowId == id) return &entry;
  }
  return nullptr;
}

// The saved counts replace the scene's starting counts, place by place. Places the catalogue does
// not have, and counts below 0, are left out: the rest of the file still counts.
void DogCostumeManager::Load(CostumeType kind) {
  std::vector<CostumeEntry>& list = Catalogue(kind);
  const std::vector<CostumeEntry> saved =
      FileHandler::ReadListFromJSON<CostumeEntry>(FileName(kind));
  // Stops at the shorter list: with 5 saved records and 3 catalogue items, only places 0 to 2 are
  // read. Prices are not taken from the file.
  for (size_t i = 0; i < saved.size() && i < list.size(); ++i) {
    if (saved[i].numberOfPairs >= 0) list[i].numberOfPairs = saved[i].numberOfPairs;
  }
}

void DogCostumeManager::Save(CostumeType kind) const {
  FileHandler::SaveToJSON(Catalogue(kind), FileName(kind));
}

// Before any dog starts: the dogs take their worn pieces from the free stocks when they start.
void DogCostumeManager::Awake() {
  for (int k = 0; k < kCostumeKinds; ++k) {
    const auto kind = static_cast<CostumeType>(k);
    Load(kind);
    for (CostumeEntry& entry : Catalogue(kind)) {
      if (entry.numberOfPairs < 0) entry.numberOfPairs = 0;
    }
    // Copied after the load and the clamp, so both lists start from the same counts, and by value,
    // so wearing a piece later leaves the owned count alone.
    FreeStock(kind) = Catalogue(kind);
  }
}

DogCostume* DogCostumeManager::SelectedOutfit() {
  GameManager* hub = GameManager::Instance();
  if (!hub || !hub->SelectedDog) return nullptr;
  return hub->SelectedDog->Object().Get<DogCostume>();
}

void DogCostumeManager::Buy(CostumeType kind, int id, const Action& action) {
  const CostumeEntry* item = CatalogueEntry(kind, id);
  if (!item) return;
  const int price = item->Price;
  // Cash equal to the price is enough, and an item priced 0 can be had with no cash at all.
  if (CurrencyManager::currentCash < price) {
    if (UIManager* ui = UIManager::Instance(); ui && ui->OutOfCash) ui->OutOfCash->Show();
    return;
  }
  if (CurrencyManager* cash = CurrencyManager::Instance()) cash->AddCash(-price);
  if (GameManager* hub = GameManager::Instance()) {
    const KindNames& names = kNames[static_cast<int>(kind)];
    // The id is appended to the event name: paying for shirt 3 sends "T_Fashion_BoughtShirt3".
    hub->SendEvent((price <= 0 ? names.freeEvent : names.paidEvent) + std::to_string(id));
  }
  Grant(kind, id, action, true);
}

void DogCostumeManager::Grant(CostumeType kind, int id, const Action& action, bool countsForQuest) {
  CostumeEntry* item = CatalogueEntry(kind, id);
  if (!item) return;
  if (countsForQuest) {
    if (QuestManager* quests = QuestManager::Instance()) {
      quests->UpdateQuestProgress("Decoration Quest", 1, "");
    }
  }
  item->numberOfPairs++;
  // Nobody wears the new piece yet, so it is free as well as owned.
  if (CostumeEntry* free = FreeEntry(kind, id)) free->numberOfPairs++;
  Save(kind);
  // Runs last, so the callback sees the raised counts, already handed to the file.
  if (action) action();
}

// A piece goes from the free stock onto the selected dog; the piece it wore goes back first.
void DogCostumeManager::Wear(CostumeType kind, int id) {
  CostumeEntry* free = FreeEntry(kind, id);
  if (!free || free->numberOfPairs <= 0) return;
  DogCostume* outfit = SelectedOutfit();
  if (!outfit) return;  // nobody to dress: nothing changes
  // Read before the calls below change what is worn. If item 2 is on and 1 more is free, wearing 2
  // again must leave the free count at 1.
  const bool alreadyWorn = outfit->Worn(kind) == id;
  outfit->TakeOff(kind, id);
  if (GameManager* hub = GameManager::Instance()) hub->ShowFashionParticles();
  outfit->PutOn(kind, id);
  // Asks the outfit again, so a piece leaves the stock only when it really ended up on the dog.
  if (!alreadyWorn && outfit->Worn(kind) == id) free->numberOfPairs--;
}

void DogCostumeManager::TakeOff(CostumeType kind, int unlessId) {
  if (DogCostume* outfit = SelectedOutfit()) outfit->TakeOff(kind, unlessId);
}

int DogCostumeManager::FreeCount(CostumeType kind, int id) const {
  const CostumeEntry* free = const_cast<DogCostumeManager*>(this)->FreeEntry(kind, id);
  return free ? free->numberOfPairs : 0;
}

int DogCostumeManager::PriceOrNone(CostumeType kind, int id) const {
  const CostumeEntry* item = const_cast<DogCostumeManager*>(this)->CatalogueEntry(kind, id);
  return item ? item->Price : -1;
}

int DogCostumeManager::Price(CostumeType kind, int id) const {
  const CostumeEntry* item = const_cast<DogCostumeManager*>(this)->CatalogueEntry(kind, id);
  return item ? item->Price : 0;
}

// Changes the catalogue's price only; the copy in the free stock keeps the old one.
void DogCostumeManager::SetPrice(CostumeType kind, int id, int price) {
  if (CostumeEntry* item = CatalogueEntry(kind, id)) item->Price = price;
}

bool DogCostumeManager::OfferedForAd(CostumeType kind, int id) const {
  const GameManager* hub = GameManager::Instance();
  // PriceOrNone comes first because Price gives 0 for an unknown item, which would look
  // affordable. With RvGold at 50, a price of 50 is offered and 51 is not.
  return hub && PriceOrNone(kind, id) >= 0 && hub->RvGold >= Price(kind, id);
}

}  // namespace kw

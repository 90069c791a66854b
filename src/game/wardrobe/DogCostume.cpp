// What one dog wears: its garment nodes shown and hidden, the choice kept in its preferences.
#include "game/wardrobe/DogCostume.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/storage/Prefs.h"
#include "game/core/SoundManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/wardrobe/DogCostumeManager.h"

namespace kw {

namespace {

// Keeps one dog's outfit in step across the worn ids, the visible garment nodes and the saved
// preferences. FindItems has to fill the item lists first, because until then the counts are 0 and
// nothing can be shown. Start restores the saved outfit, after which PutOn and TakeOff change it.
// The free stock is shared between dogs: Start takes pieces from it and TakeOff gives them back,
// while PutOn leaves the counts to its caller.
constexpr const char* kPrefSuffix[kCostumeKinds] = {"_ShirtId", "_ShoewId", "_GlassesId", "_CapId"};
// Both tables follow the order of CostumeType. Shoes with id 3 are the node "shoes_3".
constexpr const char* kNodePrefix[kCostumeKinds] = {"shirt_", "shoes_", "glasses_", "cap_"};
constexpr int kItemsPerKind = 5;  // garments of each kind in every breed's model

// Guards the tables above, which have no entry for bowl (4).
bool IsCostume(CostumeType kind) {
  const int k = static_cast<int>(kind);
  return k >= 0 && k < kCostumeKinds;
}

void Collect(std::vector<SceneObject*>& out, const Ref<SceneObject>& object) {
  if (SceneObject* o = object.TryGet()) out.push_back(o);
}

}  // namespace

void DogCostume::Describe(Type<DogCostume>& type) {
  type.Field("DogNeckPosistion", &DogCostume::DogNeckPosistion)
      .Field("NeckOffsetRope", &DogCostume::NeckOffsetRope)
      .Field("Shoewpos", &DogCostume::Shoewpos)
      .Field("Shirts", &DogCostume::Shirts)
      .Field("caps", &DogCostume::caps)
      .Field("Glasses", &DogCostume::Glasses)
      .Field("currentShoew", &DogCostume::currentShoew)
      .Field("currentCap", &DogCostume::currentCap)
      .Field("currentShirt", &DogCostume::currentShirt)
      .Field("currentGlasses", &DogCostume::currentGlasses)
      .Field("model", &DogCostume::model);
}

// Returns a reference so that callers can write the new id through it. Any other kind falls to the
// shirt, so writers must rule out bowl first.
int& DogCostume::Worn(CostumeType kind) {
  switch (kind) {
    case CostumeType::Shoews:
      return currentShoew;
    case CostumeType::Glasses:
      return currentGlasses;
    case CostumeType::Cap:
      return currentCap;
    default:
      return currentShirt;
  }
}

// Counts the slots, including those whose node was not found. Bowl gives 0, which makes every id
// out of range for it.
int DogCostume::ItemCount(CostumeType kind) const {
  switch (kind) {
    case CostumeType::Shirts:
      return static_cast<int>(Shirts.size());
    case CostumeType::Shoews:
      return static_cast<int>(Shoewpos.size());
    case CostumeType::Glasses:
      return static_cast<int>(Glasses.size());
    case CostumeType::Cap:
      return static_cast<int>(caps.size());
    default:
      return 0;
  }
}

// Gathers the objects that make up one item, as a shoe can have several meshes. A bad id or an
// empty slot gives an empty list, so callers can loop without checks.
std::vector<SceneObject*> DogCostume::Pieces(CostumeType kind, int id) const {
  std::vector<SceneObject*> out;
  if (id < 0 || id >= ItemCount(kind)) return out;
  switch (kind) {
    case CostumeType::Shirts:
      Collect(out, Shirts[id]._shirt);
      break;
    case CostumeType::Shoews:
      for (const Ref<SceneObject>& mesh : Shoewpos[id].ShoeVarient) Collect(out, mesh);
      break;
    case CostumeType::Glasses:
      Collect(out, Glasses[id].glasses);
      break;
    case CostumeType::Cap:
      Collect(out, caps[id].Cap);
      break;
    default:
      break;
  }
  // Dark lenses are a mesh of their own beside the frame.
  if (kind == CostumeType::Glasses && model && !out.empty()) {
    // The lens is found by the frame's own name: "glasses_2" leads to "glasses_2_lens".
    if (SceneObject* lens = model->FindNode(out.front()->name + "_lens")) out.push_back(lens);
  }
  return out;
}

// Dog 3's cap is kept under "Dog3_CapId". The id is part of the key, so each dog id has its own
// outfit.
std::string DogCostume::PrefKey(CostumeType kind) const {
  if (!IsCostume(kind)) return {};
  return "Dog" + std::to_string(DogId()) + kPrefSuffix[static_cast<int>(kind)];
}

int DogCostume::DogId() const {
  const DogBehaviour* dog = const_cast<DogCostume*>(this)->Object().Get<DogBehaviour>();
  return dog ? dog->id : 0;
}

// The scene may list the item objects itself; a dog made from a breed's model finds its garments
// by name once the model has built its nodes.
void DogCostume::FindItems() {
  // The flag is set only once the model has nodes, so a call that comes too early can be repeated
  // later.
  if (itemsFound_ || !model || model->NodeCount() == 0) return;
  itemsFound_ = true;
  auto node = [this](int k, int i) {
    SceneObject* o = model->FindNode(kNodePrefix[k] + std::to_string(i));
    return o ? Ref<SceneObject>(*o) : Ref<SceneObject>();
  };
  if (!DogNeckPosistion) {
    if (SceneObject* neck = model->FindNode("socket_neck")) DogNeckPosistion = *neck;
  }
  // Lists filled by the scene are kept. A missing node still takes a slot, which keeps the place
  // in the list equal to the item id.
  if (Shirts.empty())
    for (int i = 0; i < kItemsPerKind; ++i) Shirts.push_back({node(0, i)});
  if (Shoewpos.empty())
    for (int i = 0; i < kItemsPerKind; ++i) Shoewpos.push_back({{node(1, i)}});
  if (Glasses.empty())
    for (int i = 0; i < kItemsPerKind; ++i) Glasses.push_back({node(2, i)});
  if (caps.empty())
    for (int i = 0; i < kItemsPerKind; ++i) caps.push_back({node(3, i)});
}

void DogCostume::SetItemShown(CostumeType kind, int id, bool shown) {
  for (SceneObject* piece : Pieces(kind, id)) piece->SetActive(shown);
}

// Only hides the garments; the worn ids, the preferences and the stock stay as they are.
void DogCostume::RemoveAllOutfits() {
  for (int k = 0; k < kCostumeKinds; ++k) {
    const auto kind = static_cast<CostumeType>(k);
    for (int i = 0; i < ItemCount(kind); ++i) SetItemShown(kind, i, false);
  }
}

// Hides the garments early, so that the dog does not show all of them while it waits for Start.
void DogCostume::Awake() {
  FindItems();
  RemoveAllOutfits();
}

// Puts the saved outfit back on, each piece taken from the shared free stock. A saved id the dog
// has no item for, or an item with no free piece left, is not worn; the saved choice is kept.
void DogCostume::Start() {
  // Tried again for a model that had no nodes yet in Awake.
  FindItems();
  RemoveAllOutfits();
  DogCostumeManager* stock = DogCostumeManager::Instance();
  for (CostumeType kind :
       {CostumeType::Shirts, CostumeType::Shoews, CostumeType::Glasses, CostumeType::Cap}) {
    int& worn = Worn(kind);
    const int saved = Prefs::GetInt(PrefKey(kind), worn);
    // Cleared before the checks, so that each early exit below leaves nothing worn.
    worn = -1;
    if (saved < 0 || saved >= ItemCount(kind)) continue;
    CostumeEntry* free = stock ? stock->FreeEntry(kind, saved) : nullptr;
    // If two dogs saved shirt 1 and one piece is free, the first to start takes it and the count
    // goes from 1 to 0; the second starts without a shirt. With no stock manager the item is worn
    // uncounted.
    if (stock && (!free || free->numberOfPairs <= 0)) continue;
    worn = saved;
    SetItemShown(kind, saved, true);
    if (free) free->numberOfPairs--;
  }
}

// Swaps the garment and saves the choice at once. Neither the new piece nor the one it replaces is
// counted here.
void DogCostume::PutOn(CostumeType kind, int id) {
  if (!IsCostume(kind) || id < 0 || id >= ItemCount(kind)) return;
  int& worn = Worn(kind);
  if (id == worn) return;
  if (worn >= 0) SetItemShown(kind, worn, false);
  worn = id;
  Prefs::SetInt(PrefKey(kind), id);
  SetItemShown(kind, id, true);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce(sound->FashionClip);
}

// Passing an id as unlessId spares that item. With -1 whatever is worn comes off, since a worn id
// is never negative at that test.
void DogCostume::TakeOff(CostumeType kind, int unlessId) {
  if (!IsCostume(kind)) return;
  int& worn = Worn(kind);
  if (worn < 0 || worn == unlessId) return;
  // Hiding the garment and returning the piece both need the old id, so it is cleared last.
  SetItemShown(kind, worn, false);
  if (DogCostumeManager* stock = DogCostumeManager::Instance()) {
    if (CostumeEntry* free = stock->FreeEntry(kind, worn)) free->numberOfPairs++;
  }
  worn = -1;
  Prefs::SetInt(PrefKey(kind), -1);
}

// Copies the visible outfit to another model by matching node names, and skips pieces that model
// lacks. It only shows nodes, so garments already visible there stay on.
void DogCostume::DressModel(ModelRenderer& other, const std::vector<CostumeType>& kinds) const {
  for (CostumeType kind : kinds) {
    const int worn = Worn(kind);
    if (!IsCostume(kind) || worn < 0) continue;
    for (SceneObject* piece : Pieces(kind, worn)) {
      if (SceneObject* same = other.FindNode(piece->name)) same->SetActive(true);
    }
  }
}

}  // namespace kw

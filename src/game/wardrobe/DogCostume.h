// What one dog wears: one item of each costume kind at most, shown by the model's garment nodes,
// kept in one preference per dog and kind, and the anchor the walk's leash clips to.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/wardrobe/CostumeType.h"

namespace kw {

class ModelRenderer;

// The item records of the scene: the objects that show item `i` stand at place `i`.
struct Shoes {
  std::vector<Ref<SceneObject>> ShoeVarient;  // every mesh of one pair
  static void Describe(Type<Shoes>& type) { type.Field("ShoeVarient", &Shoes::ShoeVarient); }
};
struct CAPS {
  Ref<SceneObject> Cap;
  static void Describe(Type<CAPS>& type) { type.Field("Cap", &CAPS::Cap); }
};
struct Shirts {
  Ref<SceneObject> _shirt;
  static void Describe(Type<Shirts>& type) { type.Field("_shirt", &Shirts::_shirt); }
};
struct Glassies {
  Ref<SceneObject> glasses;
  static void Describe(Type<Glassies>& type) { type.Field("glasses", &Glassies::glasses); }
};

class DogCostume : public Component {
 public:
  Ref<SceneObject> DogNeckPosistion;
  Vec3 NeckOffsetRope{0.0f};
  std::vector<Shoes> Shoewpos;
  std::vector<::kw::Shirts> Shirts;
  std::vector<CAPS> caps;
  std::vector<Glassies> Glasses;
  int currentShoew = -1;
  int currentCap = -1;
  int currentShirt = -1;
  int currentGlasses = -1;
  // The dog's model: when the item lists are empty they are filled from its garment nodes
  // ("shirt_0", "shoes_0", "glasses_0" with "glasses_0_lens", "cap_0", ...), and an unset leash
  // anchor from its collar socket.
  Ref<ModelRenderer> model;

  static void Describe(Type<DogCostume>& type);

  void EquipShirt(int id) { PutOn(CostumeType::Shirts, id); }
  void WearShoe(int id) { PutOn(CostumeType::Shoews, id); }
  void EquipGlasses(int id) { PutOn(CostumeType::Glasses, id); }
  void EquipCap(int id) { PutOn(CostumeType::Cap, id); }
  void RemoveShirt() { TakeOff(CostumeType::Shirts, -1); }
  void RemoveShoew() { TakeOff(CostumeType::Shoews, -1); }
  void RemoveGlasses() { TakeOff(CostumeType::Glasses, -1); }
  void RemoveCap() { TakeOff(CostumeType::Cap, -1); }
  void RemoveShirt(int id) { TakeOff(CostumeType::Shirts, id); }
  void RemoveShoew(int id) { TakeOff(CostumeType::Shoews, id); }
  void RemoveGlasses(int id) { TakeOff(CostumeType::Glasses, id); }
  void RemoveCap(int id) { TakeOff(CostumeType::Cap, id); }

  // The one implementation of the kinds.
  void PutOn(CostumeType kind, int id);
  void TakeOff(CostumeType kind, int unlessId);
  int& Worn(CostumeType kind);
  int Worn(CostumeType kind) const { return const_cast<DogCostume*>(this)->Worn(kind); }
  int ItemCount(CostumeType kind) const;
  // The preference that keeps the worn item of `kind` for this dog.
  std::string PrefKey(CostumeType kind) const;
  // Shows the same items on another copy of the dog's model (the washable copy in the bath);
  // `kinds` says which kinds.
  void DressModel(ModelRenderer& other, const std::vector<CostumeType>& kinds) const;

 private:
  void Awake() override;
  void Start() override;
  void FindItems();
  void RemoveAllOutfits();
  void SetItemShown(CostumeType kind, int id, bool shown);
  std::vector<SceneObject*> Pieces(CostumeType kind, int id) const;
  int DogId() const;
  bool itemsFound_ = false;
};

}  // namespace kw

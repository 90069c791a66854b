// The wardrobe's stock: per costume kind a catalogue (pieces owned and prices) and a free stock
// (pieces owned that no dog wears), bought with cash or granted, worn by the selected dog, and
// saved in one list file per kind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/wardrobe/CostumeType.h"

namespace kw {

class DogCostume;
class SceneObject;

class DogCostumeManager : public Singleton<DogCostumeManager> {
 public:
  using Action = std::function<void()>;

  std::vector<ShoesDetails> ShoesIDs;  // catalogues, set in the scene
  std::vector<Caps> caps;
  std::vector<shirts> shirt;
  std::vector<Glasses> glasses;
  std::vector<ShoesDetails> allShoesIDs;  // free stocks, copies of the catalogues at creation
  std::vector<Caps> Allcaps;
  std::vector<shirts> Allshirt;
  std::vector<Glasses> Allglasses;

  static void Describe(Type<DogCostumeManager>& type);

  // The operations of each kind, named as the cards and the trail call them.
  void BuyShirt(int id, Action action = nullptr) { Buy(CostumeType::Shirts, id, action); }
  void BuyShoews(int id, Action action = nullptr) { Buy(CostumeType::Shoews, id, action); }
  void BuyGlasses(int id, Action action = nullptr) { Buy(CostumeType::Glasses, id, action); }
  void BuyCap(int id, Action action = nullptr) { Buy(CostumeType::Cap, id, action); }
  void RewardShoews(int id, Action action = nullptr) {
    Grant(CostumeType::Shoews, id, action, true);
  }
  void RewardGlasses(int id, Action action = nullptr) {
    Grant(CostumeType::Glasses, id, action, true);
  }
  // A cap found on a walk: no quest progress, no event.
  void RewardCap(int id, Action action = nullptr) { Grant(CostumeType::Cap, id, action, false); }
  void WearShirt(int id, SceneObject* = nullptr) { Wear(CostumeType::Shirts, id); }
  void WearShoes(int id, SceneObject* = nullptr) { Wear(CostumeType::Shoews, id); }
  void WearGlasses(int id, SceneObject* = nullptr) { Wear(CostumeType::Glasses, id); }
  void Wearcap(int id, SceneObject* = nullptr) { Wear(CostumeType::Cap, id); }
  void RemoveShirt() { TakeOff(CostumeType::Shirts, -1); }
  void RemoveShoews() { TakeOff(CostumeType::Shoews, -1); }
  void RemoveGlasses() { TakeOff(CostumeType::Glasses, -1); }
  void RemoveCap() { TakeOff(CostumeType::Cap, -1); }
  void RemoveShirt(int id) { TakeOff(CostumeType::Shirts, id); }
  void RemoveShoews(int id) { TakeOff(CostumeType::Shoews, id); }
  void RemoveGlasses(int id) { TakeOff(CostumeType::Glasses, id); }
  void RemoveCap(int id) { TakeOff(CostumeType::Cap, id); }
  int ShirtsPlayerHave(int id) const { return FreeCount(CostumeType::Shirts, id); }
  int shoewPlayerHave(int id) const { return FreeCount(CostumeType::Shoews, id); }
  int GlassesPlayerHave(int id) const { return FreeCount(CostumeType::Glasses, id); }
  int CapPlayerHave(int id) const { return FreeCount(CostumeType::Cap, id); }
  int ShirtPrice(int id) const { return PriceOrNone(CostumeType::Shirts, id); }
  int ShoesPrice(int id) const { return PriceOrNone(CostumeType::Shoews, id); }
  int glassesPrice(int id) const { return PriceOrNone(CostumeType::Glasses, id); }
  int CapPrice(int id) const { return PriceOrNone(CostumeType::Cap, id); }
  int GetRewardShirtPrice(int id) const { return Price(CostumeType::Shirts, id); }
  int GetRewardShoewPrice(int id) const { return Price(CostumeType::Shoews, id); }
  int GetRewardglassesPrice(int id) const { return Price(CostumeType::Glasses, id); }
  int GetRewardcapsPrice(int id) const { return Price(CostumeType::Cap, id); }
  void SetShirtPrice(int id, int price) { SetPrice(CostumeType::Shirts, id, price); }
  void SetShoewPrice(int id, int price) { SetPrice(CostumeType::Shoews, id, price); }
  void SetglassesPrice(int id, int price) { SetPrice(CostumeType::Glasses, id, price); }
  void SetcapsPrice(int id, int price) { SetPrice(CostumeType::Cap, id, price); }
  bool isShirtBuyAble(int id) const { return OfferedForAd(CostumeType::Shirts, id); }
  bool isShoewBuyAble(int id) const { return OfferedForAd(CostumeType::Shoews, id); }
  bool isglassesBuyAble(int id) const { return OfferedForAd(CostumeType::Glasses, id); }
  bool iscapsBuyAble(int id) const { return OfferedForAd(CostumeType::Cap, id); }

  // The one implementation behind the named operations.
  void Buy(CostumeType kind, int id, const Action& action);
  void Grant(CostumeType kind, int id, const Action& action, bool countsForQuest);
  void Wear(CostumeType kind, int id);
  void TakeOff(CostumeType kind, int unlessId);
  int FreeCount(CostumeType kind, int id) const;
  int PriceOrNone(CostumeType kind, int id) const;  // -1 when there is no such item
  int Price(CostumeType kind, int id) const;
  void SetPrice(CostumeType kind, int id, int price);
  bool OfferedForAd(CostumeType kind, int id) const;

  std::vector<CostumeEntry>& Catalogue(CostumeType kind);
  const std::vector<CostumeEntry>& Catalogue(CostumeType kind) const;
  std::vector<CostumeEntry>& FreeStock(CostumeType kind);
  // The free-stock entry of `id`, or null when the kind has none.
  CostumeEntry* FreeEntry(CostumeType kind, int id);
  static const char* FileName(CostumeType kind);

 private:
  void Awake() override;
  void Load(CostumeType kind);
  void Save(CostumeType kind) const;
  CostumeEntry* CatalogueEntry(CostumeType kind, int id);
  static DogCostume* SelectedOutfit();
};

}  // namespace kw

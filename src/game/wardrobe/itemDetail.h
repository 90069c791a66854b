// An item card of the wardrobe's panels: the parts that the trail's found rewards use to grant a
// bowl, a toy or a cap.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class itemDetail : public Component {
 public:
  int Costumeid = -1;  // the item's id on its panel

  static void Describe(Type<itemDetail>& type);

  // The card's price, kept on its food-card component; 0 without one.
  int GetPrice() const;
  void SetPrice(int price);
  // A found cap: one more owned, free to wear. The wardrobe's stock keeps the counts; until it
  // stands in the scene a found cap is only announced.
  void RewardCap(int id);
  // A bowl or toy is owned from now on ("BowlId" + id).
  void BuyBowl(int id);
  // During fetch the toy with this number becomes the one thrown, and the toy picker closes.
  void EquipBowl(int id);
  // Bowl 0 and toy 4 are owned from the first launch; others once found.
  static bool Owned(int id);

 private:
  void OnEnable() override;
};

}  // namespace kw

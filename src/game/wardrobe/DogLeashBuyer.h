// The leash tab of the shop: a fixed set of leashes, each bought once and then put in use; the one
// in use colours the walk's leash, shows its model in the shop and reads "Using".
#pragma once

#include <string>
#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "game/core/Singleton.h"

namespace kw {

class Button;
class Label;

struct DogLeash {
  std::string leashName;
  int price = 0;
  bool isPurchased = false;
  bool isEquipped = false;
  Ref<Button> actionButton;
  Ref<SceneObject> _COINiCON;
  Ref<Label> leashNameField;
  Ref<Label> priceText;
  Ref<SceneObject> lesh3dModle;  // only its drawing is switched
  Color _leashColor;             // the leash's colour material
  Color _leashRope;              // the walk's rope

  static void Describe(Type<DogLeash>& type);
};

struct DogLeashData {
  std::string leashName;
  bool isPurchased = false;
  bool isEquipped = false;

  static void Describe(Type<DogLeashData>& type) {
    type.Field("leashName", &DogLeashData::leashName)
        .Field("isPurchased", &DogLeashData::isPurchased)
        .Field("isEquipped", &DogLeashData::isEquipped);
  }
};

class DogLeashBuyer : public Component {
 public:
  Ref<SceneObject> _ColorMat;     // what is drawn in the leash's colour (with its children)
  Ref<SceneObject> RopeRenderer;  // the walk's rope
  std::vector<DogLeash> dogLeashes;
  SpritePtr greenSprite;          // a leash for sale
  SpritePtr blueSprite;           // an owned leash
  int currentEquippedLeash = -1;  // place in `dogLeashes`, -1 for none
  int playerCoins = 0;
  std::vector<DogLeashData> savedLeashData;
  std::string leashDataFile = "leashData";

  static void Describe(Type<DogLeashBuyer>& type);

  // What a tap on leash `index`'s button does.
  void LeashAction(int index);

 private:
  void Start() override;
  void Buy(DogLeash& leash);
  void PutInUse(int index);
  void TakeOutOfUse(DogLeash& leash);
  void BecomeCurrent(int index);
  void UpdateButton(DogLeash& leash);
  void Save();
  static void SetModelShown(DogLeash& leash, bool shown);
};

}  // namespace kw

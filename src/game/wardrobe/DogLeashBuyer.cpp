// The leash tab of the shop: buying, putting in use, the walk's leash colour and "leashData".
#include "game/wardrobe/DogLeashBuyer.h"

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/storage/FileHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "game/core/CurrencyManager.h"
#include "game/core/UIManager.h"

namespace kw {

namespace {

// Runs the leash tab from two flags per leash, bought and in use, which decide the button's look
// and what a tap does. Start merges the saved flags into the scene's leashes and connects the
// buttons; each tap then goes through LeashAction, which buys, puts in use or takes out of use.
// BecomeCurrent applies the effects of being in use: the shop model, the locked button and the
// colours. Every change of a flag by a tap is followed by a save of the whole list.
void Tint(const Ref<SceneObject>& object, const Color& colour) {
  if (!object) return;
  for (Drawable* drawable : object->GetAllInChildren<Drawable>(true)) {
    for (const MaterialPtr& material : drawable->materials) {
      if (material) material->SetColor("_Color", colour.ToVec4());
    }
  }
}

}  // namespace

void DogLeash::Describe(Type<DogLeash>& type) {
  type.Field("leashName", &DogLeash::leashName)
      .Field("price", &DogLeash::price)
      .Field("isPurchased", &DogLeash::isPurchased)
      .Field("isEquipped", &DogLeash::isEquipped)
      .Field("actionButton", &DogLeash::actionButton)
      .Field("_COINiCON", &DogLeash::_COINiCON)
      .Field("leashNameField", &DogLeash::leashNameField)
      .Field("priceText", &DogLeash::priceText)
      .Field("lesh3dModle", &DogLeash::lesh3dModle)
      .Field("_leashColor", &DogLeash::_leashColor)
      .Field("_leashRope", &DogLeash::_leashRope);
}

void DogLeashBuyer::Describe(Type<DogLeashBuyer>& type) {
  type.Field("_ColorMat", &DogLeashBuyer::_ColorMat)
      .Field("RopeRenderer", &DogLeashBuyer::RopeRenderer)
      .Field("dogLeashes", &DogLeashBuyer::dogLeashes)
      .Field("greenSprite", &DogLeashBuyer::greenSprite)
      .Field("blueSprite", &DogLeashBuyer::blueSprite)
      .Field("currentEquippedLeash", &DogLeashBuyer::currentEquippedLeash)
      .Field("playerCoins", &DogLeashBuyer::playerCoins)
      .Field("savedLeashData", &DogLeashBuyer::savedLeashData)
      .Field("leashDataFile", &DogLeashBuyer::leashDataFile)
      .Method("LeashAction", &DogLeashBuyer::LeashAction);
}

// Switches the drawables and not the object itself, so the model's active state stays as it was.
void DogLeashBuyer::SetModelShown(DogLeash& leash, bool shown) {
  if (!leash.lesh3dModle) return;
  for (Drawable* drawing : leash.lesh3dModle->GetAllInChildren<Drawable>(true)) {
    drawing->SetEnabled(shown);
  }
}

void DogLeashBuyer::Start() {
  savedLeashData = FileHandler::ReadListFromJSON<DogLeashData>(leashDataFile);
  for (int i = 0; i < static_cast<int>(dogLeashes.size()); ++i) {
    DogLeash& leash = dogLeashes[i];
    // An empty list means nothing has been saved, so the flags set in the scene stand.
    if (!savedLeashData.empty()) {
      const DogLeashData* saved = nullptr;
      for (const DogLeashData& record : savedLeashData) {
        // Matches by name, so the leashes can be reordered without mixing up their records. With
        // two records of one name the later one wins. A leash without a record keeps its scene
        // flags.
        if (record.leashName == leash.leashName) saved = &record;
      }
      if (saved) {
        leash.isPurchased = saved->isPurchased;
        leash.isEquipped = saved->isEquipped;
        if (leash.isEquipped) {
          BecomeCurrent(i);
        } else {
          SetModelShown(leash, false);
        }
      }
    } else {
      SetModelShown(leash, false);
      if (leash.isPurchased && leash.isEquipped) BecomeCurrent(i);
    }
    if (leash.leashNameField) leash.leashNameField->text = leash.leashName;
    // Must follow the merge above, since the button's text and sprite are read from the flags.
    UpdateButton(leash);
    if (leash.actionButton) {
      // Captures the index by value, because the loop variable is gone by the time of a tap.
      leash.actionButton->onClick.AddListener(*this, [this, i] { LeashAction(i); });
    }
  }
}

// Expects a valid index and leaves isEquipped and the file to the caller, so Start can use it to
// restore a leash without saving.
void DogLeashBuyer::BecomeCurrent(int index) {
  DogLeash& leash = dogLeashes[index];
  currentEquippedLeash = index;
  if (leash.actionButton) leash.actionButton->interactable = false;
  SetModelShown(leash, true);
  Tint(RopeRenderer, leash._leashRope);
  Tint(_ColorMat, leash._leashColor);
}

void DogLeashBuyer::UpdateButton(DogLeash& leash) {
  // The picture is looked up on the button's own object; a leash without a button or picture still
  // gets its text.
  UiImage* image = leash.actionButton ? leash.actionButton->Object().Get<UiImage>() : nullptr;
  if (leash.isPurchased) {
    if (image) image->sprite = blueSprite;
    if (leash.priceText) leash.priceText->text = leash.isEquipped ? "Using" : "Use";
    if (leash._COINiCON) leash._COINiCON->Hide();
  } else {
    if (image) image->sprite = greenSprite;
    if (leash.priceText) leash.priceText->text = std::to_string(leash.price);
  }
}

// One tap does one step: the first on a leash for sale only buys it, and a second puts it in use.
void DogLeashBuyer::LeashAction(int index) {
  if (index < 0 || index >= static_cast<int>(dogLeashes.size())) return;
  DogLeash& leash = dogLeashes[index];
  if (!leash.isPurchased) {
    Buy(leash);
  } else if (leash.isEquipped) {
    TakeOutOfUse(leash);
  } else {
    PutInUse(index);
  }
}

void DogLeashBuyer::Buy(DogLeash& leash) {
  // Cash equal to the price is enough: 100 buys a leash priced 100, while 99 opens the out-of-cash
  // panel and changes nothing.
  if (CurrencyManager::currentCash < leash.price) {
    if (UIManager* ui = UIManager::Instance(); ui && ui->OutOfCash) ui->OutOfCash->Show();
    Log("Not enough coins to buy this leash.");
    return;
  }
  if (CurrencyManager* cash = CurrencyManager::Instance()) cash->SubtractCash(leash.price);
  leash.isPurchased = true;
  UpdateButton(leash);
  if (leash._COINiCON) leash._COINiCON->Hide();
  Save();
  Log(leash.leashName + " has been purchased!");
}

void DogLeashBuyer::PutInUse(int index) {
  if (currentEquippedLeash >= 0 && currentEquippedLeash < static_cast<int>(dogLeashes.size())) {
    // The old leash goes first, so two are never marked by this call. Going from 0 to 2 unlocks
    // button 0 and hides its model before leash 2 is marked and shown.
    TakeOutOfUse(dogLeashes[currentEquippedLeash]);
  }
  DogLeash& leash = dogLeashes[index];
  leash.isEquipped = true;
  BecomeCurrent(index);
  // Comes after isEquipped is set, so that the text reads "Using" and not "Use".
  UpdateButton(leash);
  Save();
  Log(leash.leashName + " equipped.");
}

// The walk's colours are left as they are; the next BecomeCurrent replaces them.
void DogLeashBuyer::TakeOutOfUse(DogLeash& leash) {
  leash.isEquipped = false;
  if (leash.actionButton) leash.actionButton->interactable = true;
  SetModelShown(leash, false);
  UpdateButton(leash);
  Save();
  Log(leash.leashName + " unequipped.");
}

void DogLeashBuyer::Save() {
  // Rebuilt from scratch, so saved records of leashes that are not in the list are dropped.
  savedLeashData.clear();
  for (const DogLeash& leash : dogLeashes) {
    // Filled by position: the order must match the fields of DogLeashData, and swapping the two
    // flags would still compile.
    savedLeashData.push_back({leash.leashName, leash.isPurchased, leash.isEquipped});
  }
  FileHandler::SaveToJSON(savedLeashData, leashDataFile);
}

}  // namespace kw

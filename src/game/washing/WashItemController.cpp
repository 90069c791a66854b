// The bath's tool cards: buying with cash or an ad, using, and the panel's saved state.
#include "game/washing/WashItemController.h"

#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "game/core/CurrencyManager.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/tutorial/TutorialManager.h"
#include "game/washing/WashingHandController.h"

namespace kw {

namespace {

// How long a card waits, after it is switched on, before CheckIsHave1 redraws it.
constexpr float kLookDelay = 0.3f;

// An unset reference is skipped, so a card or panel may leave out any of its optional pieces
// without every caller testing for them.
void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Gives null both for an unset object and when Get finds no button, so callers test the result
// before touching onClick.
Button* ButtonOf(const Ref<SceneObject>& object) {
  return object ? object->Get<Button>() : nullptr;
}

// The caller appends the card's productId, so soap card 2 sends "T_Cleaning_SelectSoap2". Comb
// takes the default branch; SelectItem never asks for none, as it tests the type first.
const char* SelectEvent(WasherType type) {
  switch (type) {
    case WasherType::soap:
      return "T_Cleaning_SelectSoap";
    case WasherType::water:
      return "T_Cleaning_SelectShower";
    case WasherType::dryer:
      return "T_Cleaning_SelectDryer";
    default:
      return "T_Cleaning_SelectComb";
  }
}

// Sent by EquipProduct as it stands, with no product number added. Comb takes the default branch
// here too.
const char* StartEvent(WasherType type) {
  switch (type) {
    case WasherType::soap:
      return "T_Cleaning_SoapStarted";
    case WasherType::water:
      return "T_Cleaning_ShowerStarted";
    case WasherType::dryer:
      return "T_Cleaning_dryerStarted";
    default:
      return "T_Cleaning_CombStarted";
  }
}

void Send(const std::string& name) {
  if (GameManager* hub = GameManager::Instance()) hub->SendEvent(name);
}

}  // namespace

// Forgetting the highlighted object makes the first tap after the panel opens count as a new
// choice; otherwise SelectItem would return early for the card chosen last time. Lastbtn is kept,
// and SelectItem allows for that.
void WashItemController::OnEnable() {
  ReadData();
  lastSelectedShirt = {};
}

// Records are matched to cards by position, not by productId, so reordering cleaningItems hands
// saved purchases to other cards. The shorter list sets the limit: with 3 records and 5 cards, the
// last 2 cards keep the flags they have.
void WashItemController::ReadData() {
  const auto saved = FileHandler::ReadListFromJSON<Data_Saver>(FileName);
  const size_t n = std::min(saved.size(), cleaningItems.size());
  for (size_t i = 0; i < n; ++i) {
    if (!cleaningItems[i]) continue;
    cleaningItems[i]->isPurchased = saved[i].ispurchased;
    cleaningItems[i]->isSelected = saved[i].isSelected;
  }
}

// A missing card still writes a blank record, which keeps the later records at the same index as
// their cards when ReadData pairs them again.
void WashItemController::WriteData() {
  std::vector<Data_Saver> records;
  for (const auto& card : cleaningItems) {
    records.push_back(card ? Data_Saver{card->isPurchased, card->isSelected} : Data_Saver{});
  }
  FileHandler::SaveToJSON(records, FileName);
}

void WashItemController::Describe(Type<WashItemController>& type) {
  type.Field("cleaningItems", &WashItemController::cleaningItems)
      .Field("type", &WashItemController::type)
      .Field("BuyBtn", &WashItemController::BuyBtn)
      .Field("UsebTN", &WashItemController::UsebTN)
      .Field("rv_Btn", &WashItemController::rv_Btn)
      .Field("noProductbG", &WashItemController::noProductbG)
      .Field("SelectedBg", &WashItemController::SelectedBg)
      .Field("FileName", &WashItemController::FileName)
      .Method("ReadData", &WashItemController::ReadData)
      .Method("WriteData", &WashItemController::WriteData);
}

// Climbs from the card's parent and stops at the nearest ancestor with a controller, so a card
// must sit somewhere beneath its panel. The search runs again on each call; it returns null when
// no ancestor has one, and then _washItemController keeps its earlier value.
WashItemController* cleaningItemPorperties::Controller() {
  for (SceneObject* o = Object().Parent(); o; o = o->Parent()) {
    if (auto* controller = o->Get<WashItemController>()) {
      _washItemController = *controller;
      return controller;
    }
  }
  return nullptr;
}

// The card starts unselected each time it is switched on. The delayed redraw uses whatever the
// flags hold when it runs, not their values now.
void cleaningItemPorperties::OnEnable() {
  isSelected = false;
  CallLater(&cleaningItemPorperties::CheckIsHave1, kLookDelay);
}

// Draws the card without waiting for the delayed redraw. The price tag is set separately because
// CheckIsHave1 returns early without a controller or for type none. The price label is written
// only here, so a later change to itemPrice does not reach it.
void cleaningItemPorperties::Start() {
  CheckIsHave1();
  SetShown(PriceBtn, !isPurchased);
  if (PriceText) PriceText->text = std::to_string(itemPrice);
}

// Turns the two flags into a look. An unowned card shows noProductImage and its price; an owned
// one shows productHaveNotSelected, with SelectedObject added when it is also selected. isSelected
// alone never shows the highlight.
void cleaningItemPorperties::CheckIsHave1() {
  WashItemController* controller = Controller();
  if (!controller || controller->type == WasherType::none) return;
  SetShown(noProductImage, !isPurchased);
  SetShown(productHaveNotSelected, isPurchased);
  SetShown(SelectedObject, isPurchased && isSelected);
  SetShown(PriceBtn, !isPurchased);
}

// Makes this card the panel's current one: it hides the shared buttons, takes them over, resets
// the card chosen before, then offers either Buy (perhaps with an ad) or Use.
void cleaningItemPorperties::SelectItem() {
  WashItemController* controller = Controller();
  if (!controller) return;
  // A repeated tap on the highlighted card leaves the buttons and listeners as they are. A card
  // with no SelectedObject skips this test and is set up again on each tap.
  if (SelectedObject && controller->lastSelectedShirt.TryGet() == SelectedObject.TryGet()) return;
  SetShown(controller->BuyBtn, false);
  SetShown(controller->rv_Btn, false);
  SetShown(controller->UsebTN, false);
  Button* buy = ButtonOf(controller->BuyBtn);
  Button* use = ButtonOf(controller->UsebTN);
  // The panel's cards share one Buy and one Use button. Without this clearing, tapping card A and
  // then card B would leave both listening, and one press of Buy would charge for both.
  if (buy) buy->onClick.RemoveAllListeners();
  if (use) use->onClick.RemoveAllListeners();
  if (use) use->onClick.AddListener(*this, [this] { CheckIsHave1(); });
  if (buy) buy->onClick.AddListener(*this, [this] { CheckIsHave1(); });
  if (controller->type != WasherType::none) {
    // The old highlight must be hidden before the reference is replaced, since this is the only
    // place that still points to it. After OnEnable it is empty and nothing is hidden.
    SetShown(controller->lastSelectedShirt, false);
    controller->lastSelectedShirt = SelectedObject;
    Send(SelectEvent(controller->type) + std::to_string(productId));
    // Swaps the picture behind the price and resizes the image to fit the new sprite. A card
    // without a price tag, or a panel without that sprite, keeps its present look.
    auto setTag = [](cleaningItemPorperties& card, const SpritePtr& sprite) {
      if (!card.PriceBtn) return;
      if (auto* image = card.PriceBtn->Get<UiImage>(); image && sprite) {
        image->sprite = sprite;
        image->SetNativeSize();
      }
    };
    setTag(*this, controller->SelectedBg);
    // Lastbtn outlives a closing of the panel while lastSelectedShirt does not, so the same card
    // can arrive here twice in a row. The test for this stops it from deselecting itself.
    if (controller->Lastbtn && controller->Lastbtn.TryGet() != this) {
      cleaningItemPorperties& last = *controller->Lastbtn;
      setTag(last, controller->noProductbG);
      // The flag is cleared before the redraw because CheckIsHave1 reads it to decide whether the
      // highlight stays.
      last.isSelected = false;
      last.CheckIsHave1();
    }
    controller->Lastbtn = *this;
    if (controller->type == WasherType::soap) {
      SetShown(noProductImage, false);
      SetShown(productHaveNotSelected, false);
    }
    if (!isPurchased) {
      SetShown(PriceBtn, true);
      SetShown(controller->BuyBtn, true);
      GameManager* hub = GameManager::Instance();
      TutorialManager* tutorial = TutorialManager::Instance();
      // The ad is offered only after the tutorial and only when RvGold covers the price: at a
      // price of 100, an RvGold of 100 offers it and 99 does not.
      const bool adOffer = hub && hub->RvGold >= itemPrice && tutorial && tutorial->isTutorialEnd;
      SetShown(controller->rv_Btn, adOffer);
      if (Button* rv = ButtonOf(controller->rv_Btn); rv && adOffer) {
        rv->onClick.RemoveAllListeners();
        rv->onClick.AddListener(*this, [this] { CleaningItemAD(); });
      }
      selectedItemId = productId;
      // BuyClick ignores its argument; the card to be bought is the one captured in the listener.
      if (buy) buy->onClick.AddListener(*this, [this] { BuyClick(productId); });
    } else {
      isSelected = true;
      SetShown(PriceBtn, false);
      SetShown(controller->UsebTN, true);
      if (use) use->onClick.AddListener(*this, [this] { EquipProduct(); });
    }
  }
  // Also highlights an unowned card, to mark what Buy refers to. CheckIsHave1 would hide it again,
  // as it asks for ownership.
  SetShown(SelectedObject, true);
}

// The one path to ownership, for cash and for the ad reward alike. It charges, marks the card
// owned, saves, switches the panel from Buy to Use and puts the tool in the hand.
void cleaningItemPorperties::BuyClick(int) {
  WashItemController* controller = Controller();
  CurrencyManager* cash = CurrencyManager::Instance();
  // Exactly enough cash passes: 100 buys an item at 100, while 99 shows the out-of-cash popup and
  // changes neither the card nor the balance.
  if (CurrencyManager::currentCash < itemPrice) {
    if (UIManager* ui = UIManager::Instance(); ui && ui->OutOfCash) ui->OutOfCash->Show();
    return;
  }
  if (cash) cash->SubtractCash(itemPrice);
  isPurchased = true;
  SetShown(PriceBtn, false);
  // Must follow the change to isPurchased, since WriteData copies the flags as they are at this
  // moment.
  if (controller) controller->WriteData();
  SetShown(productHaveNotSelected, true);
  SetShown(SelectedObject, true);
  if (controller) {
    controller->lastSelectedShirt = SelectedObject;
    SetShown(controller->BuyBtn, false);
    SetShown(controller->rv_Btn, false);
    SetShown(controller->UsebTN, true);
  }
  EquipProduct();
}

void cleaningItemPorperties::CleaningItemAD() {
  if (AdsRespnseHandle* ads = AdsRespnseHandle::Instance()) {
    // The reward comes frames later: the card may be gone by then, with its panel or the scene.
    Ref<cleaningItemPorperties> card = *this;
    ads->ShowRewardedAd([card] {
      if (card) card->CleaningItemRv();
    });
  }
}

// Reuses BuyClick for the reward by setting the price to 0 while it runs: a balance of 30 is not
// below 0, and 0 is subtracted. The real price is put back straight after, and the label never
// shows the 0 because only Start writes it.
void cleaningItemPorperties::CleaningItemRv() {
  const int price = itemPrice;
  itemPrice = 0;
  BuyClick(productId);
  itemPrice = price;
  if (WashItemController* controller = Controller()) {
    if (Button* rv = ButtonOf(controller->rv_Btn)) rv->onClick.RemoveAllListeners();
  }
}

// Puts this card's tool in the hand, from the Use button or straight after a purchase. The card
// and panel are redrawn first, so they are right even when there is no hand to fill.
void cleaningItemPorperties::EquipProduct() {
  if (!isPurchased) return;
  WashItemController* controller = Controller();
  if (!controller) return;
  SetShown(productHaveNotSelected, true);
  SetShown(SelectedObject, true);
  SetShown(controller->BuyBtn, false);
  SetShown(controller->rv_Btn, false);
  SetShown(controller->UsebTN, true);
  GameManager* hub = GameManager::Instance();
  if (!hub || !hub->_WashingHandController) return;
  WashingHandController& hand = *hub->_WashingHandController;
  hand.washerType = controller->type;
  Send(StartEvent(controller->type));
  // Only soap sets the hub's accuracy; equipping another tool group leaves the number alone.
  if (controller->type == WasherType::soap) {
    hub->cleaningAccuracy = 0.0f;
    hub->cleaningAccuracy = finalAccuracy;
  }
  if (hub->popUp) hub->popUp->Hide();
  // Bounds-checked access to the hand's slots, indexed by WasherType. With four slots, soap (0) to
  // Comb (3) each find one, and none (4) gives null.
  const auto slot = [&](int i) -> WashObject* {
    return i >= 0 && i < static_cast<int>(hand.WashObject.size()) ? &hand.WashObject[i] : nullptr;
  };
  // The old slot is emptied even when the new tool is in the same group. Changing from one soap to
  // another would otherwise leave both models in the scene.
  if (WashObject* previous = slot(hand.last)) {
    SetShown(previous->washer, false);
    if (previous->RunTimeModle) Destroy(*previous->RunTimeModle);
    previous->RunTimeModle = {};
  }
  hand.last = static_cast<int>(controller->type);
  if (WashObject* current = slot(hand.last)) {
    // The path is built from the card's own name: "Shower1" loads "CleaningObjects/Shower1".
    auto model = Resources::Load("CleaningObjects/" + Modle3dPath);
    if (model && current->instentialtePoint) {
      SceneObject& point = *current->instentialtePoint;
      // The copy becomes a sibling of the marker, not its child, so taking over the marker's local
      // scale gives the same size under the same parent.
      SceneObject& copy = Instantiate(*model, point.Parent());
      copy.transform.SetPosition(point.transform.Position());
      copy.transform.SetRotation(point.transform.Rotation());
      copy.transform.localScale = point.transform.localScale;
      current->RunTimeModle = copy;
      copy.name = Modle3dPath;
    }
    // The slot's tool object is shown even if no model was loaded or there is no marker to place
    // it at.
    SetShown(current->washer, true);
  }
}

void cleaningItemPorperties::Describe(Type<cleaningItemPorperties>& type) {
  type.Field("finalAccuracy", &cleaningItemPorperties::finalAccuracy)
      .Field("isPurchased", &cleaningItemPorperties::isPurchased)
      .Field("productId", &cleaningItemPorperties::productId)
      .Field("PriceText", &cleaningItemPorperties::PriceText)
      .Field("noProductImage", &cleaningItemPorperties::noProductImage)
      .Field("productHaveNotSelected", &cleaningItemPorperties::productHaveNotSelected)
      .Field("SelectedObject", &cleaningItemPorperties::SelectedObject)
      .Field("PriceBtn", &cleaningItemPorperties::PriceBtn)
      .Field("itemPrice", &cleaningItemPorperties::itemPrice)
      .Field("Modle3dPath", &cleaningItemPorperties::Modle3dPath)
      .Field("isSelected", &cleaningItemPorperties::isSelected)
      .Method("SelectItem", &cleaningItemPorperties::SelectItem)
      .Method("CleaningItemAD", &cleaningItemPorperties::CleaningItemAD)
      .Method("displayObject", &cleaningItemPorperties::displayObject)
      .Method("CheckIsHave1", &cleaningItemPorperties::CheckIsHave1);
}

}  // namespace kw

// The wardrobe's panels and item cards: markers, selection, Buy, Use and the rewarded grant, and
// the bowls and toys that are picked rather than worn.
#include "game/wardrobe/CostumeManager.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DrawCurve.h"
#include "game/dogs/FoodItem.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/tutorial/TutorialManager.h"
#include "game/wardrobe/DogCostume.h"
#include "game/wardrobe/DogCostumeManager.h"

namespace kw {

namespace {

// Drives a wardrobe panel from showing its cards to buying and equipping what they offer. The
// panel holds the shared state: the selected frame, the last card, the selected id and the Buy,
// Use and ad buttons. A card that is picked writes itself into that state and rewires those
// buttons to its own item. Costumes are judged by the stock's free count and by what the selected
// dog wears, bowls and toys by a saved preference. Markers are redrawn from those sources by
// CheckIsHave, so a change of ownership shows only after a refresh.
void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(const Ref<Button>& button, bool shown) {
  if (button) button->Object().SetActive(shown);
}

// Bowls 0 and 4 (the first bowl and the first toy) are owned from the start.
bool AlwaysOwned(int id) { return id == 0 || id == 4; }
// Toy ids follow the bowls: with four models they run from 4 to 7, and id % kToyModels turns them
// into places 0 to 3.
constexpr int kFirstToy = 4;
constexpr int kToyModels = 4;

// Without a tutorial manager the tutorial counts as not over, which keeps the ad button hidden.
bool TutorialOver() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && tutorial->isTutorialEnd;
}

}  // namespace

// ---- the panel ----

void CostumeManager::Describe(Type<CostumeManager>& type) {
  type.Field("lastSelectedShirt", &CostumeManager::lastSelectedShirt)
      .Field("lastBtn", &CostumeManager::lastBtn)
      .Field("BuyBtn", &CostumeManager::BuyBtn)
      .Field("UsebTN", &CostumeManager::UsebTN)
      .Field("RvBtn", &CostumeManager::RvBtn)
      .Field("_costumeType", &CostumeManager::_costumeType)
      .Field("lastSelect", &CostumeManager::lastSelect)
      .Field("selectedCostumId", &CostumeManager::selectedCostumId)
      .Field("noProductbG", &CostumeManager::noProductbG)
      .Field("SelectedBg", &CostumeManager::SelectedBg)
      .Field("Items", &CostumeManager::Items)
      .Field("None", &CostumeManager::None)
      .Method("ResetPlay", &CostumeManager::ResetPlay)
      .Method("CheckList", &CostumeManager::CheckList)
      .Method("IsDogEquiped", &CostumeManager::IsDogEquiped)
      .Method("CostumOnAD", &CostumeManager::CostumOnAD)
      .Method("CostumReward", &CostumeManager::CostumReward)
      .Method("BowlFound", &CostumeManager::BowlFound)
      .Method("intialize", &CostumeManager::intialize);
}

// Clearing the listeners first leaves one ad request per press; otherwise each showing of the
// panel would add another.
void CostumeManager::OnEnable() {
  if (RvBtn) {
    RvBtn->onClick.RemoveAllListeners();
    RvBtn->onClick.AddListener(*this, [this] { CostumOnAD(); });
  }
  CallLater(&CostumeManager::intialize, kRefreshDelay);
}

// The order matters. Clearing the selection lets CheckList draw the cards as unselected, and
// IsDogEquiped then marks the worn one on top. Run the other way round, CheckList would overwrite
// the mark of a worn item that has no free piece left.
void CostumeManager::intialize() {
  lastSelectedShirt = {};
  CheckList();
  IsDogEquiped();
}

void CostumeManager::CheckList() {
  for (const Ref<itemDetail>& card : Items) {
    if (card) card->CheckIsHave();
  }
}

// A bowl panel and a dog without a DogCostume also give -1, so callers need a single test for
// "nothing worn".
int CostumeManager::WornBySelectedDog() const {
  GameManager* hub = GameManager::Instance();
  if (!IsCostumeKind() || !hub || !hub->SelectedDog) return -1;
  const DogCostume* outfit = hub->SelectedDog->Object().Get<DogCostume>();
  return outfit ? outfit->Worn(_costumeType) : -1;
}

// Makes the worn item the current selection, or the None card when there is nothing to mark. Bowls
// have no worn state and are left alone.
void CostumeManager::IsDogEquiped() {
  if (!IsCostumeKind()) return;
  const int worn = WornBySelectedDog();
  // The worn id is used directly as a place in Items. With five cards, worn id 2 takes the third
  // card, while id 7 finds none and falls through to the None card.
  itemDetail* card =
      worn >= 0 && worn < static_cast<int>(Items.size()) ? Items[worn].TryGet() : nullptr;
  FoodItem* cardItem = card ? card->Object().Get<FoodItem>() : nullptr;
  if (cardItem) {
    SetShown(cardItem->noProductImage, false);
    SetShown(cardItem->productHaveNotSelected, false);
    SetShown(cardItem->SelectedObject, true);
    lastSelectedShirt = cardItem->SelectedObject;
    lastBtn = *cardItem;
    if (None) {
      SetShown(None->productHaveNotSelected, true);
      SetShown(None->SelectedObject, false);
    }
    return;
  }
  if (!None) return;
  SetShown(None->productHaveNotSelected, false);
  SetShown(None->SelectedObject, true);
  // The None card is remembered like any other card, so that LeavePrevious can unmark it on the
  // next selection.
  lastBtn = None;
  lastSelectedShirt = None->SelectedObject;
}

// Bowls and toys have no price and give 0, which lets their cards pass the check in Create. The -1
// given when there is no stock is the value that stops a card there.
int CostumeManager::GetCostumePrice(int costumeId) const {
  if (!IsCostumeKind()) return 0;
  DogCostumeManager* stock = DogCostumeManager::Instance();
  return stock ? stock->PriceOrNone(_costumeType, costumeId) : -1;
}

void CostumeManager::CostumOnAD() {
  if (AdsRespnseHandle* ads = AdsRespnseHandle::Instance()) {
    // The ad ends later, when the panel may be gone, so the callback holds a Ref and tests it
    // instead of using a bare pointer.
    ads->ShowRewardedAd([panel = Ref<CostumeManager>(*this)] {
      if (panel) panel->CostumReward();
    });
  }
}

// The purchase wired by the last selection, made at no cost.
void CostumeManager::CostumReward() {
  DogCostumeManager* stock = DogCostumeManager::Instance();
  if (!IsCostumeKind() || !stock || !BuyBtn) return;
  // The real price is kept, because the stock's entry is changed for the length of the click. An
  // item priced 300 reads 0 while the Buy listeners run and 300 again afterwards. This relies on
  // Selectshirt having set selectedCostumId and wired BuyBtn for the same item.
  const int price = stock->Price(_costumeType, selectedCostumId);
  stock->SetPrice(_costumeType, selectedCostumId, 0);
  BuyBtn->onClick.Invoke();
  stock->SetPrice(_costumeType, selectedCostumId, price);
}

int CostumeManager::CheckTheIndexInList(const itemDetail* item) const {
  for (size_t i = 0; i < Items.size(); ++i) {
    if (Items[i].TryGet() == item) return static_cast<int>(i);
  }
  return -1;
}

// Records bowl 0 as owned. Repeated calls write the same value, and the cards show it at their
// next refresh.
void CostumeManager::BowlFound() { Prefs::SetInt(itemDetail::BowlKey(0), 1); }

// ---- the cards ----

void itemDetail::Describe(Type<itemDetail>& type) {
  type.Field("selectedObject", &itemDetail::selectedObject)
      .Field("_Event", &itemDetail::_Event)
      .Field("_costumeManager", &itemDetail::_costumeManager)
      .Field("Costumeid", &itemDetail::Costumeid)
      .Method("CheckIsHave", &itemDetail::CheckIsHave)
      .Method("Selectshirt", &itemDetail::Selectshirt)
      .Method("None", &itemDetail::None)
      .Method("BuyClick", &itemDetail::BuyClick)
      .Method("CheckIsHave1", &itemDetail::CheckIsHave1)
      .Method("BACK", &itemDetail::BACK)
      .Method("SetPrice", &itemDetail::SetPrice)
      .Method("RewardCap", &itemDetail::RewardCap)
      .Method("BuyBowl", &itemDetail::BuyBowl)
      .Method("EquipBowl", &itemDetail::EquipBowl)
      .Method("Delay", &itemDetail::Delay);
}

// Searches from the card's own object up through its parents, and the nearest panel wins. A hit is
// cached; a miss is not, so a card without a panel searches again at each call.
CostumeManager* itemDetail::Panel() {
  if (_costumeManager) return _costumeManager.Get();
  for (SceneObject* o = &Object(); o; o = o->Parent()) {
    if (CostumeManager* panel = o->Get<CostumeManager>()) {
      _costumeManager = *panel;
      return panel;
    }
  }
  return nullptr;
}

FoodItem* itemDetail::Card() const {
  return const_cast<itemDetail*>(this)->Object().Get<FoodItem>();
}

// A card learns its price and takes its click; one past its catalogue stays inert.
void itemDetail::Create() {
  CostumeManager* panel = Panel();
  if (!panel) {
    ShowLock();
    return;
  }
  // CheckIsHave and Selectshirt read the preference directly and not through Owned, so the items
  // that are owned from the start need it written before they are drawn.
  if (!panel->IsCostumeKind() && AlwaysOwned(Costumeid)) Prefs::SetInt(BowlKey(Costumeid), 1);
  if (Costumeid < 0) return;
  const int price = panel->GetCostumePrice(Costumeid);
  // Leaving here means that no click listener is added, so the card cannot be selected.
  if (price == -1) return;
  FoodItem* card = Card();
  if (card) card->itemPrice = price;
  if (Button* button = Object().Get<Button>()) {
    button->onClick.AddListener(*this, [this] { Selectshirt(); });
  }
  CheckIsHave();
}

// Redraws the card from the current ownership and selection. It changes nothing but markers and
// text, so it can be called at any time.
void itemDetail::CheckIsHave() {
  CostumeManager* panel = Panel();
  FoodItem* card = Card();
  if (!panel || !card) return;
  // The first test keeps a card with no frame from matching a panel with no selection, where both
  // references are empty.
  const bool selected = panel->lastSelectedShirt && panel->lastSelectedShirt == selectedObject;
  if (card->PriceText) card->PriceText->text = std::to_string(card->itemPrice);
  if (panel->IsCostumeKind()) {
    DogCostumeManager* stock = DogCostumeManager::Instance();
    if (!stock || panel->GetCostumePrice(Costumeid) < 0) return;
    // Free means a piece that no dog wears. With 0 free, an item on the selected dog is drawn as
    // owned, but one worn only by another dog is drawn as not owned, with its price. With 1 free,
    // the selected card shows its selection marker.
    const bool free = stock->FreeCount(panel->_costumeType, Costumeid) > 0;
    const bool worn = panel->WornBySelectedDog() == Costumeid;
    SetShown(card->noProductImage, !free && !worn);
    SetShown(card->productHaveNotSelected, (free && !selected) || (!free && worn));
    SetShown(card->SelectedObject, free && selected);
    SetShown(card->PriceBtn, !free && !worn && card->itemPrice > 0);
    return;
  }
  const bool owned = Prefs::GetInt(BowlKey(Costumeid)) > 0;
  SetShown(card->noProductImage, !owned);
  SetShown(card->productHaveNotSelected, owned && !selected);
  SetShown(card->SelectedObject, owned && selected);
  // Bowls and toys are not sold from the card: the price stays hidden, and the found-item text
  // stands in while the item is not owned.
  SetShown(card->PriceBtn, false);
  SetShown(card->foundItemText, !owned);
}

// A card of the row is unmarked by redrawing the whole row. The None card may not be among Items,
// where CheckList cannot reach it, so its two markers are set by hand.
void itemDetail::LeavePrevious(CostumeManager& panel) {
  FoodItem* previous = panel.lastBtn.TryGet();
  if (!previous || previous == Card()) return;
  bool isItem = false;
  for (const Ref<itemDetail>& item : panel.Items) {
    if (item && item->Object().Get<FoodItem>() == previous) isItem = true;
  }
  if (isItem) {
    panel.CheckList();
  } else {
    SetShown(previous->productHaveNotSelected, true);
    SetShown(previous->SelectedObject, false);
  }
}

// Moves the panel's selection to this card, then offers one action: Use for a free piece, Buy for
// a costume without one, or nothing if the dog already wears it.
void itemDetail::Selectshirt() {
  CostumeManager* panel = Panel();
  if (!panel) return;
  // Pressing the selected card again changes nothing, so the buttons keep their present wiring.
  if (panel->lastSelectedShirt && panel->lastSelectedShirt == selectedObject) return;
  FoodItem* card = Card();
  panel->CheckList();
  panel->selectedCostumId = Costumeid;
  SetShown(panel->RvBtn, false);
  SetShown(panel->BuyBtn, false);
  SetShown(panel->UsebTN, false);
  // The buttons are shared by the row. Without the removal, a press would also run the action of
  // the card selected before.
  for (Ref<Button>* button : {&panel->BuyBtn, &panel->UsebTN}) {
    if (!*button) continue;
    (*button)->onClick.RemoveAllListeners();
    (*button)->onClick.AddListener(*this, [this] { CheckIsHave1(); });
  }
  LeavePrevious(*panel);
  // The old frame has to be hidden before the next line overwrites the panel's reference to it.
  SetShown(panel->lastSelectedShirt, false);
  panel->lastSelectedShirt = selectedObject;
  if (card) panel->lastBtn = *card;
  const int id = Costumeid;
  if (!panel->IsCostumeKind()) {
    if (card) {
      SetShown(card->noProductImage, false);
      SetShown(card->productHaveNotSelected, false);
    }
    panel->CheckList();
    // Shown after CheckList, which hides the selection marker of an item that is not owned.
    SetShown(selectedObject, true);
    // A bowl or toy that is not owned can be looked at, but gets neither Use nor Buy.
    if (Prefs::GetInt(BowlKey(id)) < 1) return;
    if (card) SetShown(card->PriceBtn, false);
    SetShown(panel->UsebTN, true);
    if (panel->UsebTN) {
      panel->UsebTN->onClick.RemoveAllListeners();
      panel->UsebTN->onClick.AddListener(*this, [this, id] { EquipBowl(id); });
    }
    return;
  }
  // Indexed by the value of CostumeType, so the order must follow the enum. Glasses with id 2 send
  // "T_Fashion_SelectedGlasses2".
  static constexpr const char* kSelected[kCostumeKinds] = {
      "T_Fashion_SelectedShirt", "T_Fashion_SelectedShoew", "T_Fashion_SelectedGlasses",
      "T_Fashion_SelectedCap"};
  const CostumeType kind = panel->_costumeType;
  if (GameManager* hub = GameManager::Instance()) {
    hub->SendEvent(kSelected[static_cast<int>(kind)] + std::to_string(id));
  }
  panel->CheckList();
  SetShown(selectedObject, true);
  if (card) {
    SetShown(card->noProductImage, false);
    SetShown(card->productHaveNotSelected, false);
  }
  DogCostumeManager* stock = DogCostumeManager::Instance();
  if (!stock) return;
  // Owning a free piece comes first: Use is offered even if the dog already wears another piece of
  // the same item.
  if (stock->FreeCount(kind, id) > 0) {
    if (card) SetShown(card->PriceBtn, false);
    SetShown(panel->UsebTN, true);
    if (panel->UsebTN) {
      panel->UsebTN->onClick.RemoveAllListeners();
      panel->UsebTN->onClick.AddListener(*this, [kind, id] {
        if (DogCostumeManager* s = DogCostumeManager::Instance()) s->Wear(kind, id);
      });
    }
    return;
  }
  // No free piece, but the dog wears one: there is nothing to buy or put on, so all the buttons
  // stay hidden.
  if (panel->WornBySelectedDog() == id) return;
  if (card) SetShown(card->PriceBtn, card->itemPrice > 0);
  SetShown(panel->BuyBtn, true);
  SetShown(panel->RvBtn, stock->OfferedForAd(kind, id) && TutorialOver());
  if (panel->BuyBtn) {
    // Added beside the refresh listener from above, not in place of it. The completion callback
    // holds a Ref, since the card may be gone when it runs.
    panel->BuyBtn->onClick.AddListener(*this, [this, kind, id] {
      if (DogCostumeManager* s = DogCostumeManager::Instance()) {
        s->Buy(kind, id, [self = Ref<itemDetail>(*this), id] {
          if (self) self->BuyClick(id);
        });
      }
    });
  }
}

// The refresh waits because this listener is added ahead of the purchase, and an immediate redraw
// could still see the old counts. Cancelling first leaves a single pending refresh after quick
// presses.
void itemDetail::CheckIsHave1() {
  CancelCall(&itemDetail::Delay);
  CallLater(&itemDetail::Delay, kRefreshDelay);
}

void itemDetail::Delay() {
  if (CostumeManager* panel = Panel()) panel->CheckList();
}

// Passed to Buy as its callback, it puts the new item on the dog at once, without a press of Use.
void itemDetail::BuyClick(int Id) {
  CostumeManager* panel = Panel();
  if (!panel) return;
  SetShown(panel->BuyBtn, false);
  SetShown(panel->RvBtn, false);
  SetShown(panel->UsebTN, false);
  if (DogCostumeManager* stock = DogCostumeManager::Instance(); stock && panel->IsCostumeKind()) {
    stock->Wear(panel->_costumeType, Id);
  }
}

// The None card: takes the selected dog's item of the panel's kind off.
void itemDetail::None() {
  CostumeManager* panel = Panel();
  if (!panel) return;
  FoodItem* card = Card();
  SetShown(panel->BuyBtn, false);
  SetShown(panel->RvBtn, false);
  SetShown(panel->UsebTN, false);
  for (Ref<Button>* button : {&panel->BuyBtn, &panel->UsebTN}) {
    if (*button) (*button)->onClick.RemoveAllListeners();
  }
  SetShown(panel->lastSelectedShirt, false);
  LeavePrevious(*panel);
  if (card) {
    panel->lastSelectedShirt = card->SelectedObject;
    SetShown(card->SelectedObject, true);
    SetShown(card->noProductImage, false);
    SetShown(card->productHaveNotSelected, false);
    panel->lastBtn = *card;
  }
  SetShown(panel->UsebTN, true);
  if (!panel->IsCostumeKind() || !panel->UsebTN) return;
  const CostumeType kind = panel->_costumeType;
  // Pressing None only selects; the garment comes off when Use is pressed, and the row is then
  // redrawn from the new counts.
  panel->UsebTN->onClick.AddListener(*this, [kind, panel = Ref<CostumeManager>(*panel)] {
    if (DogCostumeManager* stock = DogCostumeManager::Instance()) stock->TakeOff(kind, -1);
    if (panel) panel->CheckList();
  });
}

// Bowls swap the food corner's bowl; toys swap the toy on the throwing lawn, or, during a game of
// fetch, become the toy that is thrown.
void itemDetail::EquipBowl(int id) {
  GameManager* hub = GameManager::Instance();
  if (!hub || id < 0) return;
  if (hub->miniGameStarted) {
    if (!Owned(id)) return;
    // Toy id 6 becomes place 2 in allToys.
    const int toy = id % kToyModels;
    if (toy < static_cast<int>(hub->allToys.size()) && hub->allToys[toy]) {
      hub->_toy = hub->allToys[toy];
      if (DrawCurve* thrower = DrawCurve::Instance()) {
        // The toy being replaced is hidden before its reference is lost, unless it is the same
        // toy.
        if (thrower->ballPrefab && thrower->ballPrefab != hub->_toy) thrower->ballPrefab->Hide();
        thrower->ballPrefab = hub->_toy;
        thrower->PutToyInHand();
      }
    }
    if (UIManager* ui = UIManager::Instance()) SetShown(ui->ToyPopUp, false);
    return;
  }
  // An id without a model leaves the present bowl or toy in place.
  if (id >= static_cast<int>(hub->bowlModles.size()) || !hub->bowlModles[id]) return;
  if (id >= kFirstToy) {
    // One toy is visible at a time: picking 5 hides 4, 6 and 7. The size check allows a list with
    // fewer models.
    for (int i = kFirstToy;
         i < kFirstToy + kToyModels && i < static_cast<int>(hub->bowlModles.size()); ++i) {
      SetShown(hub->bowlModles[i], i == id);
    }
    return;
  }
  // Hiding before showing also works when the same bowl is picked again, as it ends up visible.
  SetShown(hub->defaultBowl, false);
  hub->defaultBowl = hub->bowlModles[id];
  SetShown(hub->defaultBowl, true);
}

void itemDetail::BACK() {
  EquipBowl(0);
  if (GameManager* hub = GameManager::Instance()) hub->BackToDogDetail();
}

int itemDetail::GetPrice() const {
  const FoodItem* card = Card();
  return card ? card->itemPrice : 0;
}

// Changes the card's copy only. The stock keeps its price, and the text follows at the next
// CheckIsHave.
void itemDetail::SetPrice(int price) {
  if (FoodItem* card = Card()) card->itemPrice = price;
}

// A cap found on a walk: into the stock, and the card shows it owned.
void itemDetail::RewardCap(int id) {
  // The stock is credited first so that the redraw at the end of Create counts the new cap. The
  // listeners are cleared because Create adds the click again.
  if (DogCostumeManager* stock = DogCostumeManager::Instance()) stock->RewardCap(id);
  if (Button* button = Object().Get<Button>()) button->onClick.RemoveAllListeners();
  Create();
}

void itemDetail::BuyBowl(int id) { Prefs::SetInt(BowlKey(id), 1); }

// A card outside the shops (the toy picker of fetch) is locked until its toy is owned.
void itemDetail::ShowLock() {
  const bool owned = Owned(Costumeid);
  if (auto* button = Object().Get<Selectable>()) button->interactable = owned;
  if (SceneObject* lock = Object().Child("Lock")) lock->SetActive(!owned);
}

// Cards in a panel are refreshed by it. A card without one checks its lock at each showing, since
// its toy may have been gained in the meantime.
void itemDetail::OnEnable() {
  if (!_costumeManager && !Panel()) ShowLock();
}

// A negative id, such as the default -1, is never owned. The items owned from the start count even
// before their preference is written.
bool itemDetail::Owned(int id) {
  return id >= 0 && (AlwaysOwned(id) || Prefs::GetInt(BowlKey(id), 0) >= 1);
}

}  // namespace kw

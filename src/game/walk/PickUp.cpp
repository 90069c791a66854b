// Dig spots on the trail and the drumsticks.
#include "game/walk/PickUp.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/core/Collectibles.h"
#include "game/core/CurrencyManager.h"
#include "game/core/GameManager.h"
#include "game/core/ItemFoundDetail.h"
#include "game/core/ReferenceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/tutorial/TutorialManager.h"
#include "game/walk/WalkItems.h"
#include "game/walk/walkBehaviour.h"
#include "game/walk/walkManager.h"
#include "game/wardrobe/CostumeManager.h"

namespace kw {

namespace {

// With no tutorial manager this answers false, so its callers treat a missing tutorial like a
// finished one.
bool TutorialRunning() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && !tutorial->isTutorialEnd;
}

std::string DogName() {
  GameManager* hub = GameManager::Instance();
  return hub && hub->SelectedDog ? hub->SelectedDog->DoguserName : std::string();
}

// The animator held by the dog's behaviour is preferred. The search through the children covers an
// object without DogBehaviour as well as a behaviour whose animator is unset.
void PlayDogState(const Ref<SceneObject>& dog, const char* state) {
  if (!dog) return;
  if (auto* behaviour = dog->Get<DogBehaviour>(); behaviour && behaviour->animator) {
    behaviour->animator->Play(state);
  } else if (auto* animator = dog->GetInChildren<Animator>()) {
    animator->Play(state);
  }
}

// Takes a pointer to member, so the clip is read only after the sound manager is known to exist.
// Callers need no check of their own.
void PlaySound(SoundClip SoundManager::*clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce(sound->*clip);
}

// Bounds-checked lookup: with three cards, indices 0 to 2 are looked up, while -1 and 3 give
// nullptr. An empty slot must also be expected to give null, so callers test the result.
itemDetail* Card(const std::vector<Ref<itemDetail>>& cards, int index) {
  if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
  return cards[static_cast<size_t>(index)].TryGet();
}

// The walk's stray runs the trail too, but only the walked dog digs.
DogBehaviour* DiggingDog(SceneObject& visitor) {
  DogBehaviour* dog = visitor.GetInParent<DogBehaviour>();
  walkManager* walk = walkManager::Instance();
  // Compared by component, so the stray is refused whichever of its colliders made the contact.
  if (dog && walk && walk->dogToRes.TryGet() == dog) return nullptr;
  return dog;
}

// A dog that is off playing fetch is not on the walk: it runs past.
bool Fetching() {
  GameManager* hub = GameManager::Instance();
  return hub && hub->miniGameStarted;
}

}  // namespace

void PickUp::OnTriggerEnter(Collider& other) {
  if (DiggingDog(other.Object())) Begin(other.Object());
}

void PickUp::OnCollisionEnter(Collision& collision) {
  auto* dog = DiggingDog(collision.Object());
  if (!dog) return;
  // Repeats the test in Begin, because the dog must not be pointed at a spot that Begin is about
  // to refuse.
  if (!started_ && !Fetching()) dog->_pickUp = *this;
  Begin(collision.Object());
}

void PickUp::Begin(SceneObject& dog) {
  // A contact during fetch returns before started_ is set, so the same spot can still be dug on a
  // later contact.
  if (started_ || Fetching()) return;
  // Set before the routine starts and never cleared. A trigger and a collision from the same
  // approach therefore start one dig, and the reward is given once.
  started_ = true;
  DogBehaviour* behaviour = dog.GetInParent<DogBehaviour>();
  // Passes on the object that carries DogBehaviour rather than the part that was touched, since
  // Digging looks for the behaviour on that very object. Without a behaviour the touched object
  // stands in.
  StartRoutine(Digging(behaviour ? Ref<SceneObject>(behaviour->Object()) : Ref<SceneObject>(dog)));
}

Routine PickUp::Digging(Ref<SceneObject> dig) {
  WalkTrailSaveData::Claim(Object());
  GameManager* hub = GameManager::Instance();
  // Stays true through the reward and is cleared in Finish, so each reward branch has to come back
  // to Digging for the flag to drop.
  if (hub) hub->digging = true;
  if (VFX) VFX->Hide();
  if (VirtualCAM) VirtualCAM->Show();  // the dig's close-up, until the reward is given
  _dig = dig;
  if (auto* dog = dig ? dig->Get<DogBehaviour>() : nullptr) dog->_pickUp = *this;
  walkBehaviour* walker = walkBehaviour::Instance();
  // Covers the digging alone: it is cleared once the bar's time is up, before any reward is shown.
  if (walker) walker->ischestFound = true;
  if (auto* chest = Object().GetInChildren<ChestBounce>()) chest->StopBounceAndRotate();
  WalkUiManager* ui = WalkUiManager::Instance();
  if (ui && ui->fillBar) ui->fillBar->fillAmount = 0.0f;

  co_await Seconds(kFirstPause);

  if (ui && ui->lockUI) ui->lockUI->Show();
  PlayAnim();
  PlaySound(&SoundManager::rewardBarSound);
  // The tween keeps its own Ref and tests it at each step, so the bar may vanish during the dig
  // without the callback touching a dead object.
  Ref<UiImage> bar = ui ? ui->fillBar : Ref<UiImage>{};
  Tween::Value<float>(
      0.0f, 1.0f, diggingTime,
      [bar](float v) {
        if (bar) bar->fillAmount = v;
      },
      &Object())
      .SetEase(Ease::Linear);
  // The wait runs on its own clock for the same diggingTime as the tween, so the dig ends even
  // when there is no bar. With the default of 5 seconds, the reward starts about 5.5 seconds after
  // contact, counting the first pause.
  const double began = Time::time;
  while (Time::time - began < diggingTime) co_await EndOfFrame();

  if (ui && ui->lockUI) ui->lockUI->Hide();
  PlayDogState(_dig, "idleStand");
  if (walker) walker->ischestFound = false;
  // The screen point is taken once, before the reward's own delay, so the icon starts from where
  // the dog was when the digging ended.
  const Vec3 iconPoint = IconPoint();
  if (DigParticles) DigParticles->Hide();
  // This has to be set before RewardCoins runs, because that routine waits for the flag to be
  // cleared again.
  if (hub) hub->controllerPause = true;

  // The rewards that pause are awaited, so Finish cannot destroy the spot under them. RewardBowl
  // has no pause and is a plain call. A type without a case gives nothing and goes straight to
  // Finish.
  switch (_pickUpType) {
    case PickUpType::Bone:
      co_await RewardBone();
      break;
    case PickUpType::Shirt:
      co_await RewardHat(iconPoint);
      break;
    case PickUpType::bowl:
      RewardBowl(iconPoint);
      break;
    case PickUpType::coins:
      co_await RewardCoins();
      break;
    default:
      break;
  }
  Finish();
}

Routine PickUp::RewardBone() {
  GameManager* hub = GameManager::Instance();
  // The id is used twice, as the index into the toy cards and as the number handed to the card: id
  // 2 takes card 2 and passes it 2. An id outside the list skips the purchase, but the popup still
  // appears.
  if (itemDetail* card = hub ? Card(hub->Alltoys, id) : nullptr) card->BuyBowl(id);
  ReferenceManager* refs = ReferenceManager::Instance();
  Ref<SceneObject> bone = refs ? refs->bONE : Ref<SceneObject>{};
  if (bone && rotating_Object) {
    bone->SetParent(rotating_Object.Get(), false);
    // Position and scale are reset after the change of parent, so the bone sits exactly on the
    // rotating object whatever offset it had before.
    bone->transform.localPosition = Vec3(0.0f);
    bone->transform.localScale = Vec3(1.0f);
    if (auto* trail = bone->Get<TrailRenderer>()) trail->SetEnabled(false);
    rotating_Object->Show();
    bone->Show();
  }
  if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
    popups->ShowFoundItemPopUP(
        "toy icon", DogName() + " found a new toy\n throw it around to play with your dog.", "Play",
        ItemSprite, false,
        [] {
          if (walkManager* walk = walkManager::Instance()) walk->StartPlay1();
        },
        nullptr, std::nullopt, false);
  }
  co_await Seconds(kBoneHandOver);
  // The bone belongs to ReferenceManager and is only borrowed. It is detached before Finish
  // destroys the spot, or it could go down with its temporary parent.
  if (bone) {
    bone->SetParent(nullptr);
    bone->Hide();
  }
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->BoneFound();
}

Routine PickUp::RewardHat(Vec3 iconPoint) {
  co_await Seconds(kRewardDelay);
  GameManager* hub = GameManager::Instance();
  if (itemDetail* card = hub ? Card(hub->shirts, 0) : nullptr) {
    // The price is zero only while RewardCap runs, then put back: a card at 250 goes 250, 0, 250.
    // Leaving out the last step would leave the card free afterwards.
    const int price = card->GetPrice();
    card->SetPrice(0);
    card->RewardCap(id);
    card->SetPrice(price);
  }
  if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
    popups->ShowCostumePopUp("New Item", DogName() + " found a new hat.",
                             TutorialRunning() ? "Try ON" : "CLAIM", ItemSprite, false);
  }
  if (UIManager* ui = UIManager::Instance()) ui->ShowIcon(iconPoint, ItemSprite);
}

void PickUp::RewardBowl(Vec3 iconPoint) {
  GameManager* hub = GameManager::Instance();
  if (hub) hub->SendEvent("SF_11_FoodBowl_Done");
  // Bowls share card 0, and id picks the bowl on it. This differs from toys, where id also picks
  // the card.
  if (itemDetail* card = hub ? Card(hub->allBowl, 0) : nullptr) card->BuyBowl(id);
  if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
    popups->ShowFoundItemPopUP("bOWL Found", "Congrats! you found new food bowl ", "CLAIM",
                               ItemSprite, false, nullptr, nullptr, std::nullopt, true);
  }
  if (UIManager* ui = UIManager::Instance()) ui->ShowIcon(iconPoint, ItemSprite);
}

Routine PickUp::RewardCoins() {
  ReferenceManager* refs = ReferenceManager::Instance();
  Ref<SceneObject> bag = refs ? refs->CoinsBag : Ref<SceneObject>{};
  if (bag) {
    SceneObject& coins = *bag;
    if (rotating_Object) coins.transform.SetPosition(rotating_Object->transform.Position());
    if (Camera* camera = Camera::Main()) {
      const Vec3 to = camera->Object().transform.Position() - coins.transform.Position();
      // Yaw that turns the bag's +z side to the camera, with the height difference ignored. A
      // camera offset of (1, 0, 1) gives atan2(1, 1), which is 45 degrees; an offset straight
      // along +z gives 0.
      const float yaw = glm::degrees(std::atan2(to.x, to.z));
      coins.transform.SetEulerAngles(Vec3(0.0f, yaw, 0.0f));
    }
    coins.Show();
    Tween::Move(coins, coins.transform.Position() + Vec3(0.0f, kBagRise, 0.0f), kBagRiseSeconds);
    // The turn repeats without an end of its own; KillAll further down stops it before the bag is
    // hidden.
    Tween::RotateBy(coins, Vec3(0.0f, 360.0f, 0.0f), kBagTurnSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(kBagTurnDelay)
        .SetLoops(-1);
  }
  co_await Seconds(kRewardDelay);
  GameManager* hub = GameManager::Instance();
  if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
    popups->ShowGoldPopUp("gOLD Found", DogName() + " found a chest full of coins.", "okay",
                          nullptr, true, [] {
                            if (GameManager* h = GameManager::Instance()) h->CoinsCollected();
                          });
  }
  while (hub && hub->controllerPause) co_await NextFrame();
  // Reached once something else has cleared controllerPause. Without a GameManager there is no
  // flag to wait for, and the routine comes here at once.
  if (bag) {
    Tween::KillAll(*bag);
    bag->Hide();
  }
  // The coins are credited after the pause is lifted, not when the popup opens.
  if (CurrencyManager* cash = CurrencyManager::Instance()) cash->AddCash(kCoins);
  if (TutorialRunning()) {
    if (AdsRespnseHandle* ads = AdsRespnseHandle::Instance()) ads->CheckIsAdvertismentAvaliable();
  }
}

void PickUp::Finish() {
  if (VirtualCAM) VirtualCAM->Hide();
  if (GameManager* hub = GameManager::Instance()) hub->digging = false;
  WalkItemManager* items = WalkItemManager::Instance();
  // The index is read before StoreFinished is told about the spot, so it refers to the list as it
  // stood during the dig. -1 means no manager here, and then neither branch on items runs.
  const int index = items ? items->IndexOf(Object()) : -1;
  if (index == 1) items->ShowPickUp();
  if (items) {
    items->StoreFinished(Object());
  } else {
    Prefs::SetInt("PickUpCount", 0);
  }
  if (GameManager* hub = GameManager::Instance()) hub->SendEvent("T_W_Digging_Started");
  // Comes last, because the calls above still use this object.
  Destroy(Object());
}

// Gives the zero vector when there is no main camera or no dog. Otherwise the offset is added in
// screen space, after the projection: a dog at height 300 gives 700, however far away it stands.
Vec3 PickUp::IconPoint() const {
  Camera* camera = Camera::Main();
  if (!camera || !_dig) return Vec3(0.0f);
  return camera->WorldToScreenPoint(_dig->transform.Position()) + Vec3(0.0f, kIconRise, 0.0f);
}

void PickUp::PlayParticles() {
  // digParticles is the list of particle systems, separate from DigParticles, the single object
  // that PlayAnim shows and Digging hides.
  for (const Ref<ParticleSystem>& particles : digParticles) {
    if (particles) particles->Play();
  }
}

void PickUp::StopParticles() {
  for (const Ref<ParticleSystem>& particles : digParticles) {
    if (particles) particles->Stop();
  }
}

// Needs _dig, which Digging sets before its first pause. With no dog the particles and the sound
// still start.
void PickUp::PlayAnim() {
  PlayDogState(_dig, "Dig");
  if (DigParticles) DigParticles->Show();
  PlaySound(&SoundManager::Digging);
}

void PickUp::Play() {
  if (walkManager* walk = walkManager::Instance()) walk->StartPlay1();
}

void PickUp::Describe(Type<PickUp>& type) {
  // started_ is left out of the registered fields; it belongs to the running object and starts as
  // false.
  type.Field("_pickUpType", &PickUp::_pickUpType)
      .Field("id", &PickUp::id)
      .Field("diggingTime", &PickUp::diggingTime)
      .Field("digParticles", &PickUp::digParticles)
      .Field("ItemSprite", &PickUp::ItemSprite)
      .Field("VirtualCAM", &PickUp::VirtualCAM)
      .Field("DigParticles", &PickUp::DigParticles)
      .Field("_dig", &PickUp::_dig)
      .Field("VFX", &PickUp::VFX)
      .Field("rotating_Object", &PickUp::rotating_Object);
  type.Method("PlayParticles", &PickUp::PlayParticles)
      .Method("StopParticles", &PickUp::StopParticles)
      .Method("PlayAnim", &PickUp::PlayAnim)
      .Method("Play", &PickUp::Play);
}

void DogScaleUp::OnTriggerEnter(Collider& other) {
  SceneObject& stick = other.Object();
  // Feed hides the stick, so the Shown test is what makes a second contact with it count for
  // nothing.
  if (!stick.CompareTag("DumStick") || !stick.Shown()) return;
  WalkTrailSaveData::Claim(stick);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce(sound->durmStickSound);
  Feed(stick);
}

void DogScaleUp::OnCollisionEnter(Collision& collision) {
  SceneObject& stick = collision.Object();
  // The same test keeps a stick already eaten through the trigger from feeding the dog again here.
  if (stick.CompareTag("DumStick") && stick.Shown()) Feed(stick);
}

void DogScaleUp::Feed(SceneObject& stick) {
  GameManager* hub = GameManager::Instance();
  if (hub && hub->SelectedDog) hub->SelectedDog->GetCalerioes(kCalories);
  // Hidden even when no dog is selected, so the stick is used up either way.
  stick.Hide();
}

}  // namespace kw

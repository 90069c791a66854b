// The hub's views: the dog-detail view, placing the dog in an area or at the walk start, the dog
// card lists and the indoor and outdoor groups.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Content.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DogUiProperties.h"
#include "game/walk/walkManager.h"

namespace kw {
namespace {

constexpr float kNeedListShare = 0.7f;  // a dog is listed while its need is at most this share full
constexpr int kDetailLayer = 13;        // what the dog cameras draw
constexpr int kWorldLayer = 0;
const Vec3 kWalkFollowOffset{0.04f, 0.65f, -0.24f};  // metres behind and above the walked dog

// Sorts by a need, lowest first, and drops the dogs whose need is well met.
void KeepNeedy(std::vector<Ref<DogBehaviour>>& dogs, float DogBehaviour::*need,
               float DogBehaviour::*maximum, bool drop) {
  std::stable_sort(dogs.begin(), dogs.end(),
                   [need](const auto& a, const auto& b) { return (*a).*need < (*b).*need; });
  if (!drop) return;
  std::erase_if(dogs, [need, maximum](const auto& dog) {
    return (*dog).*need > kNeedListShare * ((*dog).*maximum);
  });
}

void SetMessage(const Ref<Label>& label, const char* text) {
  if (label) label->text = text;
}

}  // namespace

void GameManager::ListDogsForCards() {
  Dogs.clear();
  for (DogBehaviour* dog : Scene::Current().FindAll<DogBehaviour>(false)) Dogs.emplace_back(*dog);
}

void GameManager::OnSwitchToCamera(Ref<SceneObject> foodpoint) {
  SetMessage(NoCleaningRequired, " ");
  ListDogsForCards();
  if (isfoodArea) {
    if (SelectedDog) ChangeLayersRecursively(SelectedDog->Object(), kWorldLayer);
    KeepNeedy(Dogs, &DogBehaviour::HungerTime, &DogBehaviour::HungerMaxTime, true);
    if (Dogs.empty()) SetMessage(NoCleaningRequired, "No Feel Hungery At this Time");
  } else if (iscleaningArea) {
    KeepNeedy(Dogs, &DogBehaviour::DirtTime, &DogBehaviour::MaxDirtPoints, false);
    if (Dogs.empty()) SetMessage(NoCleaningRequired, "No Dog Required Cleaning At this Time");
  } else if (SelectedDog) {
    ChangeLayersRecursively(SelectedDog->Object(), kDetailLayer);
  }
  if (PeatPOpUp) PeatPOpUp->Show();
  FoodPoint = foodpoint;
}

void GameManager::RefreshSelection() {
  SetMessage(NoCleaningRequired, "");
  ListDogsForCards();
  if (isfoodArea) {
    KeepNeedy(Dogs, &DogBehaviour::HungerTime, &DogBehaviour::HungerMaxTime, true);
    if (Dogs.empty()) SetMessage(NoCleaningRequired, "No Feel Hungery At this Time");
  } else if (iscleaningArea) {
    KeepNeedy(Dogs, &DogBehaviour::DirtTime, &DogBehaviour::MaxDirtPoints, true);
    if (Dogs.empty()) SetMessage(NoCleaningRequired, "No Dog Required Cleaning At this Time");
  } else if (!miniGameStarted && Onwalk) {
    KeepNeedy(Dogs, &DogBehaviour::BoredTime, &DogBehaviour::bortime, true);
    if (Dogs.empty()) SetMessage(NoCleaningRequired, "No Feel Bored At this Time");
  }
  ShowCards(Onwalk, false);
}

void GameManager::OnSwitchToWalk(Ref<SceneObject> foodpoint) {
  iscleaningArea = false;
  isfoodArea = false;
  SetMessage(NoCleaningRequired, " ");
  Onwalk = true;
  ListDogsForCards();
  KeepNeedy(Dogs, &DogBehaviour::HungerTime, &DogBehaviour::HungerMaxTime, false);
  ShowCards(true, true);
  if (PeatPOpUp) PeatPOpUp->Show();
  FoodPoint = foodpoint;
}

// Card i shows Dogs[i]; its tap then places the selected dog for the walk or for the area.
void GameManager::ShowCards(bool walkListener, bool keepListeners) {
  for (const Ref<Button>& card : dogSelectionBtn) {
    if (card) card->Object().Hide();
  }
  const size_t count = std::min(dogSelectionBtn.size(), Dogs.size());
  for (size_t i = 0; i < count; ++i) {
    const Ref<Button>& card = dogSelectionBtn[i];
    if (!card) continue;
    card->Object().Show();
    if (auto* properties = card->Object().Get<DogUiProperties>()) properties->_dog = Dogs[i];
    if (!keepListeners) card->onClick.RemoveAllListeners();
    const int index = static_cast<int>(i);
    if (walkListener) {
      card->onClick.AddListener([this, index] { SelectAWalk(index); });
    } else {
      card->onClick.AddListener([this, index] { SelectADog(index); });
    }
  }
}

void GameManager::SelectAWalk(int) {
  UIManager* ui = UIManager::Instance();
  if (ui && ui->RescuedBtn) ui->RescuedBtn->Hide();
  if (PeatPOpUp) PeatPOpUp->Hide();
  if (!SelectedDog) return;
  DogBehaviour& dog = *SelectedDog;
  if (dog.dogOnlyCam) dog.dogOnlyCam->Hide();
  if (!miniGameStarted && dog.navMeshAgent) dog.navMeshAgent->SetEnabled(false);
  if (FoodPoint) PlaceDogAt(dog, *FoodPoint);
  if (WalkFollowPoint) {
    WalkFollowPoint->SetParent(&dog.Object());
    WalkFollowPoint->transform.localPosition = kWalkFollowOffset;
    WalkFollowPoint->transform.SetLocalEulerAngles(Vec3(0.0f));
  }
  if (dog.navMeshAgent) {
    dog.navMeshAgent->SetEnabled(true);
    if (miniGameStarted) dog.navMeshAgent->Stop();  // on, but holding still for the game
  }
  walkManager* walk = walkObject ? walkObject->Get<walkManager>() : walkManager::Instance();
  if (walk && walk->Walk) walk->Walk->Show();
}

void GameManager::DogSelect() {
  SelectADog(0);
  if (SelectedDog && SelectedDog->dogOnlyCam) SelectedDog->dogOnlyCam->Hide();
}

void GameManager::SelectADog(int) {
  if (SelectedDog) PlaceDogInArea(*SelectedDog);
  if (popUp) popUp->Show();
  if (PeatPOpUp) PeatPOpUp->Hide();
}

// In the bath the dog gives way to its washable copy; elsewhere it stands still on its spot.
void GameManager::PlaceDogInArea(DogBehaviour& dog) {
  dog.SetEnabled(false);
  if (dog.navMeshAgent) dog.navMeshAgent->SetEnabled(false);
  if (iscleaningArea) {
    dog.Object().Hide();
    if (!CurrentlyIncleaningDog) MakeWashableCopy(dog);
  }
  if (FoodPoint) PlaceDogAt(dog, *FoodPoint);
}

void GameManager::MakeWashableCopy(DogBehaviour& dog) {
  auto washable = Resources::Load("CleanAbleModles/" + dog.DirtyModlePath);
  if (!washable) return;
  SceneObject& copy = Instantiate(*washable);
  CurrentlyIncleaningDog = copy;
  copy.SetParent(CleaningParent ? CleaningParent->Parent() : nullptr);
  copy.transform.localPosition = Vec3(0.0f);
  if (cleaningDogStandPos) {
    copy.transform.SetPosition(cleaningDogStandPos->transform.Position());
    copy.transform.localScale = cleaningDogStandPos->transform.localScale;
  }
}

void GameManager::PlaceDogAt(DogBehaviour& dog, SceneObject& pose) {
  dog.Object().transform.SetPosition(pose.transform.Position());
  dog.Object().transform.SetRotation(pose.transform.Rotation());
  if (dog.animator) dog.animator->Play("idleStand");
}

// The cards list the dogs in the order they came home: the starter first, then each rescue. The
// scene search gives them in that order already (the roster makes them in the order of its file).
void GameManager::initializeDogs() {
  ListDogsForCards();
  for (const Ref<Button>& card : dogSelectionBtn) {
    if (!card) continue;
    if (auto* properties = card->Object().Get<DogUiProperties>()) {
      properties->_dog = {};
      properties->UpdateUI();
    }
  }
  const size_t count = std::min(dogSelectionBtn.size(), Dogs.size());
  for (size_t i = 0; i < count; ++i) {
    if (!dogSelectionBtn[i]) continue;
    if (auto* properties = dogSelectionBtn[i]->Object().Get<DogUiProperties>()) {
      properties->_dog = Dogs[i];
      properties->UpdateUI();
    }
  }
}

void GameManager::RefreshStatus() {
  for (const Ref<Button>& card : dogSelectionBtn) {
    if (!card) continue;
    auto* properties = card->Object().Get<DogUiProperties>();
    if (properties && properties->_dog) properties->UpdateUI();
  }
}

void GameManager::ChangeLayersRecursively(Ref<SceneObject> obj, int layerNo) {
  if (!obj) return;
  obj->layer = layerNo;
  for (SceneObject* child : obj->Children()) ChangeLayersRecursively(*child, layerNo);
}

void GameManager::insideView() {
  for (const Ref<SceneObject>& object : inside) {
    if (object) object->Show();
  }
  for (const Ref<SceneObject>& object : outside) {
    if (object) object->Hide();
  }
}

void GameManager::outsideView() {
  for (const Ref<SceneObject>& object : inside) {
    if (object) object->Hide();
  }
  for (const Ref<SceneObject>& object : outside) {
    if (object) object->Show();
  }
}

}  // namespace kw

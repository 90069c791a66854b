// The walk's small registries: the dig display, the trail's encounters, the trail-save hook.
#include "game/walk/WalkItems.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Graphic.h"

namespace kw {

// Keeps the walk's progress as a number in Prefs and passes claimed rewards to the scene's save
// object when there is one. WalkItemManager reads the number into count at Start, and
// StoreFinished writes a new one from the encounter's place in pickUp, so the order of that list
// decides what is stored.
void WalkUiManager::Describe(Type<WalkUiManager>& type) {
  type.Field("lockUI", &WalkUiManager::lockUI).Field("fillBar", &WalkUiManager::fillBar);
}

void WalkItemManager::Start() { count = Prefs::GetInt("PickUpCount", 0); }

int WalkItemManager::IndexOf(const SceneObject& encounter) const {
  for (size_t i = 0; i < pickUp.size(); ++i) {
    if (pickUp[i].TryGet() == &encounter) return static_cast<int>(i);
  }
  return -1;
}

void WalkItemManager::StoreFinished(const SceneObject& encounter) const {
  const int index = IndexOf(encounter);
  // Finishing the encounter at index 1 stores 2; one that is not in pickUp gives -1 and stores 0.
  // The loaded count is left as it was.
  Prefs::SetInt("PickUpCount", index + 1);
}

void WalkItemManager::Describe(Type<WalkItemManager>& type) {
  type.Field("pickUpPos", &WalkItemManager::pickUpPos)
      .Field("pickUp", &WalkItemManager::pickUp)
      .Field("count", &WalkItemManager::count);
  type.Method("ShowPickUp", &WalkItemManager::ShowPickUp);
}

void WalkTrailSaveData::Claim(SceneObject& claimed) {
  if (WalkTrailSaveData* save = Instance()) save->OnClaimReward(claimed);
}

void WalkTrailSaveData::Describe(Type<WalkTrailSaveData>& type) {
  type.Field("fileName", &WalkTrailSaveData::fileName);
  type.Method("IdSet", &WalkTrailSaveData::IdSet);
}

}  // namespace kw

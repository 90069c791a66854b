// The walk's small registries: the dig display, the trail's encounters in trail order, and the
// trail-save hook that claimed rewards are handed to.
#pragma once

#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace kw {

class UiImage;

// What a dig shows while it runs: the held screen and its progress bar.
class WalkUiManager : public Singleton<WalkUiManager> {
 public:
  Ref<SceneObject> lockUI;
  Ref<UiImage> fillBar;

  static void Describe(Type<WalkUiManager>& type);
};

// The trail's encounters (dig spots and the trail character) in trail order; a finished one
// stores its place plus one as "PickUpCount".
class WalkItemManager : public Singleton<WalkItemManager> {
 public:
  std::vector<Ref<SceneObject>> pickUpPos;
  std::vector<Ref<SceneObject>> pickUp;
  int count = 0;

  static void Describe(Type<WalkItemManager>& type);

  void ShowPickUp() {}
  // The encounter's place in `pickUp`, or -1.
  int IndexOf(const SceneObject& encounter) const;
  // Records that `encounter` is done.
  void StoreFinished(const SceneObject& encounter) const;

 private:
  void Start() override;
};

// Told of every claimed reward; nothing about a walk is kept between scenes.
class WalkTrailSaveData : public Singleton<WalkTrailSaveData> {
 public:
  std::string fileName = "CheckPointData";

  static void Describe(Type<WalkTrailSaveData>& type);

  void IdSet() {}
  void OnClaimReward(SceneObject&) {}

  // Hands `claimed` to the scene's hook, when there is one.
  static void Claim(SceneObject& claimed);
};

}  // namespace kw

// The zones that shape the trail: junctions where the player picks a way, dead ends that send
// the walker back, and the log the dog crawls through.
#pragma once

#include <vector>

#include "game/core/Singleton.h"

namespace kw {

class Collider;

class TurnManager : public Component {
 public:
  Ref<SceneObject> LeftTurn;  // the branches; an empty one gets no button
  Ref<SceneObject> RightTurn;
  Ref<SceneObject> Straight;
  static inline bool tookTurn = false;  // a junction is being passed
  bool defaultArrangment = true;        // the buttons' order at this junction's next entry

  static void Describe(Type<TurnManager>& type);

  void TurnLeft();
  void TurnRight();
  void GoStraight();
  void ActiveDeactiveBtn(bool state);
  void Deactive();

 private:
  void PointArrows(bool reversed);
  static constexpr float kButtonsLinger = 0.4f;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Choose(const Ref<SceneObject>& branch, const char* event);
};

class DeadEnd : public Component {
 public:
  std::vector<Ref<SceneObject>> links;   // hidden when the dead end is met
  Ref<SceneObject> RepositionPoint;      // where the walker is put back, past the junction
  Ref<SceneObject> HomeRepositionPoint;  // where a walker on its way home is put back instead
  // Where the walk was heading before a branch sent it here; it heads there again once put back.
  Ref<SceneObject> resumeTo;

  static void Describe(Type<DeadEnd>& type);

  void ShowPOpUp();
  void ResetBlend();

 private:
  static constexpr float kPopupDelay = 0.1f;
  static constexpr float kBlendDelay = 0.2f;

  void OnTriggerEnter(Collider& other) override;
};

class Crawl : public Component {
 public:
  bool playerInSphere = false;
  Ref<SceneObject> player;
  Vec3 offset{0.0f};
  std::vector<Ref<Collider>> hitColliders;
  float _radius = 3.0f;
  int _default = -1;  // the main camera's culling mask at start

  static void Describe(Type<Crawl>& type);

  void DetectObjects();
  void ResetLayerToDefault();

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

// The walking dog: a collider whose object, or one above it, is tagged "Player".
bool IsWalkingDog(const Collider& collider);

}  // namespace kw

// Dig spots on the trail and the drumsticks: the walking dog digs a while under a progress bar,
// then the spot gives its toy, hat, bowl or coins and goes; a drumstick feeds the dog.
#pragma once

#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "game/core/Singleton.h"

namespace kw {

class ParticleSystem;

enum class PickUpType { Bone = 0, Shirt = 1, bowl = 2, coins = 3, Other = 4 };

class PickUp : public Component {
 public:
  PickUpType _pickUpType = PickUpType::Bone;
  int id = 0;                // the toy's card and number, the bowl's number, or the cap's id
  float diggingTime = 5.0f;  // seconds of digging after the first half second
  std::vector<Ref<ParticleSystem>> digParticles;
  SpritePtr ItemSprite;
  Ref<SceneObject> VirtualCAM;
  Ref<SceneObject> DigParticles;
  Ref<SceneObject> _dig;  // the digging dog
  Ref<SceneObject> VFX;
  Ref<SceneObject> rotating_Object;

  static void Describe(Type<PickUp>& type);

  void PlayParticles();
  void StopParticles();
  void PlayAnim();
  void Play();
  // A dig runs once: further contacts while it runs, or after, are ignored.
  bool Started() const { return started_; }

 private:
  static constexpr float kFirstPause = 0.5f;
  static constexpr float kRewardDelay = 0.35f;
  static constexpr float kBoneHandOver = 0.1f;
  static constexpr float kIconRise = 400.0f;  // pixels above the dog
  static constexpr float kBagRise = 1.8f;
  static constexpr float kBagRiseSeconds = 0.65f;
  static constexpr float kBagTurnSeconds = 1.0f;
  static constexpr float kBagTurnDelay = 0.5f;
  static constexpr int kCoins = 300;

  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(Collision& collision) override;
  void Begin(SceneObject& dog);
  Routine Digging(Ref<SceneObject> dig);
  Routine RewardBone();
  Routine RewardHat(Vec3 iconPoint);
  void RewardBowl(Vec3 iconPoint);
  Routine RewardCoins();
  void Finish();
  Vec3 IconPoint() const;

  bool started_ = false;
};

// On the walk: drumsticks met on the trail feed the selected dog, each once.
class DogScaleUp : public Component {
 public:
  static void Describe(Type<DogScaleUp>&) {}

 private:
  static constexpr int kCalories = 100;

  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(Collision& collision) override;
  static void Feed(SceneObject& stick);
};

}  // namespace kw

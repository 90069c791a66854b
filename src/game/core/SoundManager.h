// The shared audio source and the game's common clips, with the eating loop.
#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace kw {

class SoundManager : public Singleton<SoundManager> {
 public:
  Ref<Component> _sound;  // the one shared audio source
  std::string BtnSound;
  std::string Eating;
  std::string Digging;
  std::string FashionClip;
  std::string Sound1;
  std::string Sound2;
  std::string durmStickSound;
  std::string chestOpeningSound;
  std::string rewardBarSound;
  Ref<Component> DogRunningAnimSound;

  static void Describe(Type<SoundManager>& type);

  void PlayOnce(const std::string& clip);
  void PlayEatingSound();
  void StopEatingSound();
  void PlayRunToward() {}
  void ButtonClickSound() {}

 private:
  bool eatingLoop_ = false;
};

// Plays the button click when the finger lifts off the control it sits on.
class BtnSound : public Component {
 public:
  static void Describe(Type<BtnSound>&) {}

 private:
  void OnPointerUp(PointerEvent& event) override;
};

// Holds the key of the selected dog's name.
class ConstentManager : public Singleton<ConstentManager> {
 public:
  std::string selectedDogName = "selectedDogName";

  static void Describe(Type<ConstentManager>& type) {
    type.Field("selectedDogName", &ConstentManager::selectedDogName);
  }
};

}  // namespace kw

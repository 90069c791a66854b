// The shared audio source and the game's common clips, with the eating loop.
#pragma once

#include <string>

#include "engine/audio/SoundClip.h"
#include "game/core/Singleton.h"

namespace kw {

class AudioSource;

class SoundManager : public Singleton<SoundManager> {
 public:
  Ref<AudioSource> _sound;  // the one shared source
  SoundClip BtnSound;
  SoundClip Eating;
  SoundClip Digging;
  SoundClip FashionClip;
  SoundClip Sound1;
  SoundClip Sound2;
  SoundClip durmStickSound;
  SoundClip chestOpeningSound;
  SoundClip rewardBarSound;
  Ref<AudioSource> DogRunningAnimSound;

  static void Describe(Type<SoundManager>& type);

  void PlayOnce(const SoundClip& clip);
  void PlayEatingSound();
  void StopEatingSound();
  void PlayRunToward() {}
  void ButtonClickSound() {}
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

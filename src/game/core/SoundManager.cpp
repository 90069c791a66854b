// The shared audio source and the game's common clips, with the eating loop.
#include "game/core/SoundManager.h"

#include "game/core/SceneLinks.h"

namespace kw {

void SoundManager::PlayOnce(const std::string& clip) {
  if (_sound && !clip.empty()) CallDescribed(*_sound, "PlayOneShot", clip);
}

void SoundManager::PlayEatingSound() {
  if (!_sound || eatingLoop_) return;
  eatingLoop_ = CallDescribed(*_sound, "PlayLoop", Eating);
}

void SoundManager::StopEatingSound() {
  if (!_sound) return;
  CallDescribed(*_sound, "Stop");
  eatingLoop_ = false;
}

void SoundManager::Describe(Type<SoundManager>& type) {
  type.Field("_sound", &SoundManager::_sound);
  type.Field("BtnSound", &SoundManager::BtnSound);
  type.Field("Eating", &SoundManager::Eating);
  type.Field("Digging", &SoundManager::Digging);
  type.Field("FashionClip", &SoundManager::FashionClip);
  type.Field("Sound1", &SoundManager::Sound1);
  type.Field("Sound2", &SoundManager::Sound2);
  type.Field("durmStickSound", &SoundManager::durmStickSound);
  type.Field("chestOpeningSound", &SoundManager::chestOpeningSound);
  type.Field("rewardBarSound", &SoundManager::rewardBarSound);
  type.Field("DogRunningAnimSound", &SoundManager::DogRunningAnimSound);
  type.Method("PlayEatingSound", &SoundManager::PlayEatingSound);
  type.Method("StopEatingSound", &SoundManager::StopEatingSound);
}

void BtnSound::OnPointerUp(PointerEvent&) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce(sound->BtnSound);
}

}  // namespace kw

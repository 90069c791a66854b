// The shared audio source and the game's common clips, with the eating loop.
#include "game/core/SoundManager.h"

#include "engine/audio/AudioSource.h"

namespace kw {

// Plays one-shot clips and the eating loop through a single audio source, and does nothing when
// that source is not set. The loop borrows the source's clip and loop settings, so PlayEatingSound
// and StopEatingSound belong together. The button component reaches the manager through
// Instance().
void SoundManager::PlayOnce(const SoundClip& clip) {
  if (_sound) _sound->PlayOnce(clip);
}

void SoundManager::PlayEatingSound() {
  // Repeated calls while the source is playing return here, so the loop is not restarted from its
  // beginning.
  if (!_sound || _sound->IsPlaying()) return;
  _sound->clip = Eating;
  _sound->loop = true;
  _sound->Play();
}

void SoundManager::StopEatingSound() {
  if (!_sound) return;
  // Cleared even when nothing is playing, so the loop setting does not stay on the shared source.
  _sound->loop = false;
  if (_sound->IsPlaying()) _sound->Stop();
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
  // Here BtnSound is the manager's clip field, not this component's class.
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce(sound->BtnSound);
}

}  // namespace kw

// The source's clip and one-off sounds as voices of the engine's sound clock.
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace kw {

// Plays one main clip, tracked by `voice_`, and any number of overlapping one-off sounds, tracked
// in `once_`, all as voices of the current AudioSystem. Enabling registers the source there, which
// makes the system call Follow each frame to pass on field changes; disabling stops everything and
// unregisters it.
void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  AudioVoices& voices = AudioSystem::Current().Voices();
  voices.Stop(voice_);
  // Cleared first so that a missing clip leaves no stale voice behind.
  voice_ = 0;
  if (const AudioClip* c = clip.Get()) voice_ = voices.Play(*c, volume, loop);
}

void AudioSource::Stop() {
  AudioVoices& voices = AudioSystem::Current().Voices();
  voices.Stop(voice_);
  voice_ = 0;
  for (VoiceId v : once_) voices.Stop(v);
  once_.clear();
}

void AudioSource::PlayOnce(const SoundClip& sound, float volumeScale) {
  const AudioClip* c = sound.Get();
  if (!c) return;
  AudioVoices& voices = AudioSystem::Current().Voices();
  // Drops finished voices here, so the list does not grow with every sound played.
  std::erase_if(once_, [&voices](VoiceId v) { return !voices.IsPlaying(v); });
  // The volume is fixed at the start, as Follow updates only `voice_`: volume 0.5 with scale 1.5
  // gives 0.75, and a negative scale gives 0.
  once_.push_back(voices.Play(*c, volume * std::max(volumeScale, 0.0f), false));
}

bool AudioSource::IsPlaying() const {
  AudioVoices& voices = AudioSystem::Current().Voices();
  return voices.IsPlaying(voice_) || std::any_of(once_.begin(), once_.end(), [&voices](VoiceId v) {
           return voices.IsPlaying(v);
         });
}

float AudioSource::PlaybackTime() const {
  return AudioSystem::Current().Voices().PlaybackTime(voice_);
}

void AudioSource::Follow() {
  AudioVoices& voices = AudioSystem::Current().Voices();
  if (!voices.IsPlaying(voice_)) return;
  voices.SetVolume(voice_, volume);
  voices.SetLoop(voice_, loop);
}

void AudioSource::OnEnable() {
  AudioSystem::Current().Enabled(*this);
  // Runs on every enable, so a source hidden and shown again starts its clip over.
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  AudioSystem::Current().Disabled(*this);
}

}  // namespace kw

// The clock of the sounds that play, and the orders that go to the device for them.
#include "engine/audio/AudioVoices.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kw {

// Keeps one record for each playing sound against a clock that only Advance moves, and passes
// matching orders to the device. Play clamps the volume, starts the device voice and files the
// record under a new id; the other calls look that id up, and an unknown or ended one is ignored
// or reads as zero. Advance then drops sounds whose end has come and restarts those whose loop was
// turned on late.
AudioVoices::AudioVoices(AudioDevice* device) : device_(device ? device : &silence_) {}

void AudioVoices::SetDevice(AudioDevice* device) {
  // Device voice numbers mean something only to the device that gave them, so all voices stop
  // before the pointer changes. The old device must still exist here if sounds are playing.
  StopAll();
  device_ = device ? device : &silence_;
}

VoiceId AudioVoices::Play(const AudioClip& clip, float volume, bool loop) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  Voice v;
  v.deviceVoice = device_->Play(clip, volume, loop);
  v.length = std::max(clip.length, 0.0f);
  v.start = now_;
  v.loop = v.deviceLoops = loop;
  v.end = now_ + v.length;
  v.clip = clip;
  v.volume = volume;
  VoiceId id = ++lastVoice_;
  voices_.emplace(id, std::move(v));
  return id;
}

void AudioVoices::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  device_->Stop(it->second.deviceVoice);
  voices_.erase(it);
}

void AudioVoices::StopAll() {
  for (auto& [id, v] : voices_) device_->Stop(v.deviceVoice);
  voices_.clear();
}

void AudioVoices::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = std::clamp(volume, 0.0f, 1.0f);
  device_->SetVolume(it->second.deviceVoice, it->second.volume);
}

void AudioVoices::SetLoop(VoiceId voice, bool loop) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.loop == loop) return;
  Voice& v = it->second;
  v.loop = loop;
  // Passes are counted from start and rounded up to the one now running: start 10, length 2, now
  // 15 gives 2.5, so 3 passes and an end at 16.
  if (v.length > 0.0f) {
    double passes = std::ceil((now_ - v.start) / v.length);
    v.end = v.start + std::max(passes, 1.0) * v.length;
  }
}

bool AudioVoices::IsPlaying(VoiceId voice) const { return voices_.count(voice) != 0; }

float AudioVoices::PlaybackTime(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.length <= 0.0f) return 0.0f;
  return static_cast<float>(std::fmod(now_ - it->second.start, it->second.length));
}

void AudioVoices::Advance(float seconds) {
  now_ += std::max(seconds, 0.0f);
  // Stop erases from voices_, which would break the loop over it, so ended ids are gathered first.
  std::vector<VoiceId> ended;
  for (auto& [id, v] : voices_) {
    if (now_ < v.end || (v.loop && v.deviceLoops)) continue;
    if (!v.loop || v.length <= 0.0f) {
      ended.push_back(id);
      continue;
    }
    // A loop turned on while its clip played once: the device needs the next passes asked for.
    device_->Stop(v.deviceVoice);
    v.deviceVoice = device_->Play(v.clip, v.volume, true);
    v.deviceLoops = true;
    v.start = v.end;
  }
  for (VoiceId id : ended) Stop(id);
}

}  // namespace kw

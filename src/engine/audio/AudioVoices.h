// Keeps track of every sound that plays: when it started, whether it loops, when it ends.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace kw {

using VoiceId = uint32_t;  // 0 is none; numbers are not reused

// Time here is the real time of frames, not game time: a paused game (time scale 0) still hears
// its sounds to their end, as players expect of a popup over a playing tune.
class AudioVoices {
 public:
  explicit AudioVoices(AudioDevice* device = nullptr);  // not owned; none plays silently
  void SetDevice(AudioDevice* device);
  AudioDevice& Device() { return *device_; }

  VoiceId Play(const AudioClip& clip, float volume = 1.0f, bool loop = false);
  void Stop(VoiceId voice);
  void StopAll();
  void SetVolume(VoiceId voice, float volume);  // 0..1
  // Turning a loop off lets the pass that plays run to its end.
  void SetLoop(VoiceId voice, bool loop);
  bool IsPlaying(VoiceId voice) const;
  float PlaybackTime(VoiceId voice) const;  // seconds into the current pass
  int PlayingCount() const { return static_cast<int>(voices_.size()); }

  // Moves the clock on by a frame's real seconds and lets ended sounds go.
  void Advance(float seconds);
  double Now() const { return now_; }

 private:
  struct Voice {
    uint32_t deviceVoice = 0;
    float length = 0.0f;
    double start = 0.0;
    bool loop = false;         // what the game asked for
    bool deviceLoops = false;  // what the device was told when the pass began
    double end = 0.0;          // when the pass that plays ends
    AudioClip clip;            // kept to start the next pass of a loop turned on late
    float volume = 1.0f;
  };

  NullAudioDevice silence_;
  AudioDevice* device_;
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId lastVoice_ = 0;
  double now_ = 0.0;
};

}  // namespace kw

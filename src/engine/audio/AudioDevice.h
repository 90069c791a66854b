// What the engine asks of the speakers, and the stand-in used when there are none.
#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace kw {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts the clip at a volume of 0..1, once or over and over; gives a number for the sound that
  // now plays, or 0 when it cannot be played (which the engine treats as silence).
  virtual uint32_t Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(uint32_t voice) = 0;  // a voice that already ended is ignored
  virtual void SetVolume(uint32_t voice, float volume) = 0;
  virtual bool Audible() const = 0;  // whether anyone can hear it
};

// Plays nothing. The engine's own clock still says which clips would be playing.
class NullAudioDevice final : public AudioDevice {
 public:
  uint32_t Play(const AudioClip&, float, bool) override { return ++lastVoice_; }
  void Stop(uint32_t) override {}
  void SetVolume(uint32_t, float) override {}
  bool Audible() const override { return false; }

 private:
  uint32_t lastVoice_ = 0;
};

}  // namespace kw

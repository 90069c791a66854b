// The component that plays sounds at its object: one clip of its own, and one-off sounds.
#pragma once

#include <vector>

#include "engine/audio/AudioVoices.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace kw {

// Sounds play on in a paused game (time scale 0) and stop when the object is hidden.
class AudioSource final : public Component {
 public:
  SoundClip clip;
  float volume = 1.0f;  // 0..1, followed by what plays
  bool loop = false;    // followed by the clip that plays: turned off, it ends after this pass
  bool playOnAwake = false;

  static void Describe(Type<AudioSource>& type);

  // Starts `clip` from its beginning (again, if it was playing).
  void Play();
  // Stops the clip and every one-off sound of this source.
  void Stop();
  // A sound of its own over whatever plays, at volume × volumeScale; it never loops.
  void PlayOnce(const SoundClip& sound, float volumeScale = 1.0f);
  // Whether the clip or any one-off sound is still playing.
  bool IsPlaying() const;
  float PlaybackTime() const;  // seconds into the clip

  // Keeps what plays in step with the fields: called by the engine once a frame.
  void Follow();

 private:
  void OnEnable() override;
  void OnDisable() override;

  VoiceId voice_ = 0;
  std::vector<VoiceId> once_;
};

}  // namespace kw

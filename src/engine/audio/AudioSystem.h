// The scene's sound: the speakers (or silence), the content's clips, and the sources' clock.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioVoices.h"
#include "engine/scene/Ref.h"

namespace kw {

class AudioSource;

class AudioSystem final : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  static AudioSystem& Current();

  // Hands the sound over to a device (the platform's speakers); none plays silently.
  void SetDevice(std::unique_ptr<AudioDevice> device);
  AudioVoices& Voices() { return voices_; }

  // A clip among the content's sounds (content/sounds/NAME.ogg or .wav), or null. The name is
  // looked up in the list of files found there, never used as a path.
  const AudioClip* Find(std::string_view name);
  std::vector<std::string> Names();

  // Real time: sounds run to their end while the game is paused.
  void Effects(float) override;

  void Enabled(AudioSource& source);
  void Disabled(AudioSource& source);

 private:
  void Scan();

  std::unique_ptr<AudioDevice> device_;
  AudioVoices voices_;
  bool scanned_ = false;
  std::map<std::string, std::filesystem::path, std::less<>> files_;
  std::map<std::string, AudioClip, std::less<>> clips_;
  std::vector<Ref<AudioSource>> sources_;
};

// Registers the component types of the audio folder.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace kw

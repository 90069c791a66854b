// Plays clips on SDL_mixer channels; decoded samples are kept per file for the whole run.
#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kw {

namespace {

constexpr int kRate = 44100;         // samples per second, what the clips are made at
constexpr int kChunkSamples = 1024;  // about 23 ms of latency
constexpr int kChannels = 32;        // sounds that can play at once

class MixerAudioDevice final : public AudioDevice {
 public:
  MixerAudioDevice() : channelVoice_(kChannels, 0) {}

  ~MixerAudioDevice() override {
    if (!opened_) return;
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(kChannels);
    opened_ = true;
    return true;
  }

  uint32_t Play(const AudioClip& clip, float volume, bool loop) override {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: this one is lost
    Mix_Volume(channel, ToMixer(volume));
    uint32_t voice = ++lastVoice_;
    channelVoice_[static_cast<size_t>(channel)] = voice;
    return voice;
  }

  void Stop(uint32_t voice) override {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
  }

  void SetVolume(uint32_t voice, float volume) override {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, ToMixer(volume));
  }

  bool Audible() const override { return true; }

 private:
  static int ToMixer(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
  }

  // The channel still playing this voice, or -1 once it ended and the channel went to another.
  int ChannelOf(uint32_t voice) const {
    if (!voice) return -1;
    auto at = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    if (at == channelVoice_.end()) return -1;
    int channel = static_cast<int>(at - channelVoice_.begin());
    return Mix_Playing(channel) ? channel : -1;
  }

  Mix_Chunk* Chunk(const AudioClip& clip) {
    std::string file = clip.file.string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    if (failed_.count(file)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
      // Said once per file: a sound that cannot be read stays silent and the game goes on.
      std::fprintf(stderr, "kennelwick: cannot play sound %s: %s\n", file.c_str(), Mix_GetError());
      failed_.insert(file);
      return nullptr;
    }
    chunks_.emplace(file, chunk);
    return chunk;
  }

  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::unordered_set<std::string> failed_;
  std::vector<uint32_t> channelVoice_;
  uint32_t lastVoice_ = 0;
  bool opened_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSpeakers() {
  auto speakers = std::make_unique<MixerAudioDevice>();
  if (speakers->Open()) return speakers;
  return std::make_unique<NullAudioDevice>();
}

}  // namespace kw

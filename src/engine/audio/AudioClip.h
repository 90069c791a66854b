// A sound the game can play: its name, its length, and where its samples are kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace kw {

struct AudioClip {
  std::string name;
  float length = 0.0f;         // seconds of one pass through the clip
  std::filesystem::path file;  // the samples, decoded by the device that plays them

  // Reads a clip's length from its file (WAV, Ogg Vorbis or Ogg Opus); nothing when the file is
  // missing or not a sound. The samples are left for the device.
  static std::optional<AudioClip> Load(const std::filesystem::path& file, std::string name);
};

// The playing time, in seconds, of a WAV or Ogg file held in memory.
std::optional<float> SoundLength(std::span<const uint8_t> bytes);

}  // namespace kw

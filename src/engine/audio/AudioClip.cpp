// Finds how long a sound lasts from its file's headers, without decoding it.
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace kw {

namespace {

uint32_t Le32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t Le16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

bool Has(std::span<const uint8_t> b, size_t at, const char* text) {
  size_t n = std::strlen(text);
  return at + n <= b.size() && std::memcmp(b.data() + at, text, n) == 0;
}

std::optional<float> WavLength(std::span<const uint8_t> b) {
  uint32_t byteRate = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    uint32_t size = Le32(b, at + 4);
    if (Has(b, at, "fmt ") && at + 20 <= b.size()) byteRate = Le32(b, at + 16);
    if (Has(b, at, "data")) {
      if (byteRate == 0) return std::nullopt;
      uint64_t bytes = std::min<uint64_t>(size, b.size() - (at + 8));
      return static_cast<float>(static_cast<double>(bytes) / byteRate);
    }
    at += 8 + size + (size & 1u);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

// Ogg: the first page names the codec and its rate, the last page's granule position counts the
// samples played by its end.
std::optional<float> OggLength(std::span<const uint8_t> b) {
  constexpr size_t kPageHeader = 27;
  if (b.size() < kPageHeader + 1) return std::nullopt;
  size_t firstPacket = kPageHeader + b[26];
  double rate = 0.0;
  uint64_t preSkip = 0;
  if (Has(b, firstPacket, "\x01vorbis") && firstPacket + 16 <= b.size()) {
    rate = Le32(b, firstPacket + 12);
  } else if (Has(b, firstPacket, "OpusHead") && firstPacket + 12 <= b.size()) {
    rate = 48000.0;  // Opus counts granules at 48 kHz whatever it was recorded at
    preSkip = Le16(b, firstPacket + 10);
  }
  if (rate <= 0.0) return std::nullopt;
  for (size_t at = b.size() - kPageHeader; at > 0; --at) {
    if (!Has(b, at, "OggS")) continue;
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = granule << 8 | b[at + 6 + static_cast<size_t>(i)];
    if (granule == ~uint64_t{0}) continue;  // a page on which no packet ends
    return static_cast<float>(static_cast<double>(granule > preSkip ? granule - preSkip : 0) /
                              rate);
  }
  return std::nullopt;
}

}  // namespace

std::optional<float> SoundLength(std::span<const uint8_t> bytes) {
  if (Has(bytes, 0, "RIFF") && Has(bytes, 8, "WAVE")) return WavLength(bytes);
  if (Has(bytes, 0, "OggS")) return OggLength(bytes);
  return std::nullopt;
}

std::optional<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  std::optional<float> length = SoundLength(bytes);
  if (!length) return std::nullopt;
  return AudioClip{std::move(name), *length, file};
}

}  // namespace kw

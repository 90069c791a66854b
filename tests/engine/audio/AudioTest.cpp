// Clip lengths from file headers, and which sounds play on the clock without speakers.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoices.h"

namespace kw {
namespace {

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put(std::vector<uint8_t>& b, const char* text) {
  b.insert(b.end(), text, text + std::strlen(text));
}

// A mono 16-bit WAV of the given rate and sample count, with a chunk before "data" to skip.
std::vector<uint8_t> Wav(uint32_t rate, uint32_t samples) {
  std::vector<uint8_t> b;
  Put(b, "RIFF");
  Put32(b, 0);
  Put(b, "WAVE");
  Put(b, "LIST");
  Put32(b, 3);
  b.insert(b.end(), {1, 2, 3, 0});  // odd size, padded
  Put(b, "fmt ");
  Put32(b, 16);
  b.insert(b.end(), {1, 0, 1, 0});
  Put32(b, rate);
  Put32(b, rate * 2);
  b.insert(b.end(), {2, 0, 16, 0});
  Put(b, "data");
  Put32(b, samples * 2);
  b.resize(b.size() + samples * 2);
  return b;
}

// An Ogg stream of two pages: the codec's header packet and a last page ending at `granule`.
std::vector<uint8_t> Ogg(const std::vector<uint8_t>& header, uint64_t granule) {
  std::vector<uint8_t> b;
  auto page = [&](uint64_t position, const std::vector<uint8_t>& packet) {
    Put(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(position >> (8 * i)));
    b.resize(b.size() + 12);  // serial, sequence, checksum
    b.push_back(1);
    b.push_back(static_cast<uint8_t>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
  };
  page(0, header);
  page(granule, std::vector<uint8_t>(40, 7));
  return b;
}

TEST(SoundLength, ReadsWavAndOggHeaders) {
  std::vector<uint8_t> vorbis = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1};
  Put32(vorbis, 44100);
  vorbis.resize(30);
  std::vector<uint8_t> opus = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2, 0x38, 0x01};
  opus.resize(19);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::optional<float> length;
  };
  const Case cases[] = {
      {"wav", Wav(22050, 11025), 0.5f},
      {"vorbis", Ogg(vorbis, 88200), 2.0f},
      {"opus", Ogg(opus, 48000 + 312), 1.0f},
      {"noise", std::vector<uint8_t>(64, 3), std::nullopt},
      {"cut short", std::vector<uint8_t>{'R', 'I', 'F', 'F'}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<float> length = SoundLength(c.bytes);
    ASSERT_EQ(length.has_value(), c.length.has_value()) << c.what;
    if (length) {
      EXPECT_NEAR(*length, *c.length, 1e-4f) << c.what;
    }
  }
}

TEST(AudioClip, LoadsLengthFromFileAndRefusesTheRest) {
  auto file = std::filesystem::temp_directory_path() / "kennelwick-clip-test.wav";
  std::vector<uint8_t> wav = Wav(8000, 2000);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  auto clip = AudioClip::Load(file, "Bark");
  std::filesystem::remove(file);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "Bark");
  EXPECT_NEAR(clip->length, 0.25f, 1e-5f);
  EXPECT_FALSE(AudioClip::Load(file, "Gone"));
}

// Counts what reaches the device, to see the orders the clock gives.
class RecordingDevice final : public AudioDevice {
 public:
  uint32_t Play(const AudioClip&, float, bool loop) override {
    ++plays;
    lastLoop = loop;
    return ++last;
  }
  void Stop(uint32_t) override { ++stops; }
  void SetVolume(uint32_t, float v) override { volume = v; }
  bool Audible() const override { return true; }
  int plays = 0, stops = 0;
  bool lastLoop = false;
  float volume = -1.0f;
  uint32_t last = 0;
};

TEST(AudioVoices, PlayingFollowsTheClipLengthWithoutSpeakers) {
  AudioVoices audio;  // no device: silent
  AudioClip bark{"Bark", 0.5f, {}};
  VoiceId once = audio.Play(bark);
  VoiceId loop = audio.Play(bark, 1.0f, true);
  audio.Advance(0.3f);
  EXPECT_TRUE(audio.IsPlaying(once));
  EXPECT_NEAR(audio.PlaybackTime(once), 0.3f, 1e-5f);
  audio.Advance(0.3f);
  EXPECT_FALSE(audio.IsPlaying(once));
  EXPECT_TRUE(audio.IsPlaying(loop));
  EXPECT_NEAR(audio.PlaybackTime(loop), 0.1f, 1e-5f);

  audio.SetLoop(loop, false);  // 0.6 s in: plays on to the end of its second pass
  audio.Advance(0.35f);
  EXPECT_TRUE(audio.IsPlaying(loop));
  audio.Advance(0.1f);
  EXPECT_FALSE(audio.IsPlaying(loop));
  EXPECT_FALSE(audio.IsPlaying(0));
}

TEST(AudioVoices, TellsTheDeviceWhatToPlayAndStop) {
  RecordingDevice device;
  AudioVoices audio(&device);
  AudioClip tune{"Tune", 1.0f, {}};
  VoiceId a = audio.Play(tune, 2.0f);
  audio.SetVolume(a, 0.25f);
  EXPECT_EQ(device.volume, 0.25f);
  audio.SetLoop(a, true);  // asked for after it started once: the device gets a looping pass
  audio.Advance(1.5f);
  EXPECT_EQ(device.plays, 2);
  EXPECT_TRUE(device.lastLoop);
  EXPECT_TRUE(audio.IsPlaying(a));
  audio.Stop(a);
  audio.Stop(a);
  EXPECT_EQ(device.stops, 2) << "the first pass, then the loop; a second stop is a no-op";
  audio.Play(tune);
  audio.Play(tune);
  audio.StopAll();
  EXPECT_EQ(audio.PlayingCount(), 0);
  EXPECT_EQ(device.stops, 4);
}

}  // namespace
}  // namespace kw

// Sources in a scene: clips found by name in the content, playing on the real-time clock.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/EngineFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace kw {
namespace {

// A silent mono 16-bit WAV of the given length.
std::string Wav(float seconds) {
  // Samples are cut to a whole number before doubling, so the data size stays even: 0.5 s gives
  // 4000 samples and 8000 bytes.
  const uint32_t rate = 8000, bytes = static_cast<uint32_t>(seconds * rate) * 2;
  // The underscores fill the RIFF size field, so the clip lengths checked below have to come from
  // the chunks after it.
  std::string b = "RIFF____WAVEfmt ";
  auto put32 = [&b](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
  };
  put32(16);
  // Format 1 (PCM), one channel. The explicit length matters: without it the string would end at
  // the first zero byte.
  b += std::string("\x01\x00\x01\x00", 4);
  put32(rate);
  put32(rate * 2);
  b += std::string("\x02\x00\x10\x00", 4);
  b += "data";
  put32(bytes);
  b += std::string(bytes, '\0');
  return b;
}

class Sounds : public test::EngineTest {
 protected:
  void SetUp() override {
    // The files are written before the engine starts. The text file is there to show that it does
    // not become a clip.
    content.Write("sounds/bark.wav", Wav(0.5f));
    content.Write("sounds/walk/steps.wav", Wav(1.0f));
    content.Write("sounds/readme.txt", "not a sound");
    StartEngine();
  }
};

TEST_F(Sounds, ClipsAreFoundByNameOnly) {
  AudioSystem& audio = AudioSystem::Current();
  EXPECT_EQ(audio.Names(), (std::vector<std::string>{"bark", "walk/steps"}));
  ASSERT_TRUE(audio.Find("bark"));
  EXPECT_NEAR(audio.Find("bark")->length, 0.5f, 1e-4f);
  EXPECT_TRUE(audio.Find("walk/steps"));
  EXPECT_FALSE(audio.Find("readme"));
  // This path leads to a real file, but a clip is known only by its name under sounds.
  EXPECT_FALSE(audio.Find("../sounds/bark"));
  EXPECT_FALSE(SoundClip("nothing"));
}

TEST_F(Sounds, SourcePlaysForTheClipsLengthEvenWhenPaused) {
  SceneObject& dog = S().Create("Dog");
  AudioSource& source = dog.Add<AudioSource>();
  source.clip = SoundClip("bark");
  source.Play();
  Time::scale = 0.0f;  // a popup is open: the bark still ends on time
  Run(0.3f);
  EXPECT_TRUE(source.IsPlaying());
  Run(0.3f);
  EXPECT_FALSE(source.IsPlaying());
  Time::scale = 1.0f;

  source.loop = true;
  source.Play();
  // Four whole passes of 0.5 s and 0.2 s of the fifth, which is why clearing loop lets it run to
  // 2.5 s: still playing at 2.4 s, over at 2.6 s.
  Run(2.2f);
  EXPECT_TRUE(source.IsPlaying());
  source.loop = false;  // ends with the pass that plays, at 2.5 s
  Run(0.2f);
  EXPECT_TRUE(source.IsPlaying());
  Run(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.PlayOnce(SoundClip("walk/steps"));
  // Longer than bark and shorter than the one-second steps, so only the one-off's own length can
  // keep the source playing. Hiding the dog then ends it with 0.3 s left.
  Run(0.7f);
  EXPECT_TRUE(source.IsPlaying()) << "a one-off sound counts as playing";
  dog.Hide();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sounds, ContentNamingAMissingSoundStopsTheLoad) {
  content.Write("scenes/yard.yaml",
                "- name: Dog\n"
                "  AudioSource:\n"
                "    clip: barc\n");
  try {
    SceneManager::LoadNow("yard");
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("did you mean 'bark'"), std::string::npos) << e.what();
  }
  content.Write("scenes/yard2.yaml",
                "- name: Dog\n"
                "  AudioSource:\n"
                "    clip: bark\n"
                "    playOnAwake: true\n");
  // The load alone must start the sound, through playOnAwake: nothing calls Play and no frame is
  // run before the check.
  SceneManager::LoadNow("yard2");
  AudioSource* source = S().FindFirst<AudioSource>();
  ASSERT_TRUE(source);
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace kw

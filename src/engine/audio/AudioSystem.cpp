// Finds the content's sounds once, runs the sound clock on real time, keeps sources in step.
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Content.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace kw {

namespace {

// Owns the output device, the voices that play on it and a lazily built index of sound files. Find
// scans the folder on first use and reads a clip's length when it is first asked for, while
// Effects advances the voices each frame and then lets the registered sources update theirs. The
// most recently constructed system is the one Current() returns.
AudioSystem* gAudio = nullptr;

}  // namespace

AudioSystem::AudioSystem() : device_(std::make_unique<NullAudioDevice>()), voices_(device_.get()) {
  gAudio = this;
}

AudioSystem::~AudioSystem() {
  // Done here because the device still exists: members are destroyed only after this body.
  voices_.StopAll();
  if (gAudio == this) gAudio = nullptr;
}

AudioSystem& AudioSystem::Current() {
  if (!gAudio) throw std::logic_error("no audio is running");
  return *gAudio;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
  if (!device) device = std::make_unique<NullAudioDevice>();
  // The voices hold a plain pointer, so they switch to the new device before the next line
  // destroys the old one.
  voices_.SetDevice(device.get());
  device_ = std::move(device);
}

void AudioSystem::Scan() {
  // Set before the folder check, so a missing folder is not looked for again.
  scanned_ = true;
  std::error_code ec;
  std::filesystem::path root = Content::Root() / "sounds";
  if (!std::filesystem::is_directory(root, ec)) return;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = it->path().extension().string();
    if (ext != ".ogg" && ext != ".wav") continue;
    std::filesystem::path relative = it->path().lexically_relative(root);
    relative.replace_extension();
    // sounds/dogs/bark.ogg is stored as "dogs/bark"; if bark.wav lies beside it, whichever the
    // iterator meets first is kept.
    files_.emplace(relative.generic_string(), it->path());
  }
}

const AudioClip* AudioSystem::Find(std::string_view name) {
  if (!scanned_) Scan();
  if (auto it = clips_.find(name); it != clips_.end()) return &it->second;
  auto file = files_.find(name);
  if (file == files_.end()) return nullptr;
  std::optional<AudioClip> clip = AudioClip::Load(file->second, file->first);
  if (!clip) return nullptr;
  // Map nodes do not move and clips are never erased, so the pointer stays valid as long as this
  // system lives.
  return &clips_.emplace(file->first, std::move(*clip)).first->second;
}

std::vector<std::string> AudioSystem::Names() {
  if (!scanned_) Scan();
  std::vector<std::string> names;
  for (const auto& [name, path] : files_) names.push_back(name);
  return names;
}

void AudioSystem::Effects(float) {
  voices_.Advance(Time::unscaledDeltaTime);
  // Refs to destroyed sources must go before the loop below dereferences them.
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
  for (Ref<AudioSource>& s : sources_) s->Follow();
}

void AudioSystem::Enabled(AudioSource& source) {
  // Keeps a source listed once, however often it is enabled.
  if (std::none_of(sources_.begin(), sources_.end(),
                   [&source](const Ref<AudioSource>& r) { return r.TryGet() == &source; }))
    sources_.emplace_back(&source);
}

void AudioSystem::Disabled(AudioSource& source) {
  std::erase_if(sources_,
                [&source](const Ref<AudioSource>& r) { return !r || r.TryGet() == &source; });
}

void RegisterAudioTypes(TypeRegistry& registry) { registry.Add<AudioSource>("AudioSource"); }

}  // namespace kw

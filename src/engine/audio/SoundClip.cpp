// Sounds by name: looked up in the running engine's clips, checked when content names them.
#include "engine/audio/SoundClip.h"

#include "engine/audio/AudioSystem.h"

namespace kw {

const AudioClip* SoundClip::Get() const {
  if (name_.empty()) return nullptr;
  return AudioSystem::Current().Find(name_);
}

float SoundClip::Length() const {
  const AudioClip* c = Get();
  return c ? c->length : 0.0f;
}

void Traits<SoundClip>::FromJson(SoundClip& v, const Json& j, Decoder& d) {
  if (j.is_null()) {
    v = SoundClip();
    return;
  }
  if (!j.is_string()) ThrowShape("the name of a sound", j);
  std::string name = j.get<std::string>();
  if (d.content && !AudioSystem::Current().Find(name))
    throw ContentError("no sound '" + name + "'" +
                       DidYouMean(name, AudioSystem::Current().Names()));
  v = SoundClip(std::move(name));
}

}  // namespace kw

// A sound named in content ("chomp"), found among the content's sounds when it is played.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Type.h"

namespace kw {

class SoundClip {
 public:
  SoundClip() = default;
  explicit SoundClip(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  // The clip, or null for none or a name the content does not have.
  const AudioClip* Get() const;
  float Length() const;  // seconds; 0 for none
  explicit operator bool() const { return Get() != nullptr; }
  friend bool operator==(const SoundClip&, const SoundClip&) = default;

 private:
  std::string name_;
};

// In content a sound is its name, checked against the sounds there are.
template <>
struct Traits<SoundClip> : PlainCopy<SoundClip> {
  static std::string Name() { return "sound"; }
  static Json ToJson(const SoundClip& v) { return v.Name().empty() ? Json() : Json(v.Name()); }
  static void FromJson(SoundClip& v, const Json& j, Decoder& d);
};

}  // namespace kw

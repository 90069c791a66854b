// Sprites by name: the shapes the interface draws itself ("ui/rounded-24", "ui/disc") and the
// pictures of the content, which a loader that the platform provides reads on first use.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Type.h"
#include "engine/ui/Sprite.h"

namespace kw {

class SpriteLibrary {
 public:
  using Loader = std::function<SpritePtr(std::string_view name)>;

  // The sprite of that name, made or loaded once per run; null when there is none. A name is
  // only ever looked up, never taken as a path: names holding anything but letters, digits,
  // '_', '-' and single '/' between parts are refused.
  static SpritePtr Find(std::string_view name);
  static bool IsValidName(std::string_view name);
  // Where pictures of the content come from; without one only the built-in shapes exist.
  static void SetLoader(Loader loader);
  // Adds or replaces a sprite under a name (tests, pictures made at run time).
  static void Add(std::string name, SpritePtr sprite);
  // Forgets every sprite made or loaded (the loader stays): a new run of the engine.
  static void Reset();
};

template <>
struct Traits<SpritePtr> {
  static std::string Name() { return "sprite"; }
  static Json ToJson(const SpritePtr& sprite) { return sprite ? Json(sprite->name) : Json(); }
  static void FromJson(SpritePtr& sprite, const Json& json, Decoder& decoder);
  static void Copy(SpritePtr& dst, const SpritePtr& src, const Remap&) { dst = src; }
};

}  // namespace kw

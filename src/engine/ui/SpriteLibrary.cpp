// The table of sprites by name.
#include "engine/ui/SpriteLibrary.h"

#include <charconv>
#include <map>

#include "engine/ui/ShapeSprites.h"

namespace kw {
namespace {

struct Library {
  // The transparent comparison lets Find look up a string_view without building a string.
  std::map<std::string, SpritePtr, std::less<>> sprites;
  SpriteLibrary::Loader loader;
};

Library& State() {
  // Made on first use, so the library can be called while other static objects are still being set
  // up.
  static Library library;
  return library;
}

// "ui/rounded-24" -> 24; false when `name` is not `prefix` and a number.
bool NumberAfter(std::string_view name, std::string_view prefix, float& value) {
  if (name.substr(0, prefix.size()) != prefix) return false;
  const std::string_view digits = name.substr(prefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The number must fill the rest of the name and lie in 1 to 400: "ui/rounded-24px" and
  // "ui/rounded-0" are refused. The upper limit also bounds the size of the texture drawn for it.
  if (error != std::errc() || end != digits.data() + digits.size() || number <= 0 || number > 400) {
    return false;
  }
  value = static_cast<float>(number);
  return true;
}

SpritePtr Named(SpritePtr sprite, std::string_view name) {
  if (!sprite) return nullptr;
  // The shape sprites are shared and cached, so the name goes on a copy; the texture itself is
  // still shared.
  auto copy = std::make_shared<Sprite>(*sprite);
  copy->name = std::string(name);
  return copy;
}

SpritePtr BuiltIn(std::string_view name) {
  float number = 0.0f;
  if (NumberAfter(name, "ui/rounded-", number)) return Named(RoundedRectSprite(number), name);
  if (NumberAfter(name, "ui/shadow-", number)) {
    // The blur follows the radius: "ui/shadow-24" fades over 14.4 units.
    return Named(SoftShadowSprite(number, number * 0.6f), name);
  }
  if (name == "ui/disc") return Named(DiscSprite(), name);
  if (name == "ui/tick") return Named(TickSprite(), name);
  return nullptr;
}

}  // namespace

bool SpriteLibrary::IsValidName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  char previous = 0;
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-';
    // A slash may not follow another, and dots are refused, so the loader is not asked for a path
    // with ".." in it.
    if (!plain && !(c == '/' && previous != '/')) return false;
    previous = c;
  }
  return true;
}

SpritePtr SpriteLibrary::Find(std::string_view name) {
  Library& library = State();
  // Looked up before the name is checked, so a sprite given to Add is found under any name and
  // takes precedence over a built-in one.
  if (auto found = library.sprites.find(name); found != library.sprites.end()) {
    return found->second;
  }
  if (!IsValidName(name)) return nullptr;
  SpritePtr sprite = BuiltIn(name);
  if (!sprite && library.loader) sprite = library.loader(name);
  // Only successes are kept; a missing name goes to the loader again next time.
  if (sprite) library.sprites.emplace(std::string(name), sprite);
  return sprite;
}

void SpriteLibrary::SetLoader(Loader loader) { State().loader = std::move(loader); }

void SpriteLibrary::Add(std::string name, SpritePtr sprite) {
  State().sprites.insert_or_assign(std::move(name), std::move(sprite));
}

// The loader stays set, and sprites already handed out live on with their holders.
void SpriteLibrary::Reset() { State().sprites.clear(); }

void Traits<SpritePtr>::FromJson(SpritePtr& sprite, const Json& json, Decoder&) {
  if (json.is_null()) {
    sprite = nullptr;
    return;
  }
  if (!json.is_string()) throw ContentError("a sprite is given by its name, not " + JsonKind(json));
  const std::string name = json.get<std::string>();
  sprite = SpriteLibrary::Find(name);
  // Null means no sprite on purpose, while an unknown name stops the load with an error.
  if (!sprite) throw ContentError("no sprite named '" + name + "'");
}

}  // namespace kw

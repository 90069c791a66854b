// Pictures of the content by name, read once through the platform's loader.
#include "engine/graphics/TextureLibrary.h"

#include <map>
#include <string>

namespace kw {

namespace {

// Answers a name from one shared map and asks the loader only on a miss; a null result is not
// kept, so a failed name is tried again on the next call.
struct Shelf {
  TextureLibrary::Loader loader;
  std::map<std::string, TexturePtr, std::less<>> textures;
};

Shelf& Textures() {
  static Shelf shelf;
  return shelf;
}

}  // namespace

TexturePtr TextureLibrary::Find(std::string_view name) {
  Shelf& shelf = Textures();
  if (auto it = shelf.textures.find(name); it != shelf.textures.end()) return it->second;
  if (!shelf.loader) return nullptr;
  TexturePtr texture = shelf.loader(name);
  if (texture) shelf.textures.emplace(std::string(name), texture);
  return texture;
}

void TextureLibrary::SetLoader(Loader loader) {
  Textures().loader = std::move(loader);
  // Pictures from the former loader must not answer for the new one.
  Textures().textures.clear();
}

}  // namespace kw

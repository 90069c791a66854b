// Pictures of the content by name for what the scene draws (a particle's heart, a trail's
// streak). The platform, which can read image files, provides the loader.
#pragma once

#include <functional>
#include <string_view>

#include "engine/graphics/Texture.h"

namespace kw {

class TextureLibrary {
 public:
  using Loader = std::function<TexturePtr(std::string_view name)>;

  // The texture called `name`, or null when there is no loader or no such picture.
  static TexturePtr Find(std::string_view name);
  static void SetLoader(Loader loader);
};

}  // namespace kw

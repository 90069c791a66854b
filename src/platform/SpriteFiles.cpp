// Loading interface sprites from PNG files.
#include "platform/SpriteFiles.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/graphics/TextureLibrary.h"
#include "engine/scene/Content.h"
#include "engine/ui/SpriteLibrary.h"
#include "platform/ImageFiles.h"

namespace kw {
namespace {

// The art is drawn at about twice the size it shows at on a 1920x1080 layout.
constexpr float kSpriteDensity = 2.0f;

// "name left top right bottom" lines; '#' starts a comment.
std::map<std::string, Vec4> ReadSlices(const std::filesystem::path& file) {
  std::map<std::string, Vec4> slices;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    float left, top, right, bottom;
    if (fields >> name >> left >> top >> right >> bottom) {
      slices[name] = Vec4(left, bottom, right, top);  // sprites keep left, bottom, right, top
    }
  }
  return slices;
}

SpritePtr LoadSprite(std::string_view name) {
  // The library has checked the name: letters, digits, '_', '-' and single '/' only.
  const std::filesystem::path root = Content::Root() / "sprites";
  const std::filesystem::path file = root / (std::string(name) + ".png");
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  try {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(name);
    sprite->texture = std::make_shared<Texture>(LoadImageFile(file), sprite->name);
    sprite->texture->SetReloadable([file] {
      try {
        return LoadImageFile(file);
      } catch (const ImageFileError& e) {
        ReportWarning(std::string("sprite file ") + file.string() + ": " + e.what());
        return Image();
      }
    });
    sprite->texture->sampler.wrapU = sprite->texture->sampler.wrapV = TextureWrap::Clamp;
    sprite->pixelsPerUnit = kSpriteDensity;
    const auto slices = ReadSlices(file.parent_path() / "slices.txt");
    if (auto found = slices.find(file.stem().string()); found != slices.end()) {
      sprite->border = found->second;
    }
    return sprite;
  } catch (const ImageFileError& e) {
    ReportWarning(std::string("sprite '") + std::string(name) + "': " + e.what());
    return nullptr;
  }
}

}  // namespace

// A material's picture by name (a brush, a particle) is the texture of the sprite of that name.
void InstallSpriteFiles() {
  SpriteLibrary::SetLoader(LoadSprite);
  TextureLibrary::SetLoader([](std::string_view name) -> TexturePtr {
    SpritePtr sprite = SpriteLibrary::Find(name);
    return sprite ? sprite->texture : nullptr;
  });
}

}  // namespace kw

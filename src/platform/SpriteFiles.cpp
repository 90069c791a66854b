// Loading interface sprites from PNG files.
#include "platform/SpriteFiles.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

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

// The size a PNG file declares in its header, or nothing for a file that does not start as one.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
    return std::nullopt;
  }
  auto bigEndian = [&](int at) {
    return static_cast<uint32_t>(head[at]) << 24 | static_cast<uint32_t>(head[at + 1]) << 16 |
           static_cast<uint32_t>(head[at + 2]) << 8 | static_cast<uint32_t>(head[at + 3]);
  };
  const uint32_t width = bigEndian(16), height = bigEndian(20);
  constexpr uint32_t kLargest = 8192;
  if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
  return std::pair<int, int>(static_cast<int>(width), static_cast<int>(height));
}

// Decodes the file when the picture is first drawn or read; a file damaged after its header was
// read is reported then, and the sprite shows blank.
TexturePtr DeferredPicture(const std::filesystem::path& file, std::pair<int, int> size,
                           const std::string& name) {
  return Texture::Deferred(
      size.first, size.second,
      [file] {
        try {
          return LoadImageFile(file);
        } catch (const ImageFileError& e) {
          ReportWarning(std::string("sprite file ") + file.string() + ": " + e.what());
          return Image();
        }
      },
      name);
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
    if (std::optional<std::pair<int, int>> size = PngSize(file)) {
      sprite->texture = DeferredPicture(file, *size, sprite->name);
    } else {
      // Not a PNG by its header: decode now, so that a broken file is reported as it loads.
      sprite->texture = std::make_shared<Texture>(LoadImageFile(file), sprite->name);
    }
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

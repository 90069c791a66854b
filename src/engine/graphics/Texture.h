// A texture as the renderer sees it: pixels in main memory that it uploads, or a GPU-only target.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Image.h"

namespace kw {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Repeat, Clamp, Mirror };

struct SamplerSettings {
  TextureFilter filter = TextureFilter::Linear;
  TextureWrap wrapU = TextureWrap::Repeat;
  TextureWrap wrapV = TextureWrap::Repeat;
  bool mipmaps = true;
};

// Pixels that change (a painted mask, a scrolling picture) live here; whoever changes them calls
// MarkChanged(), and the renderer uploads again when it sees a new Version(). A GPU-only texture
// has no pixels: it is what a camera renders into, and is read back through the Renderer.
class Texture {
 public:
  explicit Texture(Image image, std::string name = {});
  static std::shared_ptr<Texture> GpuOnly(int width, int height, std::string name = {});
  // A picture whose size is known and whose pixels are decoded only when first drawn or read:
  // most interface sprites wait in hidden panels, and decoding them all would slow the launch.
  static std::shared_ptr<Texture> Deferred(int width, int height, std::function<Image()> decode,
                                           std::string name = {});

  const std::string& Name() const { return name_; }
  uint64_t Id() const { return id_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsGpuOnly() const { return gpuOnly_; }

  // The CPU pixels; empty for a GPU-only texture. Call MarkChanged() after writing to them.
  // Asking for them keeps them in memory from then on (decoding them again if they were let go).
  Image& Pixels();
  const Image& Pixels() const;
  // Replaces the pixels, possibly with another size.
  void SetPixels(Image image);
  void MarkChanged() { ++version_; }
  uint64_t Version() const { return version_; }

  // A picture read from a file can let its CPU copy go once the renderer holds it, and decode it
  // again from `reload` should anyone read or paint it later: most interface sprites are only
  // ever drawn, and keeping both copies doubles what they cost.
  void SetReloadable(std::function<Image()> reload);
  // For the renderer: the pixels to upload, decoded again if they were let go.
  const Image& PixelsToUpload() const;
  // For the renderer, after an upload: lets the CPU copy go if nobody has asked for it.
  void UploadDone() const;
  bool PixelsHeld() const { return !image_.Empty(); }

  SamplerSettings sampler;

 private:
  Texture() = default;

  std::string name_;
  uint64_t id_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool gpuOnly_ = false;
  uint64_t version_ = 1;
  mutable Image image_;
  std::function<Image()> reload_;
  mutable bool readOnCpu_ = false;  // someone read or painted the pixels: they stay
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace kw

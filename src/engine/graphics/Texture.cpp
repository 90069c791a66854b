// Texture identity and versioning.
#include "engine/graphics/Texture.h"

#include <atomic>

namespace kw {
namespace {

// Ids are never reused, so a renderer's cache keyed by id cannot mistake a new texture for a dead
// one.
uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

Texture::Texture(Image image, std::string name)
    : name_(std::move(name)),
      id_(NextTextureId()),
      width_(image.Width()),
      height_(image.Height()),
      image_(std::move(image)) {}

std::shared_ptr<Texture> Texture::GpuOnly(int width, int height, std::string name) {
  std::shared_ptr<Texture> texture(new Texture());
  texture->name_ = std::move(name);
  texture->id_ = NextTextureId();
  texture->width_ = width;
  texture->height_ = height;
  texture->gpuOnly_ = true;
  texture->sampler.mipmaps = false;
  texture->sampler.wrapU = texture->sampler.wrapV = TextureWrap::Clamp;
  return texture;
}

Image& Texture::Pixels() {
  PixelsToUpload();
  readOnCpu_ = true;
  return image_;
}

const Image& Texture::Pixels() const {
  PixelsToUpload();
  readOnCpu_ = true;
  return image_;
}

void Texture::SetReloadable(std::function<Image()> reload) { reload_ = std::move(reload); }

const Image& Texture::PixelsToUpload() const {
  if (image_.Empty() && reload_ && !gpuOnly_) {
    image_ = reload_();
    // A file that changed size under us must not change what callers were told.
    if (image_.Width() != width_ || image_.Height() != height_) image_ = Image();
  }
  return image_;
}

void Texture::UploadDone() const {
  if (reload_ && !readOnCpu_) image_ = Image();
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<Image()> decode,
                                           std::string name) {
  std::shared_ptr<Texture> texture(new Texture());
  texture->name_ = std::move(name);
  texture->id_ = NextTextureId();
  texture->width_ = width;
  texture->height_ = height;
  texture->reload_ = std::move(decode);
  return texture;
}

void Texture::SetPixels(Image image) {
  reload_ = nullptr;
  width_ = image.Width();
  height_ = image.Height();
  image_ = std::move(image);
  MarkChanged();
}

}  // namespace kw

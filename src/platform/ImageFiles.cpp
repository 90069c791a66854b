// PNG files through SDL2_image.
#include "platform/ImageFiles.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace kw {

// Carries pictures between Image, whose row 0 is the bottom, and files, whose first row is the
// top, by way of a 32-bit SDL surface. Saving turns a copy over and lets SDL read it; loading
// converts whatever was decoded to the same pixel format and turns the rows over while copying.
// Failures in SDL or SDL2_image come out as ImageFileError with the file's path in front.
void SavePng(const Image& image, const std::filesystem::path& file) {
  Image flipped = image;
  flipped.FlipRows();
  // The surface borrows the pixels of `flipped` instead of copying them, so `flipped` must outlive
  // it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(flipped.Data(), flipped.Width(), flipped.Height(), 32,
                                         flipped.Width() * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) throw ImageFileError(file.string() + ": " + SDL_GetError());
  const int rc = IMG_SavePNG(surface, file.string().c_str());
  // Freed before rc is looked at, so the throw below does not leak it.
  SDL_FreeSurface(surface);
  if (rc != 0) throw ImageFileError(file.string() + ": cannot write: " + IMG_GetError());
}

Image LoadImageFile(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) throw ImageFileError(file.string() + ": " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw ImageFileError(file.string() + ": " + SDL_GetError());
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Surface rows may be padded, so the source advances by pitch while only w * 4 bytes are
    // copied. With h = 4, y = 0 lands in row 3 and y = 3 in row 0.
    std::memcpy(&image.At(0, rgba->h - 1 - y),
                static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace kw

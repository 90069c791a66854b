// Reading and writing pictures as files (PNG, and whatever SDL2_image reads).
#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/graphics/Image.h"

namespace kw {

class ImageFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Row 0 of `image` is the bottom row; files keep the top row first, and this turns them over.
void SavePng(const Image& image, const std::filesystem::path& file);
Image LoadImageFile(const std::filesystem::path& file);

}  // namespace kw

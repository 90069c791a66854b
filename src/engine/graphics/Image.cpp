// Filling and flipping of in-memory pictures.
#include "engine/graphics/Image.h"

#include <algorithm>
#include <stdexcept>

namespace kw {

Image::Image(int width, int height, Rgba8 fill) : width_(width), height_(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("Image size must not be negative");
  // Widening one factor first keeps the texel count from overflowing int, as 50000 by 50000 would.
  pixels_.assign(static_cast<size_t>(width) * height, fill);
}

void Image::Fill(Rgba8 colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void Image::FlipRows() {
  // With 3 rows, 0 and 2 trade places and row 1 stays; with no rows, bottom starts at -1 and
  // nothing runs.
  for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&At(0, top), &At(0, top) + width_, &At(0, bottom));
  }
}

}  // namespace kw

// A picture in main memory: 8-bit RGBA texels, row 0 at the bottom like screen points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kw {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba8 fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // Texel (x, y), x to the right and y upwards from the bottom-left corner; no bounds check.
  Rgba8& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba8& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  void Fill(Rgba8 colour);
  // Mirrors the rows: converts between bottom-up (ours, GL's) and top-down (files') order.
  void FlipRows();

  Rgba8* Data() { return pixels_.data(); }
  const Rgba8* Data() const { return pixels_.data(); }
  size_t ByteSize() const { return pixels_.size() * sizeof(Rgba8); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba8> pixels_;
};

}  // namespace kw

// The seam between the engine and whatever draws: a frame in, pictures and counts out.
#pragma once

#include "engine/graphics/FrameData.h"
#include "engine/graphics/Image.h"

namespace kw {

struct RenderStats {
  int drawCalls = 0;
  long long triangles = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Draws the frame: every camera in order, then the overlay. Pointers in `frame` need only live
  // until this returns.
  virtual void Render(const FrameData& frame) = 0;
  // The screen as the last frame left it, row 0 at the bottom.
  virtual Image ReadPixels() = 0;
  // What the last camera targeting `target` rendered into it; empty when nothing did.
  virtual Image ReadPixels(const Texture& target) = 0;
  // Counts of the last Render.
  virtual RenderStats Stats() const = 0;
};

// Draws nothing: for runs with no window. It still counts what a real renderer would draw (every
// item, line and particle batch some camera's mask lets through, and the overlay) so headless
// tools report plausible figures.
class NullRenderer : public Renderer {
 public:
  void Render(const FrameData& frame) override;
  Image ReadPixels() override;
  Image ReadPixels(const Texture& target) override;
  RenderStats Stats() const override { return stats_; }

 private:
  RenderStats stats_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace kw

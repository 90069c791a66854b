// The renderer used with no window: counts the frame and keeps a blank screen.
#include "engine/graphics/Renderer.h"

namespace kw {

// Counts what a frame would take to draw without drawing it. Each Render starts again from zero
// and adds per camera, so an item that two cameras let through counts twice, while the overlay
// counts once. The frame's size is kept for the screen's ReadPixels, which gives opaque black; the
// one for a texture gives transparent black of that texture's size.
void NullRenderer::Render(const FrameData& frame) {
  stats_ = {};
  width_ = frame.width;
  height_ = frame.height;
  for (const CameraData& camera : frame.cameras) {
    for (const DrawItem& item : frame.items) {
      // The layer is cut to 0..31 so the shift stays within the mask: layer 33 tests bit 1.
      if (!item.mesh || !item.material || !(camera.cullingMask & (1u << (item.layer & 31))))
        continue;
      ++stats_.drawCalls;
      stats_.triangles += static_cast<long long>(item.mesh->TriangleCount(item.submesh));
    }
    for (const LineStrip& line : frame.lines) {
      if (line.points.size() < 2 || !(camera.cullingMask & (1u << (line.layer & 31)))) continue;
      ++stats_.drawCalls;
      // Two triangles per segment: 5 points make 4 segments and 8 triangles, or 5 and 10 when
      // looped.
      stats_.triangles += 2 * static_cast<long long>(line.points.size() - (line.loop ? 0 : 1));
    }
    for (const ParticleBatch& batch : frame.particles) {
      if (batch.particles.empty() || !(camera.cullingMask & (1u << (batch.layer & 31)))) continue;
      ++stats_.drawCalls;
      stats_.triangles += 2 * static_cast<long long>(batch.particles.size());
    }
  }
  if (!frame.overlay.empty()) {
    ++stats_.drawCalls;
    stats_.triangles += 2 * static_cast<long long>(frame.overlay.size());
  }
}

Image NullRenderer::ReadPixels() { return Image(width_, height_, Rgba8{0, 0, 0, 255}); }

Image NullRenderer::ReadPixels(const Texture& target) {
  return Image(target.Width(), target.Height(), Rgba8{0, 0, 0, 0});
}

}  // namespace kw

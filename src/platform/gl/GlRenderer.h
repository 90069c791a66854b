// The OpenGL ES 3.0 renderer: draws a FrameData into the current context's window.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "platform/gl/GlResources.h"
#include "platform/gl/GlShaders.h"

namespace kw {

enum class RenderQuality { Auto, Low, High };

struct GlRendererSettings {
  RenderQuality quality = RenderQuality::Auto;  // Auto: Low on software drivers, else High
  int msaaSamples = -1;                         // -1 picks: 4 at High quality, none at Low
  bool edgeSmoothing =
      false;  // without MSAA: a pass that softens edges (a quarter of a software frame)
  int shadowMapSize = -1;  // texels each way; -1: 2048 at High quality, 1024 at Low; 0: none
};

// Needs a current GL ES 3 context for its whole life. Each Render draws the frame into its own
// multisampled picture, resolves it and copies it to the context's default framebuffer; the
// window then presents it.
class GlRenderer : public Renderer {
 public:
  explicit GlRenderer(GlRendererSettings settings = {});
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void Render(const FrameData& frame) override;
  Image ReadPixels() override;
  Image ReadPixels(const Texture& target) override;
  RenderStats Stats() const override { return stats_; }

  // Draw calls and triangles of the last frame's sun shadow passes, apart from Stats().
  RenderStats ShadowStats() const { return shadowStats_; }
  // The driver, for logs: "llvmpipe (LLVM 15.0.6, 256 bits), 4x MSAA".
  std::string Description() const;
  bool IsSoftware() const { return software_; }
  int Samples() const { return samples_; }
  bool IsLowQuality() const { return lowQuality_; }

 private:
  struct Visible;
  struct Pass;
  struct DynamicVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
  };

  const gl::Program& Use(gl::ProgramKind kind, bool skinned, bool instanced,
                         bool alphaTest = false);
  void RenderCamera(const FrameData& frame, const CameraData& camera);
  void ShadowPass(const FrameData& frame, const CameraData& camera, const Mat4& viewProj);
  void DrawSky(const FrameData& frame, const Mat4& viewProj);
  void DrawOpaque(const FrameData& frame, Pass& pass, std::vector<int>& items);
  void DrawBlended(const FrameData& frame, Pass& pass, const std::vector<int>& items);
  void DrawOne(const FrameData& frame, Pass& pass, int index, RenderStats& stats);
  void DrawInstanced(const FrameData& frame, Pass& pass, const std::vector<int>& group,
                     RenderStats& stats);
  void DrawOverlay(const FrameData& frame, gl::Surface& surface);
  void DrawCameraCanvas(Pass& pass);
  // Screen-pixel quads with their stencil marks into the bound target of `width` x `height`;
  // `depth` null draws over everything, else at that depth, behind nearer scenery.
  void DrawQuads(const std::vector<UiQuad>& quads, int width, int height, const float* depth,
                 RenderStats& stats);
  void SmoothEdges(const gl::Surface& from, gl::Surface& to);
  void SetFrameUniforms(const gl::Program& p, const FrameData& frame, const Pass& pass);
  void SetMaterial(const gl::Program& p, const Material& m, const Pass& pass, bool receiveShadows);
  GLuint BindTexture(int unit, const Texture* texture);
  GLuint MeshVao(const FrameData& frame, int index, gl::GpuMesh& gpu);
  void UploadJoints(std::span<const Mat4> palette);
  void StreamDynamic(const std::vector<DynamicVertex>& vertices,
                     const std::vector<uint32_t>& indices);
  void EnsureScreen(int width, int height);
  void EnsureShadowMap();
  void Resolve(const gl::Surface& s);

  GlRendererSettings settings_;
  bool software_ = false;
  bool lowQuality_ = false;
  bool smoothing_ = false;
  bool reportedGlError_ = false;
  int samples_ = 0;
  std::string driver_;
  uint64_t frameNumber_ = 0;
  RenderStats stats_;
  RenderStats shadowStats_;

  gl::Resources resources_;
  std::map<gl::ProgramVariant, gl::Program> programs_;
  gl::Surface screen_;
  gl::Surface smoothed_;           // the picture after edge smoothing, when that is on
  gl::Surface* final_ = &screen_;  // what the window shows and ReadPixels returns

  GLuint shadowFbo_ = 0, shadowTexture_ = 0;
  Mat4 shadowMatrix_{1.0f};
  GLuint shadowCacheFbo_ = 0, shadowCacheDepth_ = 0;
  uint64_t shadowCacheKey_ = 0;         // the still casters and sun view the cache holds
  bool shadowCachedThisFrame_ = false;  // the cache serves the frame's first shadow pass only
  std::vector<uint64_t> casterKeys_, lastCasterKeys_;
  uint64_t shadowFrame_ = 0;  // the frame the map was last drawn in, and for which layers
  uint32_t shadowMask_ = 0;
  float shadowTexelWorld_ = 0.0f;

  GLuint jointTexture_ = 0;
  int jointRows_ = 0;
  GLuint instanceBuffer_ = 0;
  GLuint dynamicVao_ = 0, dynamicVertices_ = 0, dynamicIndices_ = 0;
  GLuint skyVao_ = 0;

  // Blend shapes are applied on the CPU into per-frame buffers, one slot per morphed item.
  struct MorphSlot {
    GLuint vao = 0, positions = 0, normals = 0;
  };
  std::vector<MorphSlot> morphSlots_;
  std::vector<int> morphSlotOfItem_;
  int morphSlotsUsed_ = 0;
  std::vector<Bounds> itemBounds_;
};

}  // namespace kw

// Everything one frame draws, filled by the engine and handed to a Renderer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Math.h"

namespace kw {

// A rectangle from its bottom-left corner: pixels for the overlay, 0..1 for viewports and uvs.
struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

enum class ClearMode {
  Sky,        // the lighting's sky gradient, and depth
  Color,      // `clearColor`, and depth
  DepthOnly,  // keep what earlier cameras drew, clear depth
  Nothing     // draw over the target as it is
};

enum class StencilOp {
  None,   // draw normally
  Write,  // draw, and mark the texels the quad covers (texture alpha over 0.5) with `stencilRef`
  TestEqual,    // draw only where the mark equals `stencilRef` (inside a mask)
  TestNotEqual  // draw only where the mark differs from `stencilRef` (a cut-out: outside a mask)
};

// One overlay quad in screen pixels from the bottom left, rotated about its `pivot` (a share of
// its size). Colours are straight alpha, multiplied with the texture; a null texture is white.
struct UiQuad {
  Rect rect;
  const Texture* texture = nullptr;
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  Vec4 color{1.0f};
  float rotation = 0.0f;  // degrees, counter-clockwise
  Vec2 pivot{0.5f, 0.5f};
  StencilOp stencil = StencilOp::None;
  uint8_t stencilRef = 1;
  bool colorWrite = true;  // false: a mask that marks but does not show
  bool clearMark = false;  // where it draws, the mark goes back to 0 (a cut-out's stencil op)
};

// View matrices look down +z in our left-handed space (glm::lookAtLH); projections map depth to
// -1..1 (glm::perspectiveLH_NO, glm::orthoLH_NO). Cameras render in list order.
struct CameraData {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // share of the target, from its bottom-left corner
  ClearMode clear = ClearMode::Sky;
  Vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
  uint32_t cullingMask = 0xffffffffu;  // bit n draws layer n
  TexturePtr target;                   // null: the screen
  bool shadows = true;                 // whether this camera's draws sample the sun's shadow
  // Camera canvases: quads in screen pixels on a plane `canvasDistance` metres in front of the
  // camera, drawn in depth with what it sees (nearer scenery covers them), sorted among the
  // blended surfaces by that distance.
  std::vector<UiQuad> canvas;
  float canvasDistance = 100.0f;
};

struct Lighting {
  Vec3 sunDirection = glm::normalize(Vec3(-0.4f, -0.8f, 0.45f));  // the way the light travels
  Vec3 sunColor{1.0f, 0.93f, 0.8f};
  float sunIntensity = 0.8f;
  float shadowSoftness = 1.2f;   // filter radius in shadow-map texels
  float shadowStrength = 0.75f;  // 1 is black shade, 0 no shade
  float shadowDistance = 40.0f;  // metres from the camera that still cast shadows
  Vec3 skyAmbient{0.36f, 0.42f, 0.55f};
  Vec3 groundAmbient{0.30f, 0.28f, 0.22f};
  Vec3 rimColor{1.0f, 0.95f, 0.85f};
  float rimStrength = 0.35f;
  Vec3 hazeColor{0.78f, 0.86f, 0.95f};
  float hazeStart = 25.0f;  // metres: no haze nearer than this
  float hazeEnd = 140.0f;   // metres: full haze from here on
  float hazeMax = 0.85f;    // how much haze covers at hazeEnd
  Vec3 skyTop{0.25f, 0.52f, 0.92f};
  Vec3 skyHorizon{0.80f, 0.90f, 0.98f};
  Vec3 skyBottom{0.62f, 0.72f, 0.62f};
};

struct DrawItem {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;
  Mat4 world{1.0f};
  std::span<const Mat4> jointPalette;   // skinning: joint world matrix x inverse bind, per joint
  std::span<const float> morphWeights;  // blend shape weights 0..1, by morph target index
  int layer = 0;
  bool castShadows = true;
  bool receiveShadows = true;
};

// A polyline drawn as a camera-facing ribbon: lines, leashes, arcs and trails.
struct LineStrip {
  std::vector<Vec3> points;
  std::vector<Vec4> colors;   // per point; empty uses the material's "_Color"
  std::vector<float> widths;  // per point in metres; empty uses `width`
  float width = 0.05f;
  bool loop = false;
  const Material* material = nullptr;
  int layer = 0;
};

struct Particle {
  Vec3 position{0.0f};
  float size = 0.1f;  // metres across
  Vec4 color{1.0f};
  float rotation = 0.0f;  // degrees about the view axis
};

struct ParticleBatch {
  std::vector<Particle> particles;
  const Material* material = nullptr;
  int layer = 0;
};

struct FrameData {
  int width = 0;  // the screen in pixels
  int height = 0;
  std::vector<CameraData> cameras;
  Lighting lighting;
  std::vector<DrawItem> items;
  std::vector<LineStrip> lines;
  std::vector<ParticleBatch> particles;
  std::vector<UiQuad> overlay;  // drawn in order over all cameras' pictures
};

}  // namespace kw

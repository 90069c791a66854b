// The GL ES renderer drawing small frames offscreen, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/graphics/Shapes.h"
#include "platform/Window.h"

namespace kw {
namespace {

constexpr int kSize = 64;

Window* SharedWindow() {
  static std::unique_ptr<Window> window = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowSetup o;
    o.width = o.height = kSize;
    o.hidden = true;
    try {
      return std::make_unique<Window>(o);
    } catch (const PlatformError&) {
      return std::unique_ptr<Window>();
    }
  }();
  return window.get();
}

// A unit square facing a camera that looks down +z; optionally skinned to joint 0.
std::shared_ptr<Mesh> Square(bool skinned = false) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  mesh->normals.assign(4, Vec3(0, 0, -1));
  mesh->uv0 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  mesh->submeshes = {{0, 6, 0}};
  if (skinned) {
    mesh->joints.assign(4, glm::u16vec4(0));
    mesh->weights.assign(4, Vec4(1, 0, 0, 0));
  }
  mesh->RecalculateBounds();
  return mesh;
}

class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = SharedWindow();
    if (!window_) GTEST_SKIP() << "no GL ES 3 context on this machine";
    CameraData cam;
    cam.view = glm::lookAtLH(Vec3(0, 0, -5), Vec3(0), Vec3(0, 1, 0));
    cam.projection = glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 20.0f);
    cam.clear = ClearMode::Color;
    cam.clearColor = Vec4(0, 0, 0, 1);
    cam.shadows = false;
    frame_.cameras.push_back(cam);
    frame_.width = frame_.height = kSize;
  }

  Material* Flat(Vec4 colour, ShaderKind kind = ShaderKind::Unlit) {
    materials_.push_back(std::make_shared<Material>(kind));
    materials_.back()->SetColor("_Color", colour);
    return materials_.back().get();
  }

  DrawItem& Draw(const std::shared_ptr<Mesh>& mesh, const Material* m, Mat4 world = Mat4(1.0f)) {
    meshes_.push_back(mesh);
    DrawItem item;
    item.mesh = mesh.get();
    item.material = m;
    item.world = world;
    frame_.items.push_back(item);
    return frame_.items.back();
  }

  Image Render() {
    window_->Renderer().Render(frame_);
    return window_->Renderer().ReadPixels();
  }

  Window* window_ = nullptr;
  FrameData frame_;
  std::vector<std::shared_ptr<Mesh>> meshes_;
  std::vector<MaterialPtr> materials_;
};

// Centre of the screen, its left and right quarters.
constexpr int kMid = kSize / 2, kLeft = kSize / 4, kRight = 3 * kSize / 4;

TEST_F(GlRendererTest, DrawsTheCamerasLayersOnlyAndFacesTheRightWay) {
  Draw(Square(), Flat({1, 0, 0, 1}));
  Draw(Square(), Flat({0, 1, 0, 1}), glm::translate(Mat4(1.0f), Vec3(0, 0, -1))).layer = 3;
  frame_.cameras[0].cullingMask = ~(1u << 3);
  Image image = Render();
  EXPECT_EQ(image.At(kMid, kMid), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(image.At(1, 1), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(window_->Renderer().Stats().drawCalls, 1);
  EXPECT_EQ(window_->Renderer().Stats().triangles, 2);

  // Seen from behind, a one-sided square is culled.
  frame_.cameras[0].view = glm::lookAtLH(Vec3(0, 0, 5), Vec3(0), Vec3(0, 1, 0));
  EXPECT_EQ(Render().At(kMid, kMid), (Rgba8{0, 0, 0, 255}));
}

TEST_F(GlRendererTest, TheScreenFollowsTheFramesSize) {
  Draw(Square(), Flat({1, 0, 0, 1}), glm::scale(Mat4(1.0f), Vec3(2.0f)));
  Render();
  frame_.width = 40;
  frame_.height = 24;
  Image image = Render();
  ASSERT_EQ(image.Width(), 40);
  ASSERT_EQ(image.Height(), 24);
  EXPECT_EQ(image.At(39, 23), (Rgba8{255, 0, 0, 255}));
}

TEST_F(GlRendererTest, IdenticalSceneryDrawsAsOneInstancedCall) {
  auto square = Square();
  Material* m = Flat({0, 1, 0, 1});
  for (float x : {-0.5f, 0.5f}) {
    Draw(square, m, glm::scale(glm::translate(Mat4(1.0f), Vec3(x, 0, 0)), Vec3(0.5f)));
  }
  Image image = Render();
  EXPECT_EQ(image.At(kLeft, kMid), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(image.At(kRight, kMid), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(image.At(kMid, kSize - 4), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(window_->Renderer().Stats().drawCalls, 1);
  EXPECT_EQ(window_->Renderer().Stats().triangles, 4);
}

TEST_F(GlRendererTest, PaintedTexturesUploadAgainWhenTheirVersionChanges) {
  auto texture = std::make_shared<Texture>(Image(4, 4, {255, 255, 255, 255}));
  Material* m = Flat({1, 1, 1, 1});
  m->SetTexture("_MainTex", texture);
  Draw(Square(), m);
  EXPECT_EQ(Render().At(kMid, kMid), (Rgba8{255, 255, 255, 255}));
  texture->Pixels().Fill({0, 0, 255, 255});
  texture->MarkChanged();
  EXPECT_EQ(Render().At(kMid, kMid), (Rgba8{0, 0, 255, 255}));
}

TEST_F(GlRendererTest, TheCoatMaskBlendsDirtIntoTheCleanCoat) {
  Image mask(2, 1);
  mask.At(0, 0) = {0, 0, 0, 0};    // left half dirty
  mask.At(1, 0) = {0, 0, 0, 255};  // right half clean
  auto maskTexture = std::make_shared<Texture>(mask);
  maskTexture->sampler.filter = TextureFilter::Nearest;
  Material* m = Flat({1, 1, 1, 1});
  m->SetTexture("_MainTex", maskTexture);
  m->SetTexture("_ColorTex", std::make_shared<Texture>(Image(2, 2, {200, 200, 200, 255})));
  m->SetColor("_DirtColor", Vec4(0.5f, 0.25f, 0.0f, 1.0f));
  Draw(Square(), m, glm::scale(Mat4(1.0f), Vec3(2.0f)));
  Image image = Render();
  EXPECT_EQ(image.At(kRight, kMid), (Rgba8{200, 200, 200, 255}));
  EXPECT_NEAR(image.At(kLeft, kMid).r, 100, 2);
  EXPECT_NEAR(image.At(kLeft, kMid).g, 50, 2);
}

TEST_F(GlRendererTest, SkinningAndBlendShapesMoveVertices) {
  const std::vector<Mat4> palette = {glm::translate(Mat4(1.0f), Vec3(-0.5f, 0, 0))};
  DrawItem& skinned = Draw(Square(true), Flat({1, 0, 0, 1}), glm::scale(Mat4(1.0f), Vec3(0.5f)));
  skinned.jointPalette = palette;
  auto shaped = Square();
  shaped->morphTargets.push_back({"Right", std::vector<Vec3>(4, Vec3(0.5f, 0, 0)), {}});
  const std::vector<float> weights = {1.0f};
  Draw(shaped, Flat({0, 0, 1, 1}), glm::scale(Mat4(1.0f), Vec3(0.5f))).morphWeights = weights;
  Image image = Render();
  // The palette, not the world matrix, places the skinned square: full size, shifted left.
  EXPECT_EQ(image.At(kLeft - 8, kMid), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(image.At(kRight - 4, kMid), (Rgba8{0, 0, 255, 255}));
}

TEST_F(GlRendererTest, LinesAndParticlesFaceTheCameraAndKeepToTheirLayers) {
  Material* rope = Flat({1, 0, 1, 1}, ShaderKind::Line);
  LineStrip line;
  line.points = {{-1.5f, 0.5f, 0}, {0, 0.5f, 0}, {1.5f, 0.5f, 0}};
  line.width = 0.2f;
  line.material = rope;
  frame_.lines.push_back(line);
  Material* dots = Flat({0, 1, 1, 1}, ShaderKind::Particle);
  ParticleBatch near, hidden;
  near.particles.push_back({Vec3(0, -0.5f, 0), 0.5f, Vec4(1.0f), 0.0f});
  near.material = dots;
  hidden = near;
  hidden.particles[0].position = Vec3(-0.6f, -0.5f, 0);
  hidden.layer = 4;
  frame_.particles = {near, hidden};
  frame_.cameras[0].cullingMask = ~(1u << 4);
  Image image = Render();
  const int lineY = kMid + kSize / 4, dotY = kMid - kSize / 4;
  EXPECT_EQ(image.At(kLeft, lineY), (Rgba8{255, 0, 255, 255}));
  EXPECT_EQ(image.At(kRight, lineY), (Rgba8{255, 0, 255, 255}));
  EXPECT_EQ(image.At(kLeft, lineY + 8), (Rgba8{0, 0, 0, 255}));
  // A soft dot: solid in the middle, nothing at its corner; the hidden layer's dot is not there.
  EXPECT_EQ(image.At(kMid, dotY), (Rgba8{0, 255, 255, 255}));
  EXPECT_EQ(image.At(kMid + 7, dotY + 7), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(image.At(static_cast<int>((1 - 0.6f) * kMid), dotY), (Rgba8{0, 0, 0, 255}));
}

TEST_F(GlRendererTest, BlendedSurfacesDrawFarToNear) {
  // Listed near first: sorting must still put the far one underneath. Particle materials blend
  // without lighting, so the colours stay exact.
  Draw(Square(), Flat({1, 0, 0, 0.5f}, ShaderKind::Particle),
       glm::translate(Mat4(1.0f), Vec3(0, 0, -1)));
  Draw(Square(), Flat({0, 0, 1, 0.5f}, ShaderKind::Particle),
       glm::translate(Mat4(1.0f), Vec3(0, 0, 1)));
  const Rgba8 c = Render().At(kMid, kMid);
  EXPECT_NEAR(c.r, 128, 3);  // red on top, over half blue
  EXPECT_NEAR(c.b, 64, 3);
}

TEST_F(GlRendererTest, CamerasRenderIntoTexturesThatCanBeReadAndShown) {
  auto target = Texture::GpuOnly(16, 16, "card");
  CameraData card = frame_.cameras[0];
  card.target = target;
  card.clearColor = Vec4(0, 1, 0, 1);
  frame_.cameras.insert(frame_.cameras.begin(), card);
  frame_.cameras[1].cullingMask = 0;  // the screen camera shows nothing of the scene
  UiQuad quad;
  quad.rect = {0, 0, kSize / 2.0f, static_cast<float>(kSize)};
  quad.texture = target.get();
  frame_.overlay.push_back(quad);
  Image screen = Render();
  Image picture = window_->Renderer().ReadPixels(*target);
  ASSERT_EQ(picture.Width(), 16);
  EXPECT_EQ(picture.At(8, 8), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(screen.At(kLeft, kMid), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(screen.At(kRight, kMid), (Rgba8{0, 0, 0, 255}));
}

TEST_F(GlRendererTest, OverlayMasksClipWhatIsDrawnInsideThem) {
  frame_.cameras[0].cullingMask = 0;
  UiQuad mask;
  mask.rect = {0, 0, kSize / 2.0f, static_cast<float>(kSize)};
  mask.stencil = StencilOp::Write;
  mask.stencilRef = 1;
  mask.colorWrite = false;
  UiQuad inside;
  inside.rect = {0, 0, static_cast<float>(kSize), static_cast<float>(kSize)};
  inside.color = Vec4(1, 1, 0, 1);
  inside.stencil = StencilOp::TestEqual;
  inside.stencilRef = 1;
  frame_.overlay = {mask, inside};
  Image image = Render();
  EXPECT_EQ(image.At(kLeft, kMid), (Rgba8{255, 255, 0, 255}));
  EXPECT_EQ(image.At(kRight, kMid), (Rgba8{0, 0, 0, 255}));
}

TEST_F(GlRendererTest, CutOutsDrawWhereverTheHoleDidNotMarkAndClearTheMarkThere) {
  frame_.cameras[0].cullingMask = 0;
  const float full = static_cast<float>(kSize);
  auto quad = [](Rect rect, StencilOp op, uint8_t ref, Vec4 colour = Vec4(1)) {
    UiQuad q;
    q.rect = rect;
    q.stencil = op;
    q.stencilRef = ref;
    q.color = colour;
    q.colorWrite = op != StencilOp::Write;
    return q;
  };
  // An outer mask over the left half marks 1, a hole in the middle inside it marks 2.
  UiQuad outer = quad({0, 0, full / 2, full}, StencilOp::Write, 1);
  UiQuad hole = quad({full / 4 - 4, full / 2 - 4, 8, 8}, StencilOp::Write, 2);
  UiQuad veil = quad({0, 0, full, full}, StencilOp::TestNotEqual, 2, Vec4(0, 0, 1, 1));
  veil.clearMark = true;
  // Drawn after the veil, only where the mark is 0 again: all but the hole.
  UiQuad after = quad({0, 0, full, full}, StencilOp::TestEqual, 0, Vec4(0, 1, 0, 1));
  frame_.overlay = {outer, hole, veil};
  Image image = Render();
  EXPECT_EQ(image.At(kLeft, kMid), (Rgba8{0, 0, 0, 255}));     // the hole stays clear
  EXPECT_EQ(image.At(kLeft, 4), (Rgba8{0, 0, 255, 255}));      // inside the outer mask
  EXPECT_EQ(image.At(kRight, kMid), (Rgba8{0, 0, 255, 255}));  // and outside it
  frame_.overlay.push_back(after);
  image = Render();
  EXPECT_EQ(image.At(kLeft, kMid), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(image.At(kLeft, 4), (Rgba8{0, 255, 0, 255}));  // the veil cleared the outer mark
  EXPECT_EQ(image.At(kRight, kMid), (Rgba8{0, 255, 0, 255}));
}

TEST_F(GlRendererTest, CameraCanvasesSitInDepthWithTheWorld) {
  // The camera stands at z -5; the canvas's plane is 5 m ahead, at z 0. A green square before
  // it covers the left half, a blue one behind it the right half.
  Draw(Square(), Flat({0, 1, 0, 1}),
       glm::scale(glm::translate(Mat4(1.0f), Vec3(-0.5f, 0, -1)), Vec3(1, 2, 1)));
  Draw(Square(), Flat({0, 0, 1, 1}),
       glm::scale(glm::translate(Mat4(1.0f), Vec3(0.5f, 0, 1)), Vec3(1, 2, 1)));
  UiQuad board;
  board.rect = {0, 0, static_cast<float>(kSize), static_cast<float>(kSize) / 2};
  board.color = Vec4(1, 0, 0, 1);
  frame_.cameras[0].canvas = {board};
  frame_.cameras[0].canvasDistance = 5;
  Image image = Render();
  EXPECT_EQ(image.At(kLeft, kSize / 4), (Rgba8{0, 255, 0, 255}));   // nearer scenery covers it
  EXPECT_EQ(image.At(kRight, kSize / 4), (Rgba8{255, 0, 0, 255}));  // it covers what is behind
  EXPECT_EQ(image.At(kRight, 3 * kSize / 4), (Rgba8{0, 0, 255, 255}));
  // The screen's overlay still goes over everything.
  UiQuad hud = board;
  hud.color = Vec4(1, 1, 1, 1);
  frame_.overlay = {hud};
  EXPECT_EQ(Render().At(kLeft, kSize / 4), (Rgba8{255, 255, 255, 255}));
}

TEST_F(GlRendererTest, TheSunCastsShadowsOnTheGround) {
  // Looking straight down with +x to the right; 8 m across the screen.
  CameraData& cam = frame_.cameras[0];
  cam.view = glm::lookAtLH(Vec3(0, 8, 0), Vec3(0), Vec3(0, 0, 1));
  cam.projection = glm::orthoLH_NO(-4.0f, 4.0f, -4.0f, 4.0f, 0.1f, 30.0f);
  cam.shadows = true;
  frame_.lighting.shadowDistance = 20.0f;
  frame_.lighting.sunDirection = glm::normalize(Vec3(1, -1, 0));
  Draw(shapes::Disc(6.0f), Flat({0.8f, 0.8f, 0.8f, 1}, ShaderKind::Lit)).castShadows = false;
  // A slab 2 m up over -1 < x < 1 throws its shade on 1 < x < 3.
  Draw(shapes::Box({2, 0.2f, 8}), Flat({0.8f, 0.2f, 0.2f, 1}, ShaderKind::Lit),
       glm::translate(Mat4(1.0f), Vec3(0, 2, 0)));
  auto pixel = [](float x) { return static_cast<int>((x + 4.0f) / 8.0f * kSize); };
  Image image = Render();
  const Rgba8 shaded = image.At(pixel(2.0f), kMid), lit = image.At(pixel(3.6f), kMid);
  EXPECT_LT(shaded.g + 30, lit.g) << "shade " << int(shaded.g) << ", sun " << int(lit.g);
  const int shadowDraws = window_->Renderer().ShadowStats().drawCalls;
  EXPECT_GT(shadowDraws, 0);

  // A second camera seeing the same ground uses the same map.
  frame_.cameras.push_back(frame_.cameras[0]);
  frame_.cameras[1].clear = ClearMode::DepthOnly;
  image = Render();
  EXPECT_EQ(window_->Renderer().ShadowStats().drawCalls, shadowDraws);
  EXPECT_LT(image.At(pixel(2.0f), kMid).g + 30, image.At(pixel(3.6f), kMid).g);

  // Still scenery's shade is kept from frame to frame, but not once the scenery changes.
  frame_.items[1].castShadows = false;
  image = Render();
  EXPECT_NEAR(image.At(pixel(2.0f), kMid).g, image.At(pixel(3.6f), kMid).g, 4);
}

TEST(GlRendererSmoothing, SoftensSceneEdgesButNotTheOverlay) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowSetup setup;
  setup.width = setup.height = kSize;
  setup.hidden = true;
  setup.renderer.msaaSamples = 0;
  setup.renderer.edgeSmoothing = true;
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>(setup);
  } catch (const PlatformError& e) {
    GTEST_SKIP() << e.what();
  }
  auto mesh = Square();
  Material red(ShaderKind::Unlit);
  red.SetColor("_Color", Vec4(1, 0, 0, 1));
  FrameData frame;
  frame.width = frame.height = kSize;
  CameraData cam;
  cam.view = glm::lookAtLH(Vec3(0, 0, -5), Vec3(0), Vec3(0, 1, 0));
  cam.projection = glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 20.0f);
  cam.clear = ClearMode::Color;
  cam.shadows = false;
  frame.cameras.push_back(cam);
  DrawItem item;
  item.mesh = mesh.get();
  item.material = &red;
  // A square turned 30 degrees: its edges cross pixels at a slant.
  item.world = glm::rotate(Mat4(1.0f), glm::radians(30.0f), Vec3(0, 0, 1));
  frame.items.push_back(item);
  UiQuad quad;
  quad.rect = {0, 0, 10, 10};
  quad.color = Vec4(0, 0, 1, 1);
  frame.overlay.push_back(quad);
  window->Renderer().Render(frame);
  Image image = window->Renderer().ReadPixels();
  EXPECT_EQ(image.At(kMid, kMid), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(image.At(9, 9), (Rgba8{0, 0, 255, 255}));  // the overlay's corner stays hard
  EXPECT_EQ(image.At(10, 10), (Rgba8{0, 0, 0, 255}));
  int blended = 0;  // pixels on the square's edge between red and black
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) blended += image.At(x, y).r > 20 && image.At(x, y).r < 235;
  }
  EXPECT_GT(blended, 20);
}

}  // namespace
}  // namespace kw

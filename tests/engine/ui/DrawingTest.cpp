// Checks what the interface hands the renderer: drawing order across canvases, masks' stencil
// marks, cut-outs, fades, and labels drawn at the screen's pixel size.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiFixture.h"

namespace kw {
namespace {

using test::UiTest;

class DrawingTest : public UiTest {
 protected:
  const std::vector<UiQuad>& Drawn() {
    UiSystem::Update(Vec2(1280, 720));
    return UiSystem::Overlay();
  }
  static Vec4 Red() { return Vec4(1, 0, 0, 1); }
  void Colour(SceneObject& object, Color colour) { object.Get<UiImage>()->color = colour; }
};

TEST_F(DrawingTest, CanvasesDrawBySortingOrderAndTouchesFollow) {
  SceneObject& low = Panel("Low", nullptr, {0.5f, 0.5f}, {0, 0}, {300, 300});
  Colour(low, {1, 0, 0, 1});
  SceneObject& top = S().Create("Top");
  top.Add<Canvas>().sortingOrder = 5;
  top.Add<CanvasScaler>();
  SceneObject& high = Element("High", &top, {0.5f, 0.5f}, {0, 0}, {300, 300});
  high.Add<UiImage>().color = {0, 0, 1, 1};
  canvas->sortingOrder = 9;  // the first canvas now sorts above the second
  const auto& quads = Drawn();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].color, Vec4(0, 0, 1, 1));
  EXPECT_EQ(quads[1].color, Vec4(1, 0, 0, 1));
  EXPECT_EQ(&UiSystem::Raycast({640, 360})->graphic->Object(), &low);
}

// The interface keeps a list of canvases instead of walking the scene: it must still see a
// canvas made, shown, hidden, disabled, nested, copied and destroyed, in tree order.
TEST_F(DrawingTest, EveryCanvasChangeIsSeenAtOnce) {
  auto colours = [this] {
    std::vector<Vec4> out;
    for (const UiQuad& quad : Drawn()) out.push_back(quad.color);
    return out;
  };
  const Vec4 red(1, 0, 0, 1), blue(0, 0, 1, 1), green(0, 1, 0, 1);
  Panel("First", nullptr, {0.5f, 0.5f}, {0, 0}, {300, 300}).Get<UiImage>()->color = {1, 0, 0, 1};
  SceneObject& holder = S().Create("Holder");
  holder.SetActive(false);
  SceneObject& second = S().Create("Second", &holder);
  second.Add<Canvas>();  // same order as the first: it draws after it, as it comes later
  second.Add<CanvasScaler>();
  Element("Blue", &second, {0.5f, 0.5f}, {0, 0}, {200, 200}).Add<UiImage>().color = {0, 0, 1, 1};
  EXPECT_EQ(colours(), std::vector<Vec4>({red}));  // made inside a hidden object
  holder.SetActive(true);
  EXPECT_EQ(colours(), std::vector<Vec4>({red, blue}));
  holder.SetSiblingIndex(0);  // moved ahead of the first canvas in the tree
  EXPECT_EQ(colours(), std::vector<Vec4>({blue, red}));
  second.Get<Canvas>()->SetEnabled(false);
  EXPECT_EQ(colours(), std::vector<Vec4>({red}));
  second.Get<Canvas>()->SetEnabled(true);
  SceneObject& copy = Instantiate(second);  // a copy is a root canvas of its own
  copy.Child("Blue")->Get<UiImage>()->color = {0, 1, 0, 1};
  EXPECT_EQ(colours(), std::vector<Vec4>({blue, red, green}));
  // A canvas inside another draws with it, not as a root of its own.
  SceneObject& inner = Element("Inner", canvasObject, {0.5f, 0.5f}, {0, 0}, {50, 50});
  inner.Add<Canvas>();
  EXPECT_EQ(colours().size(), 3u);
  Destroy(copy);
  EXPECT_EQ(colours(), std::vector<Vec4>({blue, red}));
  Frames(1);  // the copy's memory goes at the end of the frame; nothing dangles
  holder.SetActive(false);
  EXPECT_EQ(colours(), std::vector<Vec4>({red}));
  Destroy(holder);
  Frames(1);
  EXPECT_EQ(colours(), std::vector<Vec4>({red}));
  EXPECT_EQ(&UiSystem::Raycast({640, 360})->graphic->Object(), canvasObject->Child("First"));
}

TEST_F(DrawingTest, MaskMarksShowsChildrenInsideAndPutsTheStencilBack) {
  SceneObject& view = Panel("View", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 400});
  view.Add<Mask>().showMaskGraphic = false;
  Panel("Inside", &view, {0.5f, 0.5f}, {0, 0}, {800, 100});
  Panel("After", nullptr, {0.5f, 0.5f}, {0, 0}, {100, 100});
  const auto& quads = Drawn();
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[0].stencil, StencilOp::Write);  // the mask marks with 1, unseen
  EXPECT_EQ(quads[0].stencilRef, 1);
  EXPECT_FALSE(quads[0].colorWrite);
  EXPECT_EQ(quads[1].stencil, StencilOp::TestEqual);  // the child shows only inside
  EXPECT_EQ(quads[1].stencilRef, 1);
  EXPECT_EQ(quads[2].stencil, StencilOp::Write);  // the mark goes back to 0 afterwards
  EXPECT_EQ(quads[2].stencilRef, 0);
  EXPECT_FALSE(quads[2].colorWrite);
  EXPECT_EQ(quads[3].stencil, StencilOp::None);
  // Touches outside the mask miss the child, which reaches beyond it.
  const UiHitTarget* outside = UiSystem::Raycast(Px({960 + 300, 540}));
  EXPECT_EQ(outside, nullptr);
}

TEST_F(DrawingTest, CutOutDrawsOnlyOutsideTheHighlightedHole) {
  // A tutorial veil: the mask is the hole around a button, the veil a cut-out inside it.
  SceneObject& hole = Panel("Hole", nullptr, {0.5f, 0.5f}, {0, 0}, {300, 150});
  hole.Add<Mask>().showMaskGraphic = false;
  SceneObject& veil = S().Create("Veil", &hole);
  veil.Add<RectTransform>().Pin({0.5f, 0.5f}, {0, 0}, {1920, 1080});
  auto& cut = veil.Add<CutOutMaskUI>();
  const Material& material = cut.RenderMaterial();
  EXPECT_EQ(material.GetFloat("_StencilComp"), 6.0f);
  EXPECT_EQ(material.GetFloat("_StencilOp"), 1.0f);
  EXPECT_EQ(material.GetFloat("_StencilWriteMask"), 255.0f);
  EXPECT_EQ(material.GetFloat("_StencilReadMask"), 255.0f);
  EXPECT_EQ(&cut.RenderMaterial(), &material);  // kept while the usual material stays
  cut.material = std::make_shared<Material>(ShaderKind::Ui, "tinted");
  EXPECT_NE(&cut.RenderMaterial(), &material);

  const auto& quads = Drawn();
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[1].stencil, StencilOp::TestNotEqual);
  EXPECT_EQ(quads[1].stencilRef, 1);  // wherever the hole did not mark
  EXPECT_TRUE(quads[1].clearMark);    // and the mark is cleared where it drew

  // Inside an outer mask the hole marks 2, and the veil still covers all but the hole, also
  // outside the outer mask (an "equal to the level outside" test would stop at its edge).
  SceneObject& outer = Panel("Outer", nullptr, {0.5f, 0.5f}, {0, 0}, {900, 900});
  outer.Add<Mask>().showMaskGraphic = false;
  hole.SetParent(&outer, false);
  const auto& nested = Drawn();
  ASSERT_EQ(nested.size(), 5u);
  EXPECT_EQ(nested[1].stencilRef, 2);
  EXPECT_EQ(nested[2].stencil, StencilOp::TestNotEqual);
  EXPECT_EQ(nested[2].stencilRef, 2);
}

TEST_F(DrawingTest, CameraCanvasesGoToTheirCameraAndOthersStayOverlays) {
  SceneObject& eye = S().Create("Eye");
  Camera& camera = eye.Add<Camera>();
  SceneObject& board = S().Create("Board");
  auto& boardCanvas = board.Add<Canvas>();
  boardCanvas.renderMode = CanvasRenderMode::ScreenCamera;
  boardCanvas.planeDistance = 12;
  board.Add<CanvasScaler>();
  SceneObject& sign = Element("Sign", &board, {0.5f, 0.5f}, {0, 0}, {300, 300});
  sign.Add<UiImage>().color = {0, 1, 0, 1};
  SceneObject& hud = Panel("Hud", nullptr, {0.5f, 0.5f}, {0, 0}, {100, 100});
  Colour(hud, {1, 0, 0, 1});

  // Without a camera a camera canvas draws like an overlay, under the overlays.
  ASSERT_EQ(Drawn().size(), 2u);
  EXPECT_EQ(Drawn()[0].color, Vec4(0, 1, 0, 1));
  EXPECT_TRUE(UiSystem::CameraCanvases().empty());

  boardCanvas.worldCamera = Ref<Camera>(&camera);
  ASSERT_EQ(Drawn().size(), 1u);
  EXPECT_EQ(Drawn()[0].color, Vec4(1, 0, 0, 1));
  ASSERT_EQ(UiSystem::CameraCanvases().size(), 1u);
  EXPECT_EQ(UiSystem::CameraCanvases()[0].camera, &camera);
  EXPECT_EQ(UiSystem::CameraCanvases()[0].quads.size(), 1u);
  // The frame hands the quads to that camera, at the canvas's distance.
  Frames(1);
  const FrameData& frame = RenderSystem::Of(*engine).LastFrame();
  ASSERT_EQ(frame.cameras.size(), 1u);
  ASSERT_EQ(frame.cameras[0].canvas.size(), 1u);
  EXPECT_EQ(frame.cameras[0].canvas[0].color, Vec4(0, 1, 0, 1));
  EXPECT_FLOAT_EQ(frame.cameras[0].canvasDistance, 12);
  EXPECT_EQ(frame.overlay.size(), 1u);
  // Touches still find the camera canvas's elements, under the overlays'.
  EXPECT_EQ(&UiSystem::Raycast({640 + 80, 360})->graphic->Object(), &sign);
}

TEST_F(DrawingTest, GroupsFadeTheirSubtreeAndCanLetTouchesThrough) {
  SceneObject& popup = Panel("Popup", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 400});
  auto& group = popup.Add<CanvasGroup>();
  group.alpha = 0.5f;
  Panel("Button", &popup, {0.5f, 0.5f}, {0, 0}, {200, 100});
  const auto& quads = Drawn();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(quads[1].color.a, 0.5f);
  group.blocksRaycasts = false;
  Drawn();
  EXPECT_EQ(UiSystem::Raycast({640, 360}), nullptr);
}

TEST_F(DrawingTest, LabelsAreRasterisedForTheScreenNotTheLayout) {
  SceneObject& title = Element("Title", nullptr, {0.5f, 0.5f}, {0, 0}, {800, 120});
  auto& label = title.Add<Label>();
  label.text = "Hello";
  label.fontSize = 60;
  Drawn();
  EXPECT_EQ(label.Layout(2.0f / 3).pixelSize, 40);  // 60 units on a 1280-wide screen
  EXPECT_TRUE(label.Fits());
  label.text = "A much longer greeting that cannot fit in one short box at all";
  label.wrap = false;
  Drawn();
  EXPECT_FALSE(label.Fits());
}

TEST_F(DrawingTest, ColumnAndFitterSizeAListToItsRows) {
  SceneObject& list = Element("List", nullptr, {0.5f, 1}, {0, 0}, {400, 0});
  auto& column = list.Add<VerticalLayoutGroup>();
  column.padding = {10, 10, 20, 20};
  column.spacing = 10;
  column.childControlWidth = true;
  column.childForceExpandHeight = false;
  list.Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) {
    Panel("Row" + std::to_string(i), &list, {0.5f, 0.5f}, {0, 0}, {100, 80});
  }
  Drawn();
  EXPECT_FLOAT_EQ(list.Get<RectTransform>()->Size().y, 20 + 3 * 80 + 2 * 10 + 20);
  const Box row = list.Children()[1]->Get<RectTransform>()->ScreenBox();
  EXPECT_NEAR(row.size.x, Px({380, 0}).x, 1e-3);
  EXPECT_NEAR(row.Max().y, Px({0, 1080 - 20 - 80 - 10}).y, 1e-3);
}

TEST_F(DrawingTest, IntroPopsInAndOutroHidesAfterIt) {
  SceneObject& popup = Panel("Popup", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 400});
  popup.Hide();
  auto& animation = popup.Add<UiAnimation>();
  animation.intro = {{UiTweenProperty::Scale, {2, 2, 2}, {1, 1, 1}, 0.2f, 0.5f, Ease::Linear}};
  animation.outro = {{UiTweenProperty::Fade, {1, 1, 1}, {0, 0, 0}, 0.2f, 0.0f, Ease::Linear}};
  popup.Add<CanvasGroup>();
  popup.Show();
  EXPECT_FLOAT_EQ(popup.transform.localScale.x, 2);  // waits at double size
  Run(0.5f);
  EXPECT_NEAR(popup.transform.localScale.x, 2, 0.1);
  Run(0.3f);
  EXPECT_FLOAT_EQ(popup.transform.localScale.x, 1);
  Time::scale = 0;  // a popup that pauses the game still animates
  animation.PlayOutro();
  Run(0.1f);
  EXPECT_NEAR(popup.Get<CanvasGroup>()->alpha, 0.5f, 0.1f);
  Run(0.2f);
  EXPECT_FALSE(popup.Shown());
  EXPECT_FLOAT_EQ(popup.Get<CanvasGroup>()->alpha, 1);  // back at rest for next time
}

TEST_F(DrawingTest, ACopyPutSomewhereBeforeItsFirstFrameStaysThere) {
  SceneObject& coin = Panel("Coin", nullptr, {0, 1}, {100, -100}, {80, 80});
  Drawn();
  const Vec3 from = coin.transform.Position();
  SceneObject& flying = Instantiate(coin, canvasObject);
  EXPECT_EQ(flying.transform.Position(), from);
  flying.transform.SetPosition(Vec3(640, 360, 0));  // the middle of the screen, in pixels
  Frames(1);
  EXPECT_EQ(Vec2(flying.transform.Position()), Vec2(640, 360));
  const Vec2 centre = flying.Get<RectTransform>()->ScreenBox().Center();
  EXPECT_NEAR(centre.x, 640 + 80 / 3.0f, 1e-3);  // the pivot is its top-left corner
  EXPECT_NEAR(centre.y, 360 - 80 / 3.0f, 1e-3);
  SceneObject& twin =
      Instantiate(coin, canvasObject);  // a plain copy stands where the original does
  Frames(1);
  EXPECT_EQ(twin.Get<RectTransform>()->ScreenBox().Center(),
            coin.Get<RectTransform>()->ScreenBox().Center());
}

TEST_F(DrawingTest, TheLoopBreathesAfterTheIntroUntilHidden) {
  SceneObject& badge = Panel("Badge", nullptr, {0.5f, 0.5f}, {0, 0}, {120, 120});
  badge.Hide();
  auto& animation = badge.Add<UiAnimation>();
  animation.intro = {{UiTweenProperty::Scale, {0, 0, 1}, {1, 1, 1}, 0.2f, 0.0f, Ease::Linear}};
  animation.loop = {{UiTweenProperty::Scale, {1, 1, 1}, {1.2f, 1.2f, 1}, 0.5f, 0.0f, Ease::Linear}};
  badge.Show();
  Run(0.2f + 0.25f);
  EXPECT_NEAR(badge.transform.localScale.x, 1.1f, 0.03f);  // half way up
  Run(0.5f);
  EXPECT_NEAR(badge.transform.localScale.x, 1.1f, 0.03f);  // half way back down
  EXPECT_TRUE(animation.IsPlaying());
  badge.Hide();
  EXPECT_FALSE(animation.IsPlaying());
  EXPECT_FLOAT_EQ(badge.transform.localScale.x, 1);
}

}  // namespace
}  // namespace kw

// Checks cameras, rigs and brains in a running engine: priorities, cuts and eases, layers,
// follow damping, the free-look rings, target groups, extensions and the frame's cameras.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLook.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/App.h"
#include "engine/graphics/RenderSystem.h"

namespace kw {
namespace {

// Counts the stages it is told about, and lifts the camera after the body stage.
class Lift : public CameraExtension {
 public:
  // Grows by one for each stage heard, over all frames.
  int stages = 0;
  void PostPipelineStage(VirtualCameraBase&, CameraStage stage, CameraState& state,
                         float) override {
    ++stages;
    // The state is passed by reference, so this moves the picture itself. Lifting in one stage
    // keeps it at 1 m a frame; doing it in all four would add 4 m.
    if (stage == CameraStage::Body) state.position.y += 1.0f;
  }
};

// Gives each test a main camera with a brain and no rigs. Tests add rigs, run frames, and read the
// outcome from the camera's own object, which the brain moves.
class CameraRigTest : public test::EngineTest {
 protected:
  void SetUp() override {
    // Add finds types by name, so Lift has to be registered before a test can put it on an object.
    StartEngine([](TypeRegistry& r) { r.Add<Lift>("Lift"); });
    SceneObject& main = S().Create("Main");
    main.tag = "MainCamera";
    camera = &Add<Camera>(main, "Camera");
    brain = &Add<CameraBrain>(main, "CameraBrain");
  }

  // Adds a component through the type registry, as content would by name. The name must be
  // registered and must belong to T, because neither the lookup nor the cast is checked.
  template <class T>
  T& Add(SceneObject& o, std::string_view name) {
    const TypeInfo* type = engine->Types().Find(name);
    return *static_cast<T*>(type->cast(&o.Add(*type)));
  }

  // Makes a rig on an object of its own. Rigs are enabled in the order they are made, and that
  // order settles ties in priority.
  VirtualCamera& Rig(const std::string& name, Vec3 at, int priority) {
    SceneObject& o = S().Create(name);
    o.transform.SetPosition(at);
    auto& rig = Add<VirtualCamera>(o, "VirtualCamera");
    rig.priority = priority;
    return rig;
  }

  Vec3 Shown() const { return camera->Object().transform.Position(); }

  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, HighestPriorityIsLiveAndTiesGoToTheLastEnabled) {
  VirtualCamera& a = Rig("A", {0, 0, 0}, 10);
  VirtualCamera& b = Rig("B", {10, 0, 0}, 12);
  // With a cut, one frame is enough for the camera to stand exactly where the live rig is.
  brain->defaultBlend = {BlendStyle::Cut, 0.0f};
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), &b);
  EXPECT_TRUE(b.IsLive());
  EXPECT_FALSE(a.IsLive());
  EXPECT_NEAR(Shown().x, 10.0f, 1e-4f);

  a.priority = 12;  // a tie: B was enabled last
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), &b);
  a.SetEnabled(false);
  a.SetEnabled(true);  // now A is the last enabled
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
  EXPECT_NEAR(Shown().x, 0.0f, 1e-4f) << "a cut";

  // Hiding the object takes its rig out of the running just as disabling would, so B, with the
  // same priority, is live again.
  a.Object().Hide();
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), &b);
}

TEST_F(CameraRigTest, EaseBlendsOverItsDurationAndLensFollows) {
  VirtualCamera& a = Rig("A", {0, 0, 0}, 10);
  a.lens.fieldOfView = 40.0f;
  // The first rig has nothing to blend from, so its lens shows in full after one frame.
  Frames(1);
  EXPECT_EQ(camera->fieldOfView, 40.0f);
  // B starts below A and is raised only once the blend is set, so the takeover uses the one-second
  // ease.
  VirtualCamera& b = Rig("B", {10, 0, 0}, 9);
  b.lens.fieldOfView = 80.0f;
  brain->defaultBlend = {BlendStyle::EaseInOut, 1.0f};
  b.priority = 11;
  Run(0.5f);
  EXPECT_TRUE(brain->IsBlending());
  // Half of the way from 0 to 10, and below half of 40 to 80. The tolerances leave room for frames
  // that do not land exactly on half a second.
  EXPECT_NEAR(Shown().x, 5.0f, 0.3f);
  EXPECT_NEAR(camera->fieldOfView, 60.0f, 2.0f);
  // Brings the total to 1.05 s, just past the end of the blend, so the values are now B's own.
  Run(0.55f);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(Shown().x, 10.0f, 1e-4f);
  EXPECT_EQ(camera->fieldOfView, 80.0f);
}

TEST_F(CameraRigTest, BrainShowsOnlyRigsOnLayersItsCameraSees) {
  VirtualCamera& seen = Rig("Seen", {1, 0, 0}, 10);
  VirtualCamera& other = Rig("Other", {2, 0, 0}, 20);
  other.Object().layer = 5;
  // Clears bit 5 and keeps the rest, so the rig on layer 5 is passed over despite its higher
  // priority.
  camera->cullingMask = ~(1 << 5);
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), &seen);
  EXPECT_EQ(other.Brain(), nullptr);
  EXPECT_FALSE(other.IsLive());
}

TEST_F(CameraRigTest, FollowLagsByItsDampingAndExtensionsHearEveryStage) {
  SceneObject& dog = S().Create("Dog");
  VirtualCamera& rig = Rig("Follow", {0, 0, 0}, 10);
  rig.follow = &dog;
  rig.lookAt = &dog;
  rig.body.followOffset = {0, 2, -5};
  // Only z lags; x and y reach their goal at once.
  rig.body.damping = {0, 0, 1};
  auto& lift = Add<Lift>(rig.Object(), "Lift");
  Frames(1);
  // Straight to the goal on the first frame, lifted by the extension.
  EXPECT_NEAR(glm::length(Shown() - Vec3(0, 3, -5)), 0.0f, 1e-3f);
  // One frame has run, so this is the number of stages in a single pass of the rig.
  EXPECT_EQ(lift.stages, 4);
  Vec3 forward = camera->Object().transform.Forward();
  EXPECT_LT(forward.y, 0.0f) << "looks down at the dog";

  dog.transform.SetPosition({0, 0, 10});
  // The goal moves from z = -5 to z = 5, and one frame may cover only part of that gap.
  Frames(1);
  float lagging = Shown().z;
  EXPECT_LT(lagging, 5.0f) << "z is damped";
  EXPECT_GT(lagging, -5.0f);
  // Three times the damping time, enough to close nearly all of the 10 m gap.
  Run(3.0f);
  EXPECT_NEAR(Shown().z, 5.0f, 0.05f);
}

TEST_F(CameraRigTest, FreeLookRidesItsRingsAndItsMiddleZDampingLetsItFallBehind) {
  SceneObject& dog = S().Create("Dog");
  SceneObject& o = S().Create("FreeLook");
  auto& look = Add<FreeLook>(o, "FreeLook");
  look.follow = &dog;
  look.lookAt = &dog;
  Frames(1);
  // An untouched free look sits on the middle ring: 2.5 m up and 3 m behind the dog.
  EXPECT_NEAR(glm::length(Shown() - Vec3(0, 2.5f, -3.0f)), 0.0f, 1e-3f);
  look.yAxis = 1.0f;
  Frames(1);
  // Zeroes the top rig's damping so that the next frame lands exactly on the ring instead of
  // easing toward it.
  look.Rig(FreeLook::kTop).body = {0, 0, 0};
  Frames(1);
  EXPECT_NEAR(glm::length(Shown() - Vec3(0, 4.5f, -1.75f)), 0.0f, 1e-3f);

  look.yAxis = 0.5f;
  look.Rig(FreeLook::kMiddle).body = {0, 0, 0};
  Frames(1);
  look.Rig(FreeLook::kMiddle).body.zDamping = 20.0f;  // a jump: the camera hangs back
  dog.transform.SetPosition({0, 0, 7});
  // The goal is now z = 7 - 3 = 4. With a damping of 20, half a second covers only a small part of
  // the way from -3.
  Run(0.5f);
  EXPECT_LT(Shown().z, 1.0f);
  look.Rig(FreeLook::kMiddle).body.zDamping = 0.0f;
  Frames(2);
  EXPECT_NEAR(Shown().z, 4.0f, 1e-3f);
}

TEST_F(CameraRigTest, TargetGroupFramesItsTargets) {
  SceneObject& a = S().Create("StrayDog");
  SceneObject& b = S().Create("Walker");
  a.transform.SetPosition({-2, 0, 10});
  b.transform.SetPosition({2, 0, 10});
  SceneObject& groupObject = S().Create("Group");
  auto& group = Add<TargetGroup>(groupObject, "TargetGroup");
  // Equal weights put the centre midway. The radius is the 2 m to either target plus its own 0.5,
  // so 2.5.
  group.targets = {{&a, 1.0f, 0.5f}, {&b, 1.0f, 0.5f}};
  EXPECT_NEAR(glm::length(group.Center() - Vec3(0, 0, 10)), 0.0f, 1e-4f);
  EXPECT_NEAR(group.Radius(), 2.5f, 1e-4f);
  VirtualCamera& rig = Rig("Cut scene", {0, 3, 0}, 10);
  rig.lookAt = &groupObject;
  // Asks for the group to fill half the view, which fixes how far back the camera must stand.
  rig.aim.groupFraming = 0.5f;
  Frames(1);
  Vec3 toCenter = glm::normalize(Vec3(0, 0, 10) - Shown());
  EXPECT_GT(glm::dot(camera->Object().transform.Forward(), toCenter), 0.999f);
  float distance = glm::length(Vec3(0, 0, 10) - Shown());
  EXPECT_NEAR(distance, FramingDistance(2.5f, 60.0f, 1280.0f / 720.0f, 0.5f), 1e-2f);
  // The centre moves to x = -2 and the radius grows to 4 + 0.5 = 4.5, so the same framing needs a
  // longer distance.
  a.transform.SetPosition({-6, 0, 10});
  Frames(1);
  EXPECT_GT(glm::length(Vec3(-2, 0, 10) - Shown()), distance) << "steps back to keep both";
}

TEST_F(CameraRigTest, CamerasInTheFrameByDepthWithTheirHooksAndScreenSums) {
  camera->depth = 1.0f;
  camera->Object().transform.SetPosition({0, 1, 0});
  SceneObject& maskObject = S().Create("MaskCamera");
  auto& mask = Add<Camera>(maskObject, "Camera");
  // The lower depth puts the mask camera first in the frame, although it was made second.
  mask.depth = -1.0f;
  // A camera with a target takes its shape from the texture, 64 / 32 = 2, not from the window.
  mask.targetTexture = Texture::GpuOnly(64, 32);
  int hooks = 0;
  mask.onPostRender.AddListener([&] { ++hooks; });
  Frames(2);
  FrameData frame;
  RenderSystem::Of(*engine).BuildFrame(frame);
  ASSERT_EQ(frame.cameras.size(), 2u);
  EXPECT_EQ(frame.cameras[0].target, mask.targetTexture);
  EXPECT_EQ(frame.cameras[1].target, nullptr);
  EXPECT_EQ(hooks, 2);
  EXPECT_EQ(Camera::Main(), camera);
  EXPECT_EQ(mask.Aspect(), 2.0f);

  Vec2 screen = App::ScreenSize();
  Ray middle = camera->ScreenPointToRay(screen * 0.5f);
  EXPECT_NEAR(glm::length(middle.direction - Vec3(0, 0, 1)), 0.0f, 1e-4f);
  Vec3 world(1.5f, 2.0f, 8.0f);
  // The point is to the right of and above the camera at (0, 1, 0), and screen y grows upward, so
  // both pixel values pass the middle. Its z is the distance along the view, which
  // ScreenToWorldPoint needs to find the way back.
  Vec3 pixels = camera->WorldToScreenPoint(world);
  EXPECT_NEAR(pixels.z, 8.0f, 1e-3f);
  EXPECT_GT(pixels.x, screen.x * 0.5f);
  EXPECT_GT(pixels.y, screen.y * 0.5f);
  EXPECT_NEAR(glm::length(camera->ScreenToWorldPoint(pixels) - world), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace kw

// Checks sampling clips for the states that play and mixing them in a cross-fade.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/PoseBlend.h"

namespace kw {
namespace {

// Samples a hand-made two-node model through SamplePlaying and compares the resulting pose with
// values worked out by hand. Each playing entry gives a state index, a clip time and a weight; the
// index selects both the state, for its loop flag, and the clip at the same place in a parallel
// list. What a clip does not animate comes from the node's rest pose. The last test calls
// BlendPose directly on two one-node poses.
constexpr float kEps = 1e-4f;

// A root that slides along x over one second and a child whose blend shape snaps on halfway.
ModelAsset TwoNodeModel() {
  ModelAsset model;
  model.nodes.resize(2);
  model.nodes[0].name = "root";
  model.nodes[0].children = {1};
  model.nodes[1].name = "bowl";
  model.nodes[1].parent = 0;
  model.nodes[1].weights = {0.0f};
  model.roots = {0};

  AnimationClip slide;
  slide.name = "Slide";
  slide.duration = 1.0f;
  AnimationChannel move;
  move.node = 0;
  move.path = ChannelPath::Translation;
  move.interpolation = KeyInterpolation::Linear;
  move.times = {0.0f, 1.0f};
  // Values lie flat, three per key: (0, 0, 0) at 0 s and (2, 0, 0) at 1 s, so x is twice the time.
  move.values = {0, 0, 0, 2, 0, 0};
  AnimationChannel empty;
  empty.node = 1;
  empty.path = ChannelPath::Weights;
  empty.interpolation = KeyInterpolation::Step;
  empty.components = 1;
  empty.times = {0.0f, 0.5f, 1.0f};
  empty.values = {0.0f, 1.0f, 1.0f};
  slide.channels = {move, empty};

  AnimationClip turn;
  turn.name = "Turn";
  turn.duration = 1.0f;
  AnimationChannel spin;
  spin.node = 0;
  spin.path = ChannelPath::Rotation;
  spin.components = 4;
  spin.times = {0.0f};
  Quat q = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));
  // Channel values hold a quaternion as x, y, z, w, with w last.
  spin.values = {q.x, q.y, q.z, q.w};
  turn.channels = {spin};
  model.clips = {slide, turn};
  return model;
}

class PoseBlendTest : public ::testing::Test {
 protected:
  ModelPose Sample(std::vector<PlayingState> playing) {
    ModelPose out, scratch;
    SamplePlaying(model, playing, clips, states, out, scratch);
    return out;
  }

  ModelAsset model = TwoNodeModel();
  // Must keep the order of states below. The pointers reach into model, which is declared first so
  // that it exists by now; null marks a state without a clip.
  std::vector<const AnimationClip*> clips{&model.clips[0], &model.clips[1], nullptr};
  std::vector<AnimatorState> states{{"Slide", "Slide", 1.0f, true, {}},
                                    {"Turn", "Turn", 1.0f, true, {}},
                                    {"Rest", "", 1.0f, false, {}}};
};

TEST_F(PoseBlendTest, LinearAndStepKeysLoopOrClamp) {
  struct Case {
    float time;
    bool loop;
    float x;
    float weight;
  };
  // At 1.25 s a looping clip wraps to 0.25 s, giving x 0.5, while a clamped one stays at 1 s,
  // giving x 2. The step key switches exactly at 0.5 s.
  const Case kCases[] = {
      {0.25f, true, 0.5f, 0.0f}, {0.5f, true, 1.0f, 1.0f},   {0.75f, true, 1.5f, 1.0f},
      {1.25f, true, 0.5f, 0.0f}, {1.25f, false, 2.0f, 1.0f},
  };
  for (const Case& c : kCases) {
    states[0].loop = c.loop;
    ModelPose pose = Sample({{0, c.time, 1.0f}});
    EXPECT_NEAR(pose.translations[0].x, c.x, kEps) << c.time << (c.loop ? " loop" : " clamp");
    EXPECT_NEAR(pose.weights[1][0], c.weight, kEps) << c.time;
  }
}

TEST_F(PoseBlendTest, CrossFadeMixesByWeight) {
  // x is 0.75 * 1 + 0.25 * 0, the turn is a quarter of 90 degrees, and the shape is 0.75 * 1 +
  // 0.25 * 0.
  ModelPose pose = Sample({{0, 0.5f, 0.75f}, {1, 0.0f, 0.25f}});
  EXPECT_NEAR(pose.translations[0].x, 0.75f, kEps);  // Turn leaves x at rest (0)
  EXPECT_NEAR(glm::degrees(glm::angle(pose.rotations[0])), 22.5f, 1e-2f);
  EXPECT_NEAR(pose.weights[1][0], 0.75f, kEps);
  // A state without a clip fades toward the rest pose.
  pose = Sample({{0, 0.75f, 0.5f}, {2, 0.0f, 0.5f}});
  // 0.5 * 1.5 from Slide plus 0.5 * 0 from the rest pose.
  EXPECT_NEAR(pose.translations[0].x, 0.75f, kEps);
}

TEST(PoseBlend, RotationsTakeTheShortArc) {
  ModelPose a, b;
  for (ModelPose* p : {&a, &b}) {
    p->translations = {Vec3(0.0f)};
    p->scales = {Vec3(1.0f)};
    p->weights = {{}};
  }
  a.rotations = {glm::angleAxis(glm::radians(170.0f), Vec3(0, 1, 0))};
  // The same turn as -170 degrees, written with the opposite sign.
  b.rotations = {-glm::angleAxis(glm::radians(-170.0f), Vec3(0, 1, 0))};
  // The result is written into a. The two turns are 170 and 190 degrees, 20 apart, so the midpoint
  // is 180 and forward ends up at -z whichever sign the quaternion has.
  BlendPose(a, b, 0.5f);
  Vec3 forward = a.rotations[0] * Vec3(0, 0, 1);
  EXPECT_NEAR(forward.z, -1.0f, 1e-3f) << "halfway through 180, not through 0";
}

}  // namespace
}  // namespace kw

// Checks how a brain's picture cuts and eases between rigs, and the rigs' shared maths.
#include <gtest/gtest.h>

#include <map>

#include "engine/camera/CameraMixer.h"

namespace kw {
namespace {

CameraState At(float x, float fov = 60.0f) {
  CameraState s;
  s.position = Vec3(x, 0.0f, 0.0f);
  s.fieldOfView = fov;
  return s;
}

struct Rigs {
  std::map<CameraMixer::Key, CameraState> running;
  std::optional<CameraState> operator()(CameraMixer::Key k) const {
    auto it = running.find(k);
    return it == running.end() ? std::nullopt : std::optional(it->second);
  }
};

TEST(CameraMixer, CutShowsTheNewRigAtOnce) {
  CameraMixer mixer;
  Rigs rigs{{{1, At(0)}, {2, At(10)}}};
  CameraBlend cut{BlendStyle::Cut, 2.0f};
  EXPECT_EQ(mixer.Mix(1, At(0), cut, 0.1f, rigs).position.x, 0.0f);
  EXPECT_EQ(mixer.Mix(2, At(10), cut, 0.1f, rigs).position.x, 10.0f);
  EXPECT_FALSE(mixer.IsBlending());
  EXPECT_EQ(mixer.Live(), 2u);
}

TEST(CameraMixer, EaseRunsItsDurationFromTheOutgoingRig) {
  CameraMixer mixer;
  Rigs rigs{{{1, At(0, 40)}, {2, At(10, 80)}}};
  CameraBlend ease{BlendStyle::EaseInOut, 1.0f};
  mixer.Mix(1, At(0, 40), ease, 0.1f, rigs);  // the first rig is shown at once
  EXPECT_FALSE(mixer.IsBlending());
  CameraState s = mixer.Mix(2, At(10, 80), ease, 0.5f, rigs);
  EXPECT_TRUE(mixer.IsBlending());
  EXPECT_EQ(mixer.Outgoing(), 1u);
  EXPECT_NEAR(s.position.x, 5.0f, 1e-4f);  // the ease is symmetric: half at half time
  EXPECT_NEAR(s.fieldOfView, 60.0f, 1e-3f);
  // The outgoing rig keeps moving, and the blend follows it.
  rigs.running[1] = At(2, 40);
  s = mixer.Mix(2, At(10, 80), ease, 0.25f, rigs);
  float w = CameraBlend{BlendStyle::EaseInOut, 1.0f}.Weight(0.75f);
  EXPECT_NEAR(s.position.x, 2.0f + 8.0f * w, 1e-4f);
  EXPECT_GT(w, 0.75f);  // eased, so past linear at three quarters
  s = mixer.Mix(2, At(10, 80), ease, 0.25f, rigs);
  EXPECT_FALSE(mixer.IsBlending());
  EXPECT_EQ(s.position.x, 10.0f);
}

TEST(CameraMixer, ChangeMidBlendStartsFromThePictureAsItStood) {
  CameraMixer mixer;
  Rigs rigs{{{1, At(0)}, {2, At(10)}, {3, At(-10)}}};
  CameraBlend linear{BlendStyle::Linear, 1.0f};
  mixer.Mix(1, At(0), linear, 0.1f, rigs);
  EXPECT_NEAR(mixer.Mix(2, At(10), linear, 0.5f, rigs).position.x, 5.0f, 1e-4f);
  // No jump on the frame of the change: from 5 toward -10.
  EXPECT_NEAR(mixer.Mix(3, At(-10), linear, 0.0f, rigs).position.x, 5.0f, 1e-4f);
  EXPECT_EQ(mixer.Outgoing(), 0u);
  EXPECT_NEAR(mixer.Mix(3, At(-10), linear, 0.5f, rigs).position.x, -2.5f, 1e-4f);
}

TEST(CameraMixer, OutgoingRigThatStopsLeavesItsLastPicture) {
  CameraMixer mixer;
  Rigs rigs{{{1, At(4)}}};
  CameraBlend linear{BlendStyle::Linear, 1.0f};
  mixer.Mix(1, At(4), linear, 0.1f, rigs);
  mixer.Mix(2, At(10), linear, 0.25f, rigs);
  rigs.running.erase(1);  // switched off mid-blend
  EXPECT_NEAR(mixer.Mix(2, At(10), linear, 0.25f, rigs).position.x, 4.0f + 6.0f * 0.5f, 1e-4f);
}

TEST(CameraMaths, DampingAndBlendWeights) {
  EXPECT_EQ(DampFraction(0.0f, 0.016f), 1.0f);
  EXPECT_EQ(DampFraction(1.0f, 0.0f), 0.0f);
  EXPECT_NEAR(DampFraction(2.0f, 2.0f), 0.99f, 0.001f);
  // Two half-steps cover what one whole step does: damping does not depend on the frame rate.
  float half = DampFraction(1.0f, 0.05f);
  EXPECT_NEAR(1.0f - (1.0f - half) * (1.0f - half), DampFraction(1.0f, 0.1f), 1e-5f);

  // Only the axis with damping lags: z along the view of a camera turned to look along +x.
  Quat lookingRight = LookRotation(Vec3(1, 0, 0));
  Vec3 p = DampInFrame(Vec3(0.0f), Vec3(10, 10, 0), lookingRight, Vec3(0, 0, 1), 0.1f);
  EXPECT_NEAR(p.y, 10.0f, 1e-4f);
  EXPECT_NEAR(p.x, 10.0f * DampFraction(1.0f, 0.1f), 1e-4f);

  EXPECT_EQ(CameraBlend({BlendStyle::EaseIn, 2.0f}).Weight(1.0f), 0.25f);
  EXPECT_EQ(CameraBlend({BlendStyle::EaseOut, 2.0f}).Weight(1.0f), 0.75f);
  EXPECT_EQ(CameraBlend({BlendStyle::Linear, 0.0f}).Weight(0.0f), 1.0f);
}

TEST(CameraMaths, LookRotationAndOrbits) {
  Quat q = LookRotation(Vec3(0, 0, 5));
  EXPECT_NEAR(glm::length(q * Vec3(0, 0, 1) - Vec3(0, 0, 1)), 0.0f, 1e-5f);
  q = LookRotation(Vec3(1, -1, 0));
  Vec3 forward = q * Vec3(0, 0, 1);
  EXPECT_NEAR(glm::length(forward - glm::normalize(Vec3(1, -1, 0))), 0.0f, 1e-5f);
  EXPECT_NEAR((q * Vec3(1, 0, 0)).y, 0.0f, 1e-5f);  // no roll
  // Straight down still gives a rotation.
  EXPECT_NEAR(glm::length(LookRotation(Vec3(0, -1, 0)) * Vec3(0, 0, 1) - Vec3(0, -1, 0)), 0.0f,
              1e-5f);

  CameraOrbit top{4.5f, 1.75f}, middle{2.5f, 3.0f}, bottom{0.4f, 1.3f};
  struct Case {
    float y;
    Vec3 point;
  };
  for (Case c : {Case{0.0f, {0, 0.4f, -1.3f}}, Case{0.5f, {0, 2.5f, -3.0f}},
                 Case{1.0f, {0, 4.5f, -1.75f}}}) {
    EXPECT_NEAR(glm::length(OrbitPoint(top, middle, bottom, c.y) - c.point), 0.0f, 1e-5f) << c.y;
  }

  // A 1-m sphere at 90 degrees fills the view from 1 m; half the view from 2 m.
  EXPECT_NEAR(FramingDistance(1.0f, 90.0f, 1.0f, 1.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(FramingDistance(1.0f, 90.0f, 2.0f, 0.5f), 2.0f, 1e-5f);
}

}  // namespace
}  // namespace kw

// The three-ring orbiting rig: the camera rides a path through a top, a middle and a bottom ring
// around its target (y picks the height, x the heading), each ring with its own damping, and
// looks at the target.
#pragma once

#include <array>

#include "engine/camera/VirtualCamera.h"

namespace kw {

// How fast an orbiting camera catches up on each of its own axes (seconds; z is along the view,
// so a large z lets the camera fall behind a jump and catch up after).
struct OrbitalBody {
  float xDamping = 1.0f;
  float yDamping = 1.0f;
  float zDamping = 1.0f;

  static void Describe(Type<OrbitalBody>& type) {
    type.Field("xDamping", &OrbitalBody::xDamping)
        .Field("yDamping", &OrbitalBody::yDamping)
        .Field("zDamping", &OrbitalBody::zDamping);
  }
};

struct FreeLookRig {
  OrbitalBody body;
  LookAtAim aim;

  static void Describe(Type<FreeLookRig>& type) {
    type.Field("body", &FreeLookRig::body).Field("aim", &FreeLookRig::aim);
  }
};

class FreeLook : public VirtualCameraBase {
 public:
  static constexpr int kTop = 0, kMiddle = 1, kBottom = 2;

  // Top, middle and bottom rings.
  std::array<CameraOrbit, 3> orbits{CameraOrbit{4.5f, 1.75f}, CameraOrbit{2.5f, 3.0f},
                                    CameraOrbit{0.4f, 1.3f}};
  std::array<FreeLookRig, 3> rigs;
  float xAxis = 0.0f;           // heading about the target, degrees
  float yAxis = 0.5f;           // 0 bottom ring, 0.5 middle, 1 top
  float headingDamping = 0.5f;  // seconds to follow the target's turns
  BindingMode bindingMode = BindingMode::LockToTargetWithWorldUp;

  // Rig 0 top, 1 middle, 2 bottom.
  FreeLookRig& Rig(int index) { return rigs[static_cast<size_t>(index)]; }

  static void Describe(Type<FreeLook>& type);

 protected:
  void Body(CameraState& state, float dt, bool fresh) override;
  void Aim(CameraState& state, float dt, bool fresh) override;

 private:
  // A rig's setting at the current height: the rings' values mixed as the path passes them.
  template <class F>
  float AtHeight(F value) const;
};

}  // namespace kw

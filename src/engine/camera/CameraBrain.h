// Sits on a camera and shows the live rig: of the shown rigs on layers this camera sees, the one
// of highest priority (ties: the one enabled last). When that changes it cuts or blends.
#pragma once

#include <cstdint>

#include "engine/camera/CameraMixer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class Camera;

class CameraBrain : public Component {
 public:
  // A scene dropped without shutting down frees its components unhooked: take this one off
  // the engine's list all the same.
  ~CameraBrain() override;
  // How a change of live rig looks; a cut when its style is Cut.
  CameraBlend defaultBlend{BlendStyle::EaseInOut, 2.0f};

  // The live rig, or null.
  VirtualCameraBase* ActiveVirtualCamera() const { return live_.TryGet(); }
  bool IsBlending() const { return mixer_.IsBlending(); }
  // The camera this brain drives (on the same object), or null.
  Camera* OutputCamera() const;

  // The brain that would show `rig`: a shown, enabled one whose camera sees the rig's layer.
  static CameraBrain* Showing(const VirtualCameraBase& rig);

  // The camera-rig stage of the frame, after late hooks: target groups move, then each brain
  // picks its live rig, updates the rigs it shows and moves its camera.
  static void UpdateAll(float dt);

  static void Describe(Type<CameraBrain>& type) {
    type.Field("defaultBlend", &CameraBrain::defaultBlend);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Sees(const VirtualCameraBase& rig) const;
  VirtualCameraBase* PickLive() const;
  void Step(float dt, std::uint64_t frame);

  CameraMixer mixer_;
  Ref<VirtualCameraBase> live_;
  Ref<VirtualCameraBase> outgoing_;
};

}  // namespace kw

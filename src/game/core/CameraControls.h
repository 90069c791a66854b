// Touch controls of scene cameras, a camera pinned under its parent, the leash camera's layers, and
// objects that trail a target or line up with a line.
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "game/core/Singleton.h"

namespace kw {

class Camera;
class FreeLook;
class LineRenderer;

// One finger pans the object within bounds; two fingers zoom the camera's field of view.
class PanAndZoom : public Singleton<PanAndZoom> {
 public:
  float moveSpeed = 0.1f;
  Vec2 boundX{-10.0f, 10.0f};  // world minimum and maximum
  Vec2 boundY{0.0f, 20.0f};
  Vec2 boundZ{-10.0f, 10.0f};
  Ref<Camera> cam;
  Vec2 touchStart{0.0f};
  bool canPan = false;
  float scrolSpeed = 0.0f;

  static void Describe(Type<PanAndZoom>& type);

  void Zoom(float increment);

 private:
  static constexpr float kMinFov = 50.0f;  // degrees
  static constexpr float kMaxFov = 65.0f;
  static constexpr float kPinchPerPixel = 0.01f;

  void Update() override;
};

// One finger moves a free-look rig over the ground; a pinch zooms its lens.
class CustomCameraController : public Component {
 public:
  float moveSpeed = 5.0f;
  float zoomSpeed = 5.0f;
  float minZoom = 10.0f;
  float maxZoom = 90.0f;
  Ref<FreeLook> freeLookCamera;
  float rotationSpeed = 3.0f;
  bool isMouseDown = false;

  static void Describe(Type<CustomCameraController>& type);

 private:
  void Start() override;
  void Update() override;
};

// Keeps a camera at the pose it has under its parent, whatever moves it.
class CameraOnDog : public Component {
 public:
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  static void Describe(Type<CameraOnDog>& type);

 private:
  void Awake() override;
  void Update() override;
};

// Sets the layers the leash camera draws while its virtual camera is the live one.
class CameraRigLayerMask : public CameraExtension {
 public:
  int _layers = -1;
  bool unparent = false;  // apply at once rather than 2 s later
  Ref<Camera> y;
  bool isInvoke = false;

  static void Describe(Type<CameraRigLayerMask>& type);

  void onBlendFinish(Ref<VirtualCameraBase> camera);

 private:
  static constexpr float kApplyDelay = 2.0f;

  void PostPipelineStage(VirtualCameraBase& rig, CameraStage stage, CameraState& state,
                         float dt) override;
  void setLayer();
};

class followObject : public Component {
 public:
  Ref<SceneObject> followObj;
  Vec3 offset{0.0f};
  float damping = 5.0f;  // per second

  static void Describe(Type<followObject>& type);

 private:
  void Update() override;
};

class FollowRotation : public Component {
 public:
  Ref<LineRenderer> lineRenderer;
  Vec3 offset{0.0f};  // Euler degrees about the object's own axes

  static void Describe(Type<FollowRotation>& type);

 private:
  void Update() override;
};

}  // namespace kw

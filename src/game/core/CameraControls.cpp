// Touch controls of scene cameras, a camera pinned under its parent, the leash camera's layers, and
// objects that trail a target or line up with a line.
#include "game/core/CameraControls.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/FreeLook.h"
#include "engine/input/Input.h"
#include "engine/particles/LineRenderer.h"
#include "engine/time/Time.h"
#include "game/core/ReferenceManager.h"

namespace kw {
namespace {

// A finger's motion as a pointer axis: a tenth of its pixels this frame.
float PointerAxis(bool horizontal) {
  constexpr float kAxisPerPixel = 0.1f;
  // Touch 0 is read only when a finger is down; otherwise the axis rests at zero.
  if (Input::TouchCount() == 0) return 0.0f;
  const Vec2 delta = Input::GetTouch(0).deltaPosition;
  return (horizontal ? delta.x : delta.y) * kAxisPerPixel;
}

// The distance between the first two fingers now and one frame ago, in pixels.
void PinchDistances(float& previous, float& current) {
  // Both callers check for at least two touches before coming here, as touches 0 and 1 are read
  // unconditionally.
  const Touch& a = Input::GetTouch(0);
  const Touch& b = Input::GetTouch(1);
  // Taking each finger's motion off its position recovers where it was a frame ago, so no state
  // has to be kept between frames.
  previous = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
  current = glm::length(a.position - b.position);
}

}  // namespace

void PanAndZoom::Zoom(float increment) {
  if (!cam) return;
  // A positive increment narrows the view, which magnifies the scene. The clamp also pulls a field
  // of view that began outside 50 to 65 degrees into that range on the first call.
  cam->fieldOfView = std::clamp(cam->fieldOfView - increment, kMinFov, kMaxFov);
}

// Spreading the fingers zooms in; one finger drags the scene along with it.
void PanAndZoom::Update() {
  if (!canPan) return;
  if (Input::TouchCount() == 2) {
    float previous = 0.0f;
    float current = 0.0f;
    PinchDistances(previous, current);
    // Fingers going from 300 to 400 pixels apart give an increment of 1, so a view of 60 degrees
    // becomes 59.
    Zoom((current - previous) * kPinchPerPixel);
    return;
  }
  if (Input::TouchCount() != 1) return;
  const Touch& touch = Input::GetTouch(0);
  if (touch.phase == TouchPhase::Began) {
    touchStart = touch.position;
  } else if (touch.phase == TouchPhase::Moved) {
    // Start minus current position points against the finger, so the object moves the opposite way
    // and the scene appears to follow. At a speed of 0.1, 50 pixels in a 0.02 s frame move it 0.1
    // units.
    const Vec2 step = (touchStart - touch.position) * moveSpeed * Time::deltaTime;
    Transform& transform = Object().transform;
    transform.Translate(transform.Right() * step.x + transform.Up() * step.y);
    Vec3 at = transform.Position();
    // The pan runs along the object's own right and up axes, so when it is tilted any of the three
    // coordinates may change and each is clamped. Every bound needs its minimum in x and its
    // maximum in y, since std::clamp requires them in order.
    at.x = std::clamp(at.x, boundX.x, boundX.y);
    at.y = std::clamp(at.y, boundY.x, boundY.y);
    at.z = std::clamp(at.z, boundZ.x, boundZ.y);
    transform.SetPosition(at);
    // Moves the anchor along, so the next step measures only the new motion and not the whole drag
    // again.
    touchStart = touch.position;
  }
}

void PanAndZoom::Describe(Type<PanAndZoom>& type) {
  type.Field("moveSpeed", &PanAndZoom::moveSpeed);
  type.Field("boundX", &PanAndZoom::boundX);
  type.Field("boundY", &PanAndZoom::boundY);
  type.Field("boundZ", &PanAndZoom::boundZ);
  type.Field("cam", &PanAndZoom::cam);
  type.Field("canPan", &PanAndZoom::canPan);
  type.Field("scrolSpeed", &PanAndZoom::scrolSpeed);
  type.Method("Zoom", &PanAndZoom::Zoom);
}

void CustomCameraController::Start() {
  // A rig already assigned wins; otherwise one is looked up on this object. It may still be null,
  // which Update tests before zooming.
  if (!freeLookCamera) freeLookCamera = Object().Get<FreeLook>();
}

void CustomCameraController::Update() {
  const int touches = Input::TouchCount();
  if (touches == 1) {
    const float step = moveSpeed * Time::deltaTime;
    // The axes are crossed: vertical finger motion drives x and horizontal motion drives negative
    // z, while y gets no step. Ten pixels to the right at speed 5 in a 0.02 s frame give z a step
    // of -0.1.
    Object().transform.Translate(Vec3(PointerAxis(false) * step, 0.0f, -PointerAxis(true) * step));
  } else if (touches >= 2 && freeLookCamera) {
    float previous = 0.0f;
    float current = 0.0f;
    PinchDistances(previous, current);
    constexpr float kPinchPerPixel = 0.01f;
    float& fov = freeLookCamera->lens.fieldOfView;
    // Spreading the fingers makes the difference negative and narrows the lens. At a zoom speed of
    // 5, 100 pixels of spread take off 5 degrees, within `minZoom` and `maxZoom`.
    fov = std::clamp(fov + (previous - current) * zoomSpeed * kPinchPerPixel, minZoom, maxZoom);
  }
}

void CustomCameraController::Describe(Type<CustomCameraController>& type) {
  type.Field("moveSpeed", &CustomCameraController::moveSpeed);
  type.Field("zoomSpeed", &CustomCameraController::zoomSpeed);
  type.Field("minZoom", &CustomCameraController::minZoom);
  type.Field("maxZoom", &CustomCameraController::maxZoom);
  type.Field("freeLookCamera", &CustomCameraController::freeLookCamera);
  type.Field("rotationSpeed", &CustomCameraController::rotationSpeed);
}

void CameraOnDog::Awake() {
  // Whatever the two fields held before is overwritten by the object's local pose at this moment.
  position = Object().transform.localPosition;
  rotation = Object().transform.localRotation;
}

void CameraOnDog::Update() {
  // The pose is local, so the camera still travels with its parent; only changes relative to the
  // parent are undone.
  Object().transform.localPosition = position;
  Object().transform.localRotation = rotation;
}

void CameraOnDog::Describe(Type<CameraOnDog>& type) {
  type.Field("position", &CameraOnDog::position);
  type.Field("rotation", &CameraOnDog::rotation);
}

// The rig calls this after each stage of its update, several times a frame.
void CameraRigLayerMask::PostPipelineStage(VirtualCameraBase& rig, CameraStage, CameraState&,
                                           float) {
  onBlendFinish(rig);
}

// While its virtual camera stays live the mask is applied again about every 2 s, so a change of
// `_layers` reaches the leash camera soon.
void CameraRigLayerMask::onBlendFinish(Ref<VirtualCameraBase> camera) {
  if (!camera || !camera->IsLive()) return;
  ReferenceManager* references = ReferenceManager::Instance();
  // Looked up again on each call, so a different or absent leash camera is picked up and no old
  // reference is kept.
  y = references ? references->RopCam : Ref<Camera>{};
  if (!y) return;
  if (unparent) {
    y->cullingMask = _layers;
  } else if (!isInvoke) {
    isInvoke = true;
    CallLater(&CameraRigLayerMask::setLayer, kApplyDelay);
  }
}

void CameraRigLayerMask::setLayer() {
  // `y` may have become null during the delay. The flag is cleared even then, or no later call
  // could schedule the mask again.
  if (y) y->cullingMask = _layers;
  isInvoke = false;
}

void CameraRigLayerMask::Describe(Type<CameraRigLayerMask>& type) {
  type.Field("_layers", &CameraRigLayerMask::_layers);
  type.Field("unparent", &CameraRigLayerMask::unparent);
  type.Method("setLayer", &CameraRigLayerMask::setLayer);
}

void followObject::Update() {
  if (!followObj) return;
  Transform& transform = Object().transform;
  // The share of the remaining gap closed this frame: damping 5 over 0.02 s gives a tenth. The cap
  // at 1 makes a long frame land on the target instead of overshooting it.
  const float t = std::clamp(damping * Time::deltaTime, 0.0f, 1.0f);
  const Vec3 at = transform.Position();
  transform.SetPosition(at + (followObj->transform.Position() + offset - at) * t);
}

void followObject::Describe(Type<followObject>& type) {
  type.Field("followObj", &followObject::followObj);
  type.Field("offset", &followObject::offset);
  type.Field("damping", &followObject::damping);
}

void FollowRotation::Update() {
  if (!lineRenderer || lineRenderer->positions.size() < 2) return;
  const Vec3 along = lineRenderer->positions[1] - lineRenderer->positions[0];
  // Two coincident points give no direction, so the object keeps the rotation it had.
  if (glm::length(along) <= 0.0f) return;
  Transform& transform = Object().transform;
  // The target is set off from the object's own position, so only the direction of the line's
  // first segment counts, not where the line lies.
  transform.LookAt(transform.Position() + along);
  // Must follow LookAt, which sets the orientation anew each frame; that keeps the offset from
  // adding up.
  transform.Rotate(offset);
}

void FollowRotation::Describe(Type<FollowRotation>& type) {
  type.Field("lineRenderer", &FollowRotation::lineRenderer);
  type.Field("offset", &FollowRotation::offset);
}

}  // namespace kw

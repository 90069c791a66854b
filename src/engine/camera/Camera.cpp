// A camera's lens, target and hooks, and the sums between screen pixels and the world.
#include "engine/camera/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/App.h"
#include "engine/scene/Ref.h"

namespace kw {

namespace {

// Weak, because a run dropped without its shutdown (a kill, the playtest's restart) never
// unlists its cameras: the next run must not see them.
std::vector<Ref<Camera>>& Listed() {
  static std::vector<Ref<Camera>> cameras;
  std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });
  return cameras;
}

// The cameras of the last CollectAll, for their after-render hooks.
std::vector<Ref<Camera>>& Drawn() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}

}  // namespace

Camera::~Camera() { std::erase(Listed(), this); }

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("depth", &Camera::depth)
      .Field("viewport", &Camera::viewport)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("shadows", &Camera::shadows)
      .Field("onPostRender", &Camera::onPostRender);
}

void Camera::OnEnable() { Listed().push_back(Ref<Camera>(this)); }

void Camera::OnDisable() {
  // Matches by identity, so only this camera leaves the list and the rest keep the order in which
  // they were enabled.
  std::erase_if(Listed(), [this](const Ref<Camera>& c) { return c.TryGet() == this; });
}

Camera* Camera::Main() {
  // Listed drops dead refs before it returns, so each one can be followed here without a null
  // check.
  for (const Ref<Camera>& c : Listed()) {
    if (c->IsActiveAndEnabled() && c->Object().CompareTag("MainCamera")) return c.TryGet();
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllShown() {
  std::vector<Camera*> shown;
  for (const Ref<Camera>& c : Listed()) {
    if (c->IsActiveAndEnabled()) shown.push_back(c.TryGet());
  }
  // The sort is stable, so cameras of equal depth keep their list order and do not swap places
  // from frame to frame.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return shown;
}

Vec2 Camera::TargetSize() const {
  if (targetTexture) return Vec2(targetTexture->Width(), targetTexture->Height());
  return App::ScreenSize();
}

// Uses the viewport's share of the target, not the whole of it: half the width of a 1920 by 1080
// screen gives 960 / 1080, about 0.89. An empty height gives 1 instead of a division by zero.
float Camera::Aspect() const {
  Vec2 size = TargetSize() * Vec2(viewport.z, viewport.w);
  return size.y > 0.0f ? size.x / size.y : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = Object().transform;
  Vec3 eye = t.Position();
  return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

Mat4 Camera::ProjectionMatrix() const {
  // Left-handed, to match lookAtLH in ViewMatrix, with depth running from -1 at the near plane to
  // 1 at the far one. ScreenPointToRay relies on that range.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
  Vec2 size = TargetSize();
  Vec2 origin = Vec2(viewport.x, viewport.y) * size;
  Vec2 extent = Vec2(viewport.z, viewport.w) * size;
  // Maps the viewport's pixels to -1..1. With the right half of a 1920 wide screen, origin and
  // extent are both 960, so pixel 1440 gives 480 / 960 * 2 - 1 = 0, the middle. The floor of one
  // pixel keeps an empty viewport from dividing by zero.
  Vec2 ndc = (pixels - origin) / glm::max(extent, Vec2(1.0f)) * 2.0f - 1.0f;
  Mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
  // Unprojects the pixel on the near and far planes; the ray starts on the near plane, not at the
  // eye.
  Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
  Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
  Vec3 a = Vec3(nearPoint) / nearPoint.w;
  Vec3 b = Vec3(farPoint) / farPoint.w;
  return Ray{a, glm::normalize(b - a)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(world, 1.0f);
  Vec3 local = Object().transform.InverseTransformPoint(world);
  // A point level with the eye has a w of about 0 and cannot be divided, so it lands in the middle
  // of the viewport. Behind the camera w is negative and x and y come out mirrored; callers must
  // check the sign of z before they use the pixels.
  Vec2 ndc = std::abs(clip.w) > 1e-6f ? Vec2(clip) / clip.w : Vec2(0.0f);
  Vec2 size = TargetSize();
  Vec2 origin = Vec2(viewport.x, viewport.y) * size;
  Vec2 extent = Vec2(viewport.z, viewport.w) * size;
  Vec2 pixels = origin + (ndc * 0.5f + 0.5f) * extent;
  return Vec3(pixels, local.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 pixelsAndDistance) const {
  Ray ray = ScreenPointToRay(Vec2(pixelsAndDistance));
  // Every ray leaves the eye; the distance is along the view axis, not along the ray.
  float along = std::max(1e-6f, glm::dot(ray.direction, Object().transform.Forward()));
  // Starts at the eye, since z is measured from there. A ray 60 degrees off the axis has along =
  // 0.5, so a distance of 10 means going 20 along the ray.
  return Object().transform.Position() + ray.direction * (pixelsAndDistance.z / along);
}

void Camera::CollectAll(FrameData& frame) {
  // Emptied first and refilled in step with frame.cameras, so that Collected and the after-render
  // hooks speak of this frame's cameras only.
  Drawn().clear();
  for (Camera* c : AllShown()) {
    CameraData data;
    data.view = c->ViewMatrix();
    data.projection = c->ProjectionMatrix();
    data.viewport = Rect{c->viewport.x, c->viewport.y, c->viewport.z, c->viewport.w};
    data.clear = c->clearFlags;
    data.clearColor = c->backgroundColor.ToVec4();
    data.cullingMask = static_cast<uint32_t>(c->cullingMask);
    data.target = c->targetTexture;
    data.shadows = c->shadows;
    frame.cameras.push_back(data);
    Drawn().emplace_back(c);
  }
}

const std::vector<Ref<Camera>>& Camera::Collected() { return Drawn(); }

void Camera::RunAfterRenderHooks() {
  // Works on a copy, because a hook may run code that refills Drawn. The refs are weak, so a
  // camera destroyed by an earlier hook is skipped by the test below.
  std::vector<Ref<Camera>> drawn = Drawn();
  for (const Ref<Camera>& c : drawn) {
    if (c) c->onPostRender.Invoke();
  }
}

}  // namespace kw

// Props that move by themselves: spinning, revealing, wobbling, scrolling water, replaying
// particles.
#include "game/core/PropMotion.h"

#include <glm/gtc/noise.hpp>

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/RectTransform.h"

namespace kw {
namespace {

// The main texture's scale (x, y) and offset (z, w).
constexpr const char* kOffsetProperty = "_MainTex";  // the renderer scrolls its texture offset

}  // namespace

void RotateLoop::Start() {
  constexpr float kTurnSeconds = 1.0f;
  // Each loop adds a full turn, so it ends in the pose it began with and the repeat shows no seam;
  // -1 repeats without end.
  Tween::RotateBy(Object(), Vec3(0.0f, 360.0f, 0.0f), kTurnSeconds).SetLoops(-1);
}

// Each showing starts again from the parent's origin at zero size, so the reveal replays.
void RotatingObject::OnEnable() {
  Transform& transform = Object().transform;
  transform.localPosition = Vec3(0.0f);
  transform.localScale = Vec3(0.0f);
  // The object's own up axis in its parent's space, which is the space MoveLocal works in. A
  // tilted prop therefore rises along its tilt.
  const Vec3 up = transform.localRotation * kUp;
  Ref<SceneObject> self = Object();
  // The spin begins only once the rise is complete. The callback tests its Ref, since the object
  // may be gone by then.
  Tween::MoveLocal(Object(), up * kRise, kRiseSeconds).OnComplete([self] {
    if (self) Tween::RotateBy(*self, Vec3(0.0f, 360.0f, 0.0f), 1.0f).SetLoops(-1);
  });
  Tween::Scale(Object(), kGrownScale, kRiseSeconds);
}

// An interface element wobbles about its anchored place, which its layout keeps; a prop about its
// local position.
void SmoothShake::Start() {
  if (auto* rect = Object().Get<RectTransform>()) {
    rest_ = Vec3(rect->anchoredPosition, 0.0f);
  } else {
    rest_ = Object().transform.localPosition;
  }
}

void SmoothShake::Update() {
  elapsedTime_ += Time::deltaTime;
  // Perlin noise in 0..1, stretched to -1..1.
  const float noise = glm::perlin(Vec2(elapsedTime_ * smoothSpeed, 0.0f)) * 0.5f + 0.5f;
  // A noise of 0.7 gives 0.4, which with the default magnitude and direction is 0.04 units up.
  const float n = 2.0f * noise - 1.0f;
  // Measured from the resting place and not from the last position, so the wobble cannot drift
  // away.
  const Vec3 at = rest_ + shakeDirection * n * shakeMagnitude;
  if (auto* rect = Object().Get<RectTransform>()) {
    rect->SetAnchoredPosition(Vec2(at));
  } else {
    Object().transform.localPosition = at;
  }
  // Perlin noise is 0 at whole numbers, so the restart is smooth when shakeDuration * smoothSpeed
  // is whole, as with the default 1 * 2. Other products, such as 1 * 2.5, make the prop jump
  // there.
  if (elapsedTime_ > shakeDuration) elapsedTime_ = 0.0f;
}

void SmoothShake::Describe(Type<SmoothShake>& type) {
  type.Field("shakeDuration", &SmoothShake::shakeDuration);
  type.Field("shakeMagnitude", &SmoothShake::shakeMagnitude);
  type.Field("shakeDirection", &SmoothShake::shakeDirection);
  type.Field("smoothSpeed", &SmoothShake::smoothSpeed);
}

void animatedwater::Start() {
  if (auto* renderer = Object().Get<MeshRenderer>()) {
    if (Material* material = renderer->OwnMaterial()) {
      // Scrolling goes on from the offset the material already has instead of jumping to zero.
      offset_ = material->GetTextureOffset(kOffsetProperty);
    }
  }
}

void animatedwater::FixedUpdate() {
  // Scaled by the step length, so the speed does not depend on the physics rate: at 0.1 per
  // second, a step of 0.02 seconds moves the texture by 0.002.
  offset_ += Vec2(speedX, speedY) * Time::fixedDeltaTime;
  if (auto* renderer = Object().Get<MeshRenderer>()) {
    if (Material* material = renderer->OwnMaterial()) {
      material->SetTextureOffset(kOffsetProperty, offset_);
    }
  }
}

void animatedwater::Describe(Type<animatedwater>& type) {
  type.Field("speedX", &animatedwater::speedX);
  type.Field("speedY", &animatedwater::speedY);
}

// Looked up before the first OnEnable, which then replays the particles at each showing.
void particlesRestart::Awake() { particles_ = Object().Get<ParticleSystem>(); }

void particlesRestart::OnEnable() {
  if (particles_) particles_->Play();
}

}  // namespace kw

// A bath tool's effects follow its motion; the bath camera glides between its two views.
#include "game/washing/ObjectMovementCheck.h"

#include <glm/gtx/norm.hpp>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Tween.h"
#include "game/core/UIManager.h"

namespace kw {

namespace {

// Below this squared distance in a frame the tool counts as resting.
constexpr float kStillSquared = 1e-10f;
constexpr float kCameraSeconds = 0.5f;

void SetBarShown(bool shown) {
  UIManager* ui = UIManager::Instance();
  if (ui && ui->CleaningBar) ui->CleaningBar->SetActive(shown);
}

}  // namespace

// Starting from the real position keeps the first Update from seeing a jump from the origin and
// playing the effects.
void ObjectMovementCheck::Start() { previousPosition = Object().transform.Position(); }

void ObjectMovementCheck::Update() {
  const Vec3 position = Object().transform.Position();
  // The distance is squared to avoid a root, so the limit is 0.00001 units per frame. It is not
  // scaled by time: at 60 frames a second, anything slower than about 0.0006 units a second counts
  // as resting.
  const bool still = glm::length2(position - previousPosition) < kStillSquared;
  // Effects are switched only when the state changes; calling Play or Stop every frame is avoided
  // by comparing with isMoving.
  if (still && isMoving) {
    PlayParticles(false);
    isMoving = false;
  } else if (!still && !isMoving) {
    PlayParticles(true);
    isMoving = true;
  }
  previousPosition = position;
}

void ObjectMovementCheck::PlayParticles(bool state) {
  for (const Ref<ParticleSystem>& effect : Particles) {
    if (!effect) continue;
    if (state) {
      effect->Play();
    } else {
      effect->Stop();
    }
  }
}

void ObjectMovementCheck::WasherCameraAngle(Ref<SceneObject> final) {
  if (!washingCamera || !final) return;
  SceneObject& camera = *washingCamera;
  // The bar is hidden from the tween's start callback, so without a camera or a target it stays as
  // it was.
  Tween::MoveLocal(camera, final->transform.localPosition, kCameraSeconds).OnStart([] {
    SetBarShown(false);
  });
  // Runs beside the move with the same duration, so position and angle arrive together.
  Tween::RotateLocal(camera, final->transform.LocalEulerAngles(), kCameraSeconds);
}

void ObjectMovementCheck::WasherCameraAngle2(Ref<SceneObject> final) {
  if (!washingCamera || !final) return;
  SceneObject& camera = *washingCamera;
  // The callback captures nothing and looks the UIManager up when the move ends, so an interface
  // that has gone by then is simply skipped.
  Tween::MoveLocal(camera, final->transform.localPosition, kCameraSeconds).OnComplete([] {
    SetBarShown(true);
  });
  Tween::RotateLocal(camera, final->transform.LocalEulerAngles(), kCameraSeconds);
}

void ObjectMovementCheck::Describe(Type<ObjectMovementCheck>& type) {
  type.Field("previousPosition", &ObjectMovementCheck::previousPosition)
      .Field("isMoving", &ObjectMovementCheck::isMoving)
      .Field("Particles", &ObjectMovementCheck::Particles)
      .Field("washingCamera", &ObjectMovementCheck::washingCamera)
      .Method("WasherCameraAngle", &ObjectMovementCheck::WasherCameraAngle)
      .Method("WasherCameraAngle2", &ObjectMovementCheck::WasherCameraAngle2);
}

}  // namespace kw

// A tool's effect stays on the spot being rubbed.
#include "game/washing/CoatTouchFollower.h"

#include "engine/scene/SceneObject.h"
#include "game/washing/WashingHandController.h"

namespace kw {

void CoatTouchFollower::LateUpdate() {
  if (!hand || !hand->startCleaning || !hand->isDragging) return;
  // Only the point and normal are read: the collider of an old hit may be gone.
  const ColliderHit& hit = hand->hitInfo;
  if (hit.distance <= 0.0f) return;
  Object().transform.SetPosition(hit.point + hit.normal * lift);
}

void CoatTouchFollower::Describe(Type<CoatTouchFollower>& type) {
  type.Field("hand", &CoatTouchFollower::hand).Field("lift", &CoatTouchFollower::lift);
}

}  // namespace kw

// A side path's way in.
#include "game/walk/BranchGoal.h"

#include "game/core/GameManager.h"
#include "game/walk/TrailZones.h"
#include "game/walk/walkBehaviour.h"

namespace kw {

// Hidden by the choice at the junction, while the walk waits on it; hiding the trail itself is no
// choice.
void BranchGoal::OnDisable() {
  GameManager* hub = GameManager::Instance();
  walkBehaviour* walker = walkBehaviour::Instance();
  if (!hub || !hub->intrect || !walker || !goal) return;
  if (deadEnd) deadEnd->resumeTo = walker->follwObject;
  walker->follwObject = goal;
}

void BranchGoal::Describe(Type<BranchGoal>& type) {
  type.Field("goal", &BranchGoal::goal).Field("deadEnd", &BranchGoal::deadEnd);
}

}  // namespace kw

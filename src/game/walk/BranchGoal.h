// A side path's way in: choosing the branch at its junction hides this object, and the walk then
// heads down the branch to its end instead of looking for the trail's end; the dead end there
// sends the walk on the way it was going.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class DeadEnd;

class BranchGoal : public Component {
 public:
  Ref<SceneObject> goal;  // the branch's far end
  Ref<DeadEnd> deadEnd;   // the dead end there, which turns the walk back to where it was going

  static void Describe(Type<BranchGoal>& type);

 private:
  void OnDisable() override;
};

}  // namespace kw

// Several targets framed as one: a rig that looks at this object keeps them all in the picture.
// The object itself moves to their weighted middle each frame, before the rigs update.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

struct GroupTarget {
  Ref<SceneObject> target;
  float weight = 1.0f;  // 0 leaves it out
  float radius = 1.0f;  // metres around it to keep in view

  static void Describe(Type<GroupTarget>& type) {
    type.Field("target", &GroupTarget::target)
        .Field("weight", &GroupTarget::weight)
        .Field("radius", &GroupTarget::radius);
  }
};

class TargetGroup : public Component {
 public:
  // A scene dropped without shutting down frees its components unhooked: take this one off
  // the engine's list all the same.
  ~TargetGroup() override;
  std::vector<GroupTarget> targets;

  // No live target with weight.
  bool IsEmpty() const;
  // The weighted middle of the live targets (this object's position when empty).
  Vec3 Center() const;
  // The radius of a sphere about Center() that holds every live target's own sphere.
  float Radius() const;

  // Moves every shown group's object to its centre.
  static void UpdateAll();

  static void Describe(Type<TargetGroup>& type) { type.Field("targets", &TargetGroup::targets); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kw

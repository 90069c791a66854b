// Several targets framed as one.
#include "engine/camera/TargetGroup.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace kw {

namespace {

// Keeps a list of the enabled groups and, on each UpdateAll, moves their objects to the weighted
// middle of their targets. OnEnable adds a group; OnDisable and the destructor remove it. IsEmpty,
// Center and Radius apply the same test, a live target with weight above zero, so they agree on
// which targets count.
std::vector<TargetGroup*>& Groups() {
  static std::vector<TargetGroup*> groups;
  return groups;
}

}  // namespace

TargetGroup::~TargetGroup() { std::erase(Groups(), this); }

void TargetGroup::OnEnable() { Groups().push_back(this); }

void TargetGroup::OnDisable() { std::erase(Groups(), this); }

bool TargetGroup::IsEmpty() const {
  return std::none_of(targets.begin(), targets.end(),
                      [](const GroupTarget& t) { return t.target && t.weight > 0.0f; });
}

// Weight 1 at x = 0 and weight 3 at x = 4 sum to 12 over 4, so the centre is x = 3.
Vec3 TargetGroup::Center() const {
  Vec3 sum(0.0f);
  float weights = 0.0f;
  for (const GroupTarget& t : targets) {
    if (!t.target || t.weight <= 0.0f) continue;
    sum += t.target->transform.Position() * t.weight;
    weights += t.weight;
  }
  return weights > 0.0f ? sum / weights : Object().transform.Position();
}

float TargetGroup::Radius() const {
  Vec3 center = Center();
  float radius = 0.0f;
  for (const GroupTarget& t : targets) {
    if (!t.target || t.weight <= 0.0f) continue;
    // From a centre at x = 3, a target at x = 0 with radius 1 reaches out to 4.
    radius = std::max(radius, glm::length(t.target->transform.Position() - center) + t.radius);
  }
  return radius;
}

void TargetGroup::UpdateAll() {
  for (TargetGroup* g : Groups()) {
    if (g->IsActiveAndEnabled() && !g->IsEmpty()) g->Object().transform.SetPosition(g->Center());
  }
}

}  // namespace kw

// Small rope pieces of the trail's scenery: a rope copied afresh each time it is shown, a plain
// object stretched between two points, and a rope end that remembers where it started.
#include "game/walk/RopeParts.h"

#include <glm/gtx/quaternion.hpp>

namespace kw {

namespace {

constexpr float kNoSpan = 0.00001f;

}  // namespace

void SetPositionAndParent::OnEnable() {
  if (ActiveRope) {
    // The load comes off first: destroying the old copy takes its children with it at once.
    if (load) {
      load->SetParent(loadintialParent.TryGet());
      load->transform.localScale = Vec3(kLoadScale);
    }
    Destroy(*ActiveRope);
  }
  ActiveRope = {};
  if (!rope) return;
  SceneObject& copy = Instantiate(*rope, rope->Parent());
  copy.SetActive(false);
  ActiveRope = copy;
  CallLater(&SetPositionAndParent::SetRope, kShowDelay);
}

void SetPositionAndParent::SetRope() {
  if (ActiveRope) ActiveRope->Show();
}

void SetPositionAndParent::Describe(Type<SetPositionAndParent>& type) {
  type.Field("rope", &SetPositionAndParent::rope)
      .Field("ActiveRope", &SetPositionAndParent::ActiveRope)
      .Field("load", &SetPositionAndParent::load)
      .Field("loadintialParent", &SetPositionAndParent::loadintialParent);
  type.Method("SetRope", &SetPositionAndParent::SetRope);
}

void RopeController::Start() {
  initialScale = Object().transform.localScale.x;
  if (initialLength <= 0.0f && pointE1 && pointE2) {
    initialLength = glm::distance(pointE1->transform.Position(), pointE2->transform.Position());
  }
}

void RopeController::Update() {
  if (!pointE1 || !pointE2) return;
  const Vec3 a = pointE1->transform.Position();
  const Vec3 b = pointE2->transform.Position();
  const float span = glm::distance(a, b);
  Transform& t = Object().transform;
  if (initialLength > 0.0f) t.localScale.x = initialScale * span / initialLength;
  t.SetPosition((a + b) * 0.5f);
  if (span > kNoSpan) t.SetRotation(glm::rotation(kRight, (b - a) / span));
}

void RopeController::Describe(Type<RopeController>& type) {
  type.Field("pointE1", &RopeController::pointE1)
      .Field("pointE2", &RopeController::pointE2)
      .Field("initialLength", &RopeController::initialLength)
      .Field("initialScale", &RopeController::initialScale);
}

void RopeEndPositionSet::Awake() { StartPos = Object().transform.localPosition; }

void RopeEndPositionSet::Describe(Type<RopeEndPositionSet>& type) {
  type.Field("StartPos", &RopeEndPositionSet::StartPos);
}

void resetre::Describe(Type<resetre>& type) {
  type.Field("orignal", &resetre::orignal)
      .Field("from", &resetre::from)
      .Field("to", &resetre::to)
      .Field("offset", &resetre::offset);
}

}  // namespace kw

// Tweens of object motion: moves, turns and scales from where the object is at the start.
#include "engine/scene/SceneObject.h"
#include "engine/time/Tween.h"

namespace kw {

// Builds tweens from small callbacks that read and write an object's transform. Positions and
// scales use To with a getter and a setter; turns use Custom, with a start hook that records the
// initial rotation for the step callback. The callbacks hold a raw pointer, which doesn't keep the
// object alive. World versions write through the Transform setters, so each step allows for where
// the parent is at that moment.
Tween Tween::Move(SceneObject& object, Vec3 worldTarget, float seconds) {
  SceneObject* o = &object;
  return To<Vec3>([o] { return o->transform.Position(); },
                  [o](Vec3 v) { o->transform.SetPosition(v); }, worldTarget, seconds, o);
}

Tween Tween::MoveLocal(SceneObject& object, Vec3 localTarget, float seconds) {
  SceneObject* o = &object;
  return To<Vec3>([o] { return o->transform.localPosition; },
                  [o](Vec3 v) { o->transform.localPosition = v; }, localTarget, seconds, o);
}

Tween Tween::Rotate(SceneObject& object, Vec3 worldEuler, float seconds) {
  SceneObject* o = &object;
  // Shared by both callbacks: the start hook fills it and the steps read it, so the hook has to
  // run before the first step.
  auto from = std::make_shared<Quat>();
  Quat target = QuatFromEuler(worldEuler);
  Tween t = Custom(
      seconds,
      [o, from, target](float e) { o->transform.SetRotation(glm::slerp(*from, target, e)); }, o);
  t.OnStartInternal([o, from] { *from = o->transform.Rotation(); });
  return t;
}

Tween Tween::RotateLocal(SceneObject& object, Vec3 localEuler, float seconds) {
  SceneObject* o = &object;
  auto from = std::make_shared<Quat>();
  Quat target = QuatFromEuler(localEuler);
  Tween t = Custom(
      seconds,
      [o, from, target](float e) { o->transform.localRotation = glm::slerp(*from, target, e); }, o);
  t.OnStartInternal([o, from] { *from = o->transform.localRotation; });
  return t;
}

// Interpolates angles instead of quaternions, so whole turns survive. From y = 30 with a delta of
// 720, e = 0.25 gives 210 and e = 1 gives 750, which is 30 again after two turns. The delta is
// added per Euler angle, so on several axes the result can differ from Transform::Rotate.
Tween Tween::RotateBy(SceneObject& object, Vec3 localEulerDelta, float seconds) {
  SceneObject* o = &object;
  auto from = std::make_shared<Vec3>();
  Tween t = Custom(
      seconds,
      [o, from, localEulerDelta](float e) {
        o->transform.localRotation = QuatFromEuler(*from + localEulerDelta * e);
      },
      o);
  t.OnStartInternal([o, from] { *from = o->transform.LocalEulerAngles(); });
  return t;
}

// Works on the local scale, so the parent's scale still multiplies the result.
Tween Tween::Scale(SceneObject& object, Vec3 localScale, float seconds) {
  SceneObject* o = &object;
  return To<Vec3>([o] { return o->transform.localScale; },
                  [o](Vec3 v) { o->transform.localScale = v; }, localScale, seconds, o);
}

Tween Tween::Scale(SceneObject& object, float uniformScale, float seconds) {
  return Scale(object, Vec3(uniformScale), seconds);
}

}  // namespace kw

// Small rope pieces of the trail's scenery: a rope copied afresh each time it is shown, a plain
// object stretched between two points, and a rope end that remembers where it started.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

// Makes a fresh copy of a rope each time its object is shown, and shows it a second later, so a
// rope that was pulled about starts straight again.
class SetPositionAndParent : public Component {
 public:
  Ref<SceneObject> rope;        // the template, kept hidden in the scene
  Ref<SceneObject> ActiveRope;  // the current copy
  Ref<SceneObject> load;        // what hangs on the rope
  Ref<SceneObject> loadintialParent;

  static void Describe(Type<SetPositionAndParent>& type);

  void SetRope();

 private:
  static constexpr float kShowDelay = 1.0f;
  static constexpr float kLoadScale = 0.5f;

  void OnEnable() override;
};

// Stretches its object between two points: it sits halfway, its x axis along the span, its x scale
// growing with the span.
class RopeController : public Component {
 public:
  Ref<SceneObject> pointE1;
  Ref<SceneObject> pointE2;
  float initialLength = 1.0f;  // the span at which the object has its own scale
  float initialScale = 1.0f;

  static void Describe(Type<RopeController>& type);

 private:
  void Start() override;
  void Update() override;
};

// Remembers the local position its object had when it was made.
class RopeEndPositionSet : public Component {
 public:
  Vec3 StartPos{0.0f};

  static void Describe(Type<RopeEndPositionSet>& type);

 private:
  void Awake() override;
};

// The shape of a rope end's re-seating: which end, from where to where, and by how much.
struct resetre {
  Ref<SceneObject> orignal;
  Ref<SceneObject> from;
  Ref<SceneObject> to;
  Vec3 offset{0.0f};

  static void Describe(Type<resetre>& type);
};

}  // namespace kw

// The treasure chest of dig rewards, a collectible that flies to a target along an arc, and the
// marker components that other parts of the game read.
#pragma once

#include <functional>

#include "engine/scene/Scene.h"
#include "engine/time/Curve.h"

namespace kw {

// Declares the components for a chest that settles and opens, for an item that flies to a target,
// and for plain values that other code can read. ChestBounce looks up a ChestOpener on its own
// object, so both have to sit together for the chest to open after the bounce. Each component
// lists its fields or methods for the engine in a static Describe.
class Animator;

enum class ItemType { coin = 0, skulls = 1, weapon = 2 };
enum class toyType { bowl = 0, Bone = 1 };

class ChestBounce : public Component {
 public:
  static void Describe(Type<ChestBounce>& type);

  void StopBounceAndRotate();

 private:
  void Start() override;
  Routine OpenAfterSettling();

  // Local pose read in Start. Until then it is the origin without rotation, so stopping the bounce
  // earlier would move the chest there.
  Vec3 restPosition_{0.0f};
  Quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

class ChestOpener : public Component {
 public:
  Ref<Animator> anim;
  bool isOpen = false;

  static void Describe(Type<ChestOpener>& type);

  void OpenChest();

 private:
  static constexpr float kOpenDelay = 0.5f;

  void Update() override;
  void OpenNow();
};

class CollectibleItem : public Component {
 public:
  ItemType type = ItemType::coin;
  Ref<SceneObject> targetPosition;
  float height = 1.0f;  // metres at the curve's peak
  // Sampled at the elapsed fraction of the flight, which can slightly pass 1 on the last frame. A
  // curve that does not end at 0 leaves the item above or below its target.
  Curve curve;

  static void Describe(Type<CollectibleItem>& type);

  // oncomplete may be empty; it runs once, after the last position is set.
  Routine CollectibleMove(Ref<SceneObject> _targetPosition, float time,
                          std::function<void()> oncomplete);

 private:
  void Start() override;
};

class ToyProperties : public Component {
 public:
  toyType _toyType = toyType::Bone;

  static void Describe(Type<ToyProperties>& type) {
    type.Field("_toyType", &ToyProperties::_toyType);
  }
};

class swingProperties : public Component {
 public:
  Ref<SceneObject> _target;

  static void Describe(Type<swingProperties>& type) {
    type.Field("_target", &swingProperties::_target);
  }
};

class TimeScaleCntrl : public Component {
 public:
  float newTimeScale = 1.0f;

  static void Describe(Type<TimeScaleCntrl>& type) {
    type.Field("newTimeScale", &TimeScaleCntrl::newTimeScale);
  }
};

class ColorUpdater : public Component {
 public:
  Color gray;
  Color Blue;
  Color brown;

  static void Describe(Type<ColorUpdater>& type) {
    type.Field("gray", &ColorUpdater::gray)
        .Field("Blue", &ColorUpdater::Blue)
        .Field("brown", &ColorUpdater::brown);
  }
};

}  // namespace kw

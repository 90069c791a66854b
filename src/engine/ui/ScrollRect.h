// A scroll view: drag its content within the viewport, let it glide on and slow down, and
// spring back when pulled past an end.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/DragReceiver.h"

namespace kw {

class RectTransform;

enum class MovementType {
  Unrestricted,  // the content may go anywhere
  Elastic,       // it may be pulled past an end and springs back
  Clamped        // it stops at the ends
};

class ScrollRect : public Component, public DragReceiver {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // its own rectangle when empty
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  EventOf<Vec2> onValueChanged;

  static void Describe(Type<ScrollRect>& type);

  // 0 shows the left (bottom) end of the content, 1 the right (top) end.
  float HorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float share);
  float VerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float share);
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = Vec2(0.0f); }

 protected:
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform* View() const;
  // The content's box in the viewport's units, and how far it must move to be back in bounds.
  bool Bounds(Vec2& contentMin, Vec2& contentSize, Vec2& viewMin, Vec2& viewSize) const;
  Vec2 Overshoot(Vec2 extraMove = Vec2(0.0f)) const;
  void MoveContent(Vec2 delta);
  void ScrollByWheel();
  float Normalized(int axis);
  void SetNormalized(int axis, float share);

  bool dragging_ = false;
  Vec2 dragStartContent_{0.0f};
  Vec2 dragStartPointer_{0.0f};
  Vec2 velocity_{0.0f};
  Vec2 lastPosition_{0.0f};
  Vec2 springVelocity_{0.0f};
};

}  // namespace kw

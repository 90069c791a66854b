// Scroll views.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace kw {
namespace {

// A pull past the end gives less and less, so content never leaves the view.
float RubberBand(float overshoot, float viewSize) {
  // The result approaches viewSize but never reaches it, and keeps the sign of the overshoot. With
  // a view of 400, a pull of 100 gives 1 - 1 / 1.1375 = 0.121 of the view, about 48 units. An
  // empty view gives 0 and avoids the division.
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::abs(overshoot) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overshoot < 0.0f ? -1.0f : 1.0f);
}

// Eases `current` toward `target` like a critically damped spring taking about `time` seconds.
float SmoothDamp(float current, float target, float& speed, float time, float dt) {
  // The floor keeps omega finite when the elasticity is set to 0.
  time = std::max(0.0001f, time);
  const float omega = 2.0f / time;
  const float x = omega * dt;
  // Approximates exp(-x) by a polynomial, so a long frame eases further toward the target instead
  // of overshooting wildly.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  // The speed is handed back through the reference; the caller must keep it between frames for the
  // motion to stay continuous.
  speed = (speed - omega * temp) * decay;
  return target + (change + temp) * decay;
}

constexpr float kWheelStep = 120.0f;  // layout units per notch: about one row

}  // namespace

void ScrollRect::Describe(Type<ScrollRect>& type) {
  type.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
      .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

RectTransform* ScrollRect::View() const {
  if (RectTransform* view = viewport.TryGet()) return view;
  return Get<RectTransform>();
}

// Returns false and leaves all four outputs unwritten when there is no content or no view. Both
// boxes are measured from the screen's origin, so the differences between them are what matter.
bool ScrollRect::Bounds(Vec2& contentMin, Vec2& contentSize, Vec2& viewMin, Vec2& viewSize) const {
  RectTransform* inner = content.TryGet();
  RectTransform* view = View();
  if (!inner || !view) return false;
  // Both in screen pixels, then into the view's units: works whatever lies between them.
  const Box contentBox = inner->ScreenBox();
  const Box viewBox = view->ScreenBox();
  // The floor keeps the divisions below finite when the view's scale is zero.
  const float pixels = std::max(1e-4f, UiSystem::UnitsToPixels(*view));
  contentMin = contentBox.min / pixels;
  contentSize = contentBox.size / pixels;
  viewMin = viewBox.min / pixels;
  viewSize = viewBox.size / pixels;
  return true;
}

// Returns the correction to add, so its sign is opposite to the pull: content starting 30 units
// right of the view's left edge gives -30. `extraMove` tests a position before the content is
// moved there. Axes that may not scroll are measured too; MoveContent drops them.
Vec2 ScrollRect::Overshoot(Vec2 extraMove) const {
  Vec2 contentMin, contentSize, viewMin, viewSize;
  if (!Bounds(contentMin, contentSize, viewMin, viewSize)) return Vec2(0.0f);
  contentMin += extraMove;
  Vec2 out(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float contentMax = contentMin[axis] + contentSize[axis];
    const float viewMax = viewMin[axis] + viewSize[axis];
    if (contentSize[axis] <= viewSize[axis]) {
      // Short content rests at the start: the left edge, or the top for columns.
      out[axis] = axis == 0 ? viewMin.x - contentMin.x : viewMax - contentMax;
    } else if (contentMin[axis] > viewMin[axis]) {
      // Content reaching here is longer than the view, so it cannot leave a gap at both ends and
      // one branch is enough.
      out[axis] = viewMin[axis] - contentMin[axis];
    } else if (contentMax < viewMax) {
      out[axis] = viewMax - contentMax;
    }
  }
  return out;
}

// Drags, glides, the wheel and the normalized setters all move the content through here, so axis
// locks and the change event apply to each of them. A move that comes to nothing raises no event.
void ScrollRect::MoveContent(Vec2 delta) {
  RectTransform* inner = content.TryGet();
  if (!inner) return;
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  if (delta == Vec2(0.0f)) return;
  inner->SetAnchoredPosition(inner->AnchoredPosition() + delta);
  // The layout is rebuilt before the positions are measured and the listeners run.
  UiSystem::ForceRebuildLayoutImmediate(*inner);
  onValueChanged.Invoke(Vec2(HorizontalNormalizedPosition(), VerticalNormalizedPosition()));
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
  RectTransform* inner = content.TryGet();
  RectTransform* view = View();
  if (!inner || !view) return;
  dragging_ = true;
  // Catching gliding content stops it, and the spring starts afresh after the drag.
  velocity_ = springVelocity_ = Vec2(0.0f);
  dragStartContent_ = inner->AnchoredPosition();
  // Pointer pixels become view units here and in OnDrag, so the content keeps pace with the finger
  // at any canvas scale.
  dragStartPointer_ = event.position / std::max(1e-4f, UiSystem::UnitsToPixels(*view));
  // Without this the first speed sample would be measured from wherever the content was before the
  // drag.
  lastPosition_ = dragStartContent_;
}

void ScrollRect::OnDrag(PointerEvent& event) {
  RectTransform* inner = content.TryGet();
  RectTransform* view = View();
  if (!dragging_ || !inner || !view) return;
  const Vec2 pointer = event.position / std::max(1e-4f, UiSystem::UnitsToPixels(*view));
  // Measured from the start of the drag rather than the last event, so the rubber band's reduction
  // is applied once and does not build up.
  Vec2 target = dragStartContent_ + (pointer - dragStartPointer_);
  if (!horizontal) target.x = dragStartContent_.x;
  if (!vertical) target.y = dragStartContent_.y;
  // Where the finger would put it, then how far out of bounds that is.
  const Vec2 move = target - inner->AnchoredPosition();
  // Bounds sees the content where it stands now, so the test move is taken from the current
  // position, not from the drag's start.
  const Vec2 over = Overshoot(move);
  if (movementType == MovementType::Elastic) {
    Vec2 contentMin, contentSize, viewMin, viewSize;
    Bounds(contentMin, contentSize, viewMin, viewSize);
    for (int axis = 0; axis < 2; ++axis) {
      if (over[axis] != 0.0f) {
        // Swaps the full correction for a partial one. Pulled 100 past the left end of a 400 wide
        // view, `over` is -100 and the band about -48, so the target moves back 52 and the content
        // stays 48 past the end.
        target[axis] += over[axis] - RubberBand(over[axis], viewSize[axis]);
      }
    }
  } else if (movementType == MovementType::Clamped) {
    // The whole correction puts the content exactly on the end.
    target += over;
  }
  MoveContent(target - inner->AnchoredPosition());
}

// The velocity is kept, and LateUpdate glides on with it from the next undragged frame.
void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

// Forgets the drag and both speeds, so the view does not resume an old movement when it is enabled
// again.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = springVelocity_ = Vec2(0.0f);
}

void ScrollRect::LateUpdate() {
  RectTransform* inner = content.TryGet();
  if (!inner) return;
  // Runs before the position is read, so this frame's glide or spring starts from where the wheel
  // left the content.
  ScrollByWheel();
  const float dt = Time::unscaledDeltaTime;
  const Vec2 position = inner->AnchoredPosition();
  if (dragging_) {
    // The finger's speed, smoothed, is what the content keeps when it is let go.
    if (dt > 0.0f) velocity_ = glm::mix(velocity_, (position - lastPosition_) / dt, 0.5f);
    lastPosition_ = position;
    // OnDrag places the content while a finger holds it; spring and glide wait for the release.
    return;
  }
  if (dt <= 0.0f) return;
  const Vec2 over = Overshoot();
  Vec2 step(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    if (movementType == MovementType::Elastic && over[axis] != 0.0f) {
      float speed = springVelocity_[axis];
      const float settled =
          SmoothDamp(position[axis], position[axis] + over[axis], speed, elasticity, dt);
      springVelocity_[axis] = speed;
      step[axis] = settled - position[axis];
      // Past an end the spring takes over from the glide, so a fling's speed is dropped there.
      velocity_[axis] = 0.0f;
    } else if (inertia) {
      // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a speed
      // of 1000 falls to about 367 after half a second, however many frames that takes.
      velocity_[axis] *= std::pow(decelerationRate, dt);
      // The decay alone would never reach zero, so speeds under one unit per second are cut off.
      if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
      step[axis] = velocity_[axis] * dt;
      springVelocity_[axis] = 0.0f;
    } else {
      velocity_[axis] = 0.0f;
    }
  }
  if (movementType == MovementType::Clamped) {
    // Tests where the step would end and shortens it to stop at the bound.
    step += Overshoot(step);
  }
  // Skips the layout rebuild and the change event for moves too small to matter.
  if (std::abs(step.x) > 1e-4f || std::abs(step.y) > 1e-4f) MoveContent(step);
  lastPosition_ = inner->AnchoredPosition();
}

void ScrollRect::ScrollByWheel() {
  // On a computer the wheel scrolls whatever list the mouse is over, a notch at a time.
  const Vec2 wheel = Input::MouseScrollDelta();
  RectTransform* view = View();
  if (wheel == Vec2(0.0f) || dragging_ || !view) return;
  if (!view->ContainsScreenPoint(Input::MousePosition())) return;
  // A notch ends any glide, which would otherwise carry on from the new place.
  velocity_ = Vec2(0.0f);
  // Wheel up shows what is above: the content moves down. Sideways only lists take either.
  Vec2 move(-wheel.x * kWheelStep, -wheel.y * kWheelStep);
  // A list that only scrolls sideways adds both wheel directions, so an ordinary vertical wheel
  // moves it as well.
  if (!vertical && horizontal) move = Vec2(-(wheel.x + wheel.y) * kWheelStep, 0.0f);
  MoveContent(move);
  // The wheel stops at the ends even in elastic mode. A notch that goes past one moves the content
  // twice and so raises onValueChanged twice.
  if (movementType != MovementType::Unrestricted) MoveContent(Overshoot());
}

float ScrollRect::Normalized(int axis) {
  Vec2 contentMin, contentSize, viewMin, viewSize;
  if (!Bounds(contentMin, contentSize, viewMin, viewSize)) return 0.0f;
  const float room = contentSize[axis] - viewSize[axis];
  // With nothing to scroll there is no share to divide out, so the answer is just one end or the
  // other.
  if (room <= 0.0f) return contentMin[axis] > viewMin[axis] ? 1.0f : 0.0f;
  // Content 1000 long in a view of 400 has 600 of room; starting 150 before the view's edge it
  // reads 0.25. The value is not clamped, so a pull past an end reads below 0 or above 1.
  return (viewMin[axis] - contentMin[axis]) / room;
}

void ScrollRect::SetNormalized(int axis, float share) {
  Vec2 contentMin, contentSize, viewMin, viewSize;
  if (!Bounds(contentMin, contentSize, viewMin, viewSize)) return;
  const float room = std::max(0.0f, contentSize[axis] - viewSize[axis]);
  // The inverse of Normalized: a share of 0.25 with 600 of room puts the content's start 150
  // before the view's.
  const float wantedMin = viewMin[axis] - std::clamp(share, 0.0f, 1.0f) * room;
  Vec2 delta(0.0f);
  delta[axis] = wantedMin - contentMin[axis];
  // Stops the glide on this axis so it does not carry the content off the position just set.
  velocity_[axis] = 0.0f;
  MoveContent(delta);
}

float ScrollRect::HorizontalNormalizedPosition() { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float share) { SetNormalized(0, share); }
float ScrollRect::VerticalNormalizedPosition() { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float share) { SetNormalized(1, share); }

}  // namespace kw

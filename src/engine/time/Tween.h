// Tweens: values, moves, turns and scales eased over game time, with delays, loops, pauses and
// callbacks. A tween ends with its owner object and stands still at time scale 0 unless told to
// ignore the time scale.
//
//   Tween::Move(bowl, target, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Eat(); });
//   Tween::Value(0.0f, 1.0f, 2.0f, [this](float v) { fill = v; }, &Object())
//       .SetLoops(-1, LoopType::Yoyo);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/core/Referable.h"
#include "engine/math/Math.h"
#include "engine/time/Curve.h"
#include "engine/time/Ease.h"

namespace kw {

class SceneObject;

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every second loop runs backwards (ping-pong)
  Incremental,  // each loop carries on from where the last ended
};

struct TweenState;

// A handle to a running tween; every call on a finished or killed tween does nothing.
class Tween {
 public:
  Tween() = default;

  // Eases `apply(t)` over `seconds`, t from 0 to 1 (eased), for tweens of anything.
  // `owner` (may be null) kills the tween when it is destroyed.
  static Tween Custom(float seconds, std::function<void(float)> apply, const Referable* owner);

  // From `from` to `to`, handing each value to `set`.
  template <class V>
  static Tween Value(V from, V to, float seconds, std::function<void(V)> set,
                     const Referable* owner = nullptr) {
    return Custom(
        seconds, [from, to, set = std::move(set)](float t) { set(Lerp(from, to, t)); }, owner);
  }

  // From the value `get` gives when the tween starts (after its delay) to `to`.
  template <class V>
  static Tween To(std::function<V()> get, std::function<void(V)> set, V to, float seconds,
                  const Referable* owner = nullptr) {
    auto from = std::make_shared<V>();
    Tween t = Custom(
        seconds, [from, to, set](float e) { set(Lerp(*from, to, e)); }, owner);
    t.OnStartInternal([from, get = std::move(get)] { *from = get(); });
    return t;
  }

  // Object motion (defined with the scene), from where it is when the tween starts. Angles are
  // Euler degrees; Rotate turns the shortest way, RotateBy turns by the given angles (a full 360
  // spins once).
  static Tween Move(SceneObject& object, Vec3 worldTarget, float seconds);
  static Tween MoveLocal(SceneObject& object, Vec3 localTarget, float seconds);
  static Tween Rotate(SceneObject& object, Vec3 worldEuler, float seconds);
  static Tween RotateLocal(SceneObject& object, Vec3 localEuler, float seconds);
  static Tween RotateBy(SceneObject& object, Vec3 localEulerDelta, float seconds);
  static Tween Scale(SceneObject& object, Vec3 localScale, float seconds);
  static Tween Scale(SceneObject& object, float uniformScale, float seconds);
  // Runs `action` after `seconds` (a tween of nothing, for timing inside tween chains).
  static Tween Delayed(float seconds, std::function<void()> action,
                       const Referable* owner = nullptr);

  // Kills every tween owned by the object; `complete` first jumps each to its end.
  static int KillAll(const Referable& owner, bool complete = false);
  static int Count();
  // The frame's tween phase (with the frame's scaled and real deltas).
  static void Tick(float scaledDelta, float realDelta);
  static void Clear();

  Tween& SetEase(kw::Ease ease);
  Tween& SetEase(const Curve& curve);
  Tween& SetDelay(float seconds);
  // `loops` -1 repeats for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: runs on real time, so it moves even at time scale 0.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& OnStart(std::function<void()> action);
  Tween& OnUpdate(std::function<void()> action);
  Tween& OnStepComplete(std::function<void()> action);
  Tween& OnComplete(std::function<void()> action);
  Tween& OnKill(std::function<void()> action);

  void Pause();
  void Play();
  // Ends the tween; `complete` first sets its end value and runs OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Restart();
  bool IsActive() const;
  bool IsPlaying() const;
  float Elapsed() const;  // seconds into the current loop
  float Duration() const;

 private:
  explicit Tween(std::shared_ptr<TweenState> state) : state_(state) {}
  void OnStartInternal(std::function<void()> action);
  std::weak_ptr<TweenState> state_;
};

}  // namespace kw

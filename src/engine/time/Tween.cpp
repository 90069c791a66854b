// The tween list, ticked once a frame.
#include "engine/time/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace kw {

// The static list owns each tween's state, while Tween handles hold weak pointers, so a handle
// goes dead once its tween is erased. Tick picks the real or scaled delta and passes it to Step,
// which uses up the delay, runs the start callbacks, then advances through the loops, calling
// Apply for the value. Finish is the other way to an end, taken by Kill and KillAll. An ended
// tween is only marked `killed`; Tick erases it after its pass.
struct TweenState {
  float duration = 0;
  float delay = 0;
  kw::Ease ease = kw::Ease::OutQuad;
  std::shared_ptr<Curve> curve;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool paused = false;
  bool started = false;
  bool killed = false;
  bool hasOwner = false;
  Life owner;
  // KillAll compares this address, but only together with `owner`, since a later object could sit
  // at the same address.
  const Referable* ownerObject = nullptr;
  float delayLeft = 0;
  float elapsed = 0;  // in the current loop
  int loop = 0;       // loops completed
  std::function<void(float)> apply;
  // `startInternal` runs ahead of onStart, and also when a tween is completed before it started,
  // so that To has read its start value.
  std::function<void()> startInternal, onStart, onUpdate, onStepComplete, onComplete, onKill;
};

namespace {

std::vector<std::shared_ptr<TweenState>>& List() {
  static std::vector<std::shared_ptr<TweenState>> list;
  return list;
}

float Shape(const TweenState& s, float t) {
  return s.curve ? s.curve->Evaluate(t) : Evaluate(s.ease, t);
}

void Guard(const char* what, const std::function<void()>& f) {
  if (!f) return;
  try {
    f();
  } catch (const std::exception& e) {
    ReportError(std::string("tween ") + what, e.what());
  }
}

// Applies the value for the current loop at fraction t of it.
void Apply(TweenState& s, float t) {
  // Loops count from 0, so loop 1 is the first to run backwards: at t 0.25 the curve is read at
  // 0.75.
  bool backwards = s.loopType == LoopType::Yoyo && (s.loop % 2 == 1);
  float eased = Shape(s, backwards ? 1 - t : t);
  // Half way (eased 0.5) through loop 2, `apply` gets 2.5.
  if (s.loopType == LoopType::Incremental) eased += static_cast<float>(s.loop);
  try {
    s.apply(eased);
  } catch (const std::exception& e) {
    ReportError("tween", e.what());
    s.killed = true;
  }
}

void Finish(TweenState& s, bool complete) {
  if (s.killed) return;
  // Set before any callback, so a Kill from inside one returns at the check above and onKill runs
  // once.
  s.killed = true;
  if (complete) {
    if (!s.started) {
      s.started = true;
      Guard("start", s.startInternal);
    }
    // With 4 Yoyo loops the last is loop 3, which runs backwards, so completing lands on the start
    // value. An endless tween jumps to the end of its current loop.
    int last = s.loops < 0 ? s.loop : s.loops - 1;
    s.loop = last;
    Apply(s, 1);
    Guard("complete", s.onComplete);
  }
  Guard("kill", s.onKill);
}

void Step(TweenState& s, float delta) {
  if (s.delayLeft > 0) {
    s.delayLeft -= delta;
    if (s.delayLeft > 0) return;
    // Time left over from the delay goes into the motion: 0.05 s of delay and a delta of 0.08 s
    // give a first step of 0.03 s.
    delta = -s.delayLeft;
    s.delayLeft = 0;
  }
  if (!s.started) {
    s.started = true;
    Guard("start", s.startInternal);
    Guard("start", s.onStart);
    if (s.killed) return;
  }
  s.elapsed += delta;
  // One delta may cover several loops: with three loops of 0.1 s, an elapsed 0.25 finishes two,
  // callbacks included, and leaves the third half done.
  while (!s.killed) {
    if (s.duration <= 0 || s.elapsed >= s.duration) {
      Apply(s, 1);
      Guard("update", s.onUpdate);
      bool last = s.loops >= 0 && s.loop + 1 >= s.loops;
      Guard("step", s.onStepComplete);
      if (last) {
        if (s.killed) return;
        // onComplete sees the tween already killed, so a Restart from there does nothing.
        s.killed = true;
        Guard("complete", s.onComplete);
        Guard("kill", s.onKill);
        return;
      }
      s.elapsed = s.duration > 0 ? s.elapsed - s.duration : 0;
      ++s.loop;
      if (s.duration <= 0) return;  // a zero-length loop runs once a frame
      continue;
    }
    Apply(s, s.elapsed / s.duration);
    Guard("update", s.onUpdate);
    return;
  }
}

}  // namespace

Tween Tween::Custom(float seconds, std::function<void(float)> apply, const Referable* owner) {
  auto s = std::make_shared<TweenState>();
  s->duration = std::max(0.0f, seconds);
  s->apply = std::move(apply);
  if (owner) {
    s->hasOwner = true;
    s->owner = owner->GetLife();
    s->ownerObject = owner;
  }
  List().push_back(s);
  return Tween(s);
}

Tween Tween::Delayed(float seconds, std::function<void()> action, const Referable* owner) {
  // Even with 0 seconds the action waits for a Tick with a positive delta.
  return Custom(
             0, [](float) {}, owner)
      .SetDelay(seconds)
      .OnComplete(std::move(action));
}

int Tween::KillAll(const Referable& owner, bool complete) {
  int n = 0;
  // Callbacks may start or kill tweens: work on a snapshot.
  auto snapshot = List();
  for (auto& s : snapshot) {
    if (!s->killed && s->ownerObject == &owner && Alive(s->owner)) {
      Finish(*s, complete);
      ++n;
    }
  }
  return n;
}

int Tween::Count() {
  int n = 0;
  for (auto& s : List()) n += s->killed ? 0 : 1;
  return n;
}

void Tween::Tick(float scaledDelta, float realDelta) {
  auto& list = List();
  // Tweens made in callbacks land beyond `count` and get their first step in the next Tick.
  std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenState> s = list[i];  // keeps it alive through its callbacks
    if (s->killed || s->paused) continue;
    if (s->hasOwner && !Alive(s->owner)) {
      s->killed = true;
      continue;
    }
    float delta = s->unscaled ? realDelta : scaledDelta;
    if (delta <= 0) continue;  // paused game time: it stands still, not even starting
    Step(*s, delta);
  }
  list.erase(std::remove_if(list.begin(), list.end(), [](auto& s) { return s->killed; }),
             list.end());
}

void Tween::Clear() { List().clear(); }

Tween& Tween::SetEase(kw::Ease ease) {
  if (auto s = state_.lock()) {
    s->ease = ease;
    // Shape prefers a curve, so an old one would hide the new ease.
    s->curve.reset();
  }
  return *this;
}
Tween& Tween::SetEase(const Curve& curve) {
  if (auto s = state_.lock()) s->curve = std::make_shared<Curve>(curve);
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  // `delayLeft` counts down, while `delay` keeps the full wait for Restart.
  if (auto s = state_.lock()) s->delay = s->delayLeft = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto s = state_.lock()) {
    s->loops = loops == 0 ? 1 : loops;
    s->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto s = state_.lock()) s->unscaled = unscaled;
  return *this;
}
Tween& Tween::OnStart(std::function<void()> action) {
  if (auto s = state_.lock()) s->onStart = std::move(action);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> action) {
  if (auto s = state_.lock()) s->onUpdate = std::move(action);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> action) {
  if (auto s = state_.lock()) s->onStepComplete = std::move(action);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> action) {
  if (auto s = state_.lock()) s->onComplete = std::move(action);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> action) {
  if (auto s = state_.lock()) s->onKill = std::move(action);
  return *this;
}
void Tween::OnStartInternal(std::function<void()> action) {
  if (auto s = state_.lock()) s->startInternal = std::move(action);
}

void Tween::Pause() {
  if (auto s = state_.lock()) s->paused = true;
}
void Tween::Play() {
  if (auto s = state_.lock()) s->paused = false;
}
void Tween::Kill(bool complete) {
  if (auto s = state_.lock()) Finish(*s, complete);
}
void Tween::Restart() {
  if (auto s = state_.lock()) {
    if (s->killed) return;
    s->elapsed = 0;
    s->loop = 0;
    s->delayLeft = s->delay;
    // The start callbacks run again, so To reads a fresh start value.
    s->started = false;
    s->paused = false;
  }
}
bool Tween::IsActive() const {
  auto s = state_.lock();
  return s && !s->killed && (!s->hasOwner || Alive(s->owner));
}
bool Tween::IsPlaying() const {
  auto s = state_.lock();
  // True during the delay as well, and while time scale 0 holds the tween still.
  return IsActive() && !s->paused;
}
float Tween::Elapsed() const {
  auto s = state_.lock();
  return s ? s->elapsed : 0;
}
float Tween::Duration() const {
  auto s = state_.lock();
  return s ? s->duration : 0;
}

}  // namespace kw

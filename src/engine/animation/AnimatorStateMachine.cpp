// Runs a controller: parameter values, the current state, cross-fades and the events they pass.
#include "engine/animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>

namespace kw {

namespace {

// A state whose clip is missing still takes time, so exit-time transitions out of it work.
constexpr float kEmptyStateSeconds = 1.0f;
// A frame cannot pass more loops than this; a longer hitch fires the events of these only.
constexpr int kMaxLoopsPerUpdate = 64;
// Callers may put this before a state name; IsName accepts the name with or without it.
constexpr std::string_view kLayerPrefix = "Base Layer.";

}  // namespace

// For a state "idleStand" both "idleStand" and "Base Layer.idleStand" match. The sizes are
// compared first, and no string is built.
bool AnimatorStateInfo::IsName(std::string_view query) const {
  if (query == name) return true;
  return query.size() == kLayerPrefix.size() + name.size() && query.starts_with(kLayerPrefix) &&
         query.substr(kLayerPrefix.size()) == name;
}

AnimatorStateMachine::AnimatorStateMachine(ControllerPtr controller,
                                           std::function<float(const std::string&)> clipLength) {
  SetController(std::move(controller), std::move(clipLength));
}

// Rebuilds lengths_, one entry per state in the controller's order. Tracks are left alone and
// count in seconds, so a new length shifts their normalized time: 0.5 s elapsed is 0.5 of a 1 s
// placeholder but 0.25 of a 2 s clip.
void AnimatorStateMachine::SetClipLengths(
    const std::function<float(const std::string&)>& clipLength) {
  lengths_.clear();
  if (!controller_) return;
  for (const AnimatorState& s : controller_->states) {
    float length = clipLength ? clipLength(s.clip) : 0.0f;
    // Lengths must stay above 0, because Normalized divides by them and ClipTime takes a
    // remainder.
    lengths_.push_back(length > 0.0f ? length : kEmptyStateSeconds);
  }
}

// Drops all parameter values, tracks and fades of the previous controller. A null controller
// leaves the machine empty: updates do nothing and reads give defaults.
void AnimatorStateMachine::SetController(ControllerPtr controller,
                                         std::function<float(const std::string&)> clipLength) {
  controller_ = std::move(controller);
  values_.clear();
  current_ = {};
  next_ = {};
  fade_ = {};
  // Must come before Start below, which reads the state's length.
  SetClipLengths(clipLength);
  if (!controller_) return;
  // values_ runs parallel to the controller's parameters, so one index serves both.
  for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
  if (!controller_->states.empty()) current_ = Start(controller_->defaultState, 0.0f);
}

void AnimatorStateMachine::Warn(const std::string& message) const {
  // Each distinct message is passed on once, so a call repeated every frame does not flood the
  // log. The list is kept when the controller changes.
  if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
  warned_.push_back(message);
  if (onWarning) onWarning(message);
}

// Gives the index of a parameter of this kind, or -1 after a warning if the name is unknown or of
// another kind. Without a controller it is -1 with no warning. Setters then do nothing and getters
// return false or 0.
int AnimatorStateMachine::Parameter(std::string_view name, ParameterKind kind) const {
  if (!controller_) return -1;
  int index = controller_->FindParameter(name);
  if (index < 0) {
    Warn("controller '" + controller_->name + "' has no parameter '" + std::string(name) + "'");
  } else if (controller_->parameters[index].kind != kind) {
    Warn("parameter '" + std::string(name) + "' of controller '" + controller_->name +
         "' is of another kind");
    index = -1;
  }
  return index;
}

void AnimatorStateMachine::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, ParameterKind::Trigger); i >= 0) values_[i] = 1.0f;
}

void AnimatorStateMachine::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, ParameterKind::Trigger); i >= 0) values_[i] = 0.0f;
}

void AnimatorStateMachine::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, ParameterKind::Bool); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

bool AnimatorStateMachine::GetBool(std::string_view name) const {
  int i = Parameter(name, ParameterKind::Bool);
  return i >= 0 && values_[i] != 0.0f;
}

void AnimatorStateMachine::SetInteger(std::string_view name, int value) {
  // All kinds share one float array; ints stay exact up to 16,777,216.
  if (int i = Parameter(name, ParameterKind::Int); i >= 0) values_[i] = static_cast<float>(value);
}

int AnimatorStateMachine::GetInteger(std::string_view name) const {
  int i = Parameter(name, ParameterKind::Int);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

void AnimatorStateMachine::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, ParameterKind::Float); i >= 0) values_[i] = value;
}

float AnimatorStateMachine::GetFloat(std::string_view name) const {
  int i = Parameter(name, ParameterKind::Float);
  return i >= 0 ? values_[i] : 0.0f;
}

bool AnimatorStateMachine::HasState(std::string_view state) const {
  return controller_ && controller_->FindState(state) >= 0;
}

float AnimatorStateMachine::Length(int state) const { return lengths_[state]; }

// Not wrapped for loops: 5 s into a 2 s clip gives 2.5, halfway through the third pass.
// ExitTimePassed relies on the whole part to tell loops apart.
float AnimatorStateMachine::Normalized(const Track& track) const {
  return track.elapsed / Length(track.state);
}

float AnimatorStateMachine::ClipTime(const Track& track) const {
  float length = Length(track.state);
  // A clip that does not loop holds its last moment, though elapsed keeps growing.
  if (!controller_->states[track.state].loop) return std::min(track.elapsed, length);
  float t = std::fmod(track.elapsed, length);
  // A negative state speed can take elapsed below 0, where fmod is negative too: -0.5 in a 2 s
  // clip becomes 1.5.
  return t < 0.0f ? t + length : t;
}

AnimatorStateInfo AnimatorStateMachine::Info(const Track& track) const {
  AnimatorStateInfo info;
  // With nothing playing the caller gets a default info instead of an error.
  if (!controller_ || track.state < 0) return info;
  const AnimatorState& s = controller_->states[track.state];
  info.state = track.state;
  info.name = s.name;
  info.normalizedTime = Normalized(track);
  info.length = Length(track.state);
  info.loop = s.loop;
  return info;
}

AnimatorStateInfo AnimatorStateMachine::CurrentState() const { return Info(current_); }

std::optional<AnimatorStateInfo> AnimatorStateMachine::NextState() const {
  if (!InTransition()) return std::nullopt;
  return Info(next_);
}

// Lists what the pose is blended from: one state at weight 1, or during a fade two whose weights
// add up to 1. At 0.1 s of a 0.4 s fade the old state has 0.75 and the new one 0.25.
std::vector<PlayingState> AnimatorStateMachine::Playing() const {
  std::vector<PlayingState> playing;
  if (!controller_ || current_.state < 0) return playing;
  if (!InTransition()) {
    playing.push_back({current_.state, ClipTime(current_), 1.0f});
    return playing;
  }
  // Fades are begun only with a duration above 0, so the division is defined.
  float w = std::clamp(fade_.elapsed / fade_.duration, 0.0f, 1.0f);
  playing.push_back({current_.state, ClipTime(current_), 1.0f - w});
  playing.push_back({next_.state, ClipTime(next_), w});
  return playing;
}

AnimatorStateMachine::Track AnimatorStateMachine::Start(int state, float normalizedTime) const {
  Track track;
  track.state = state;
  // A negative start counts as 0. The length turns normalized time into seconds: 0.5 of a 2 s clip
  // starts at 1 s.
  track.elapsed = std::max(0.0f, normalizedTime) * Length(state);
  // Marks a track that starts at 0, so that Advance also fires an event placed exactly at time 0.
  track.fresh = track.elapsed == 0.0f;
  return track;
}

void AnimatorStateMachine::Play(std::string_view state, float normalizedTime) {
  if (!controller_) return;
  int index = controller_->FindState(state);
  if (index < 0) {
    Warn("controller '" + controller_->name + "' has no state '" + std::string(state) + "'");
    return;
  }
  if (normalizedTime == kKeepTime) {
    // A fade already leading to this state ends at once, and the state goes on from the time it
    // has reached instead of starting over.
    if (InTransition() && next_.state == index) current_ = next_;
    if (current_.state != index) current_ = Start(index, 0.0f);
  } else {
    current_ = Start(index, normalizedTime);
  }
  // Play is a cut: a fade under way is dropped in every case.
  next_ = {};
  fade_ = {};
}

void AnimatorStateMachine::CrossFade(std::string_view state, float seconds, float normalizedTime) {
  if (!controller_) return;
  int index = controller_->FindState(state);
  if (index < 0) {
    Warn("controller '" + controller_->name + "' has no state '" + std::string(state) + "'");
    return;
  }
  // Fading again mid-fade starts from whichever of the two shows most.
  if (InTransition() && fade_.elapsed * 2.0f >= fade_.duration) current_ = next_;
  next_ = {};
  fade_ = {};
  // Without a fade time this is a cut. Unlike Play with its default time, it restarts a state that
  // already plays.
  if (seconds <= 0.0f) {
    current_ = Start(index, normalizedTime);
    return;
  }
  // The target gets a track of its own, so a state can even fade into itself from another time.
  next_ = Start(index, normalizedTime);
  fade_.duration = seconds;
}

// Moves a track on and appends the methods of the events it passed to `fired`. Time advances even
// when fireEvents is false, so a state fading out keeps moving while its events in that span are
// dropped.
void AnimatorStateMachine::Advance(Track& track, float seconds, bool fireEvents,
                                   std::vector<std::string>& fired) {
  const AnimatorState& s = controller_->states[track.state];
  float from = track.elapsed;
  // The state's own speed applies here: 0.1 s at speed 1.5 moves the clip 0.15 s.
  float to = from + seconds * s.speed;
  // Read before fresh is cleared below, since it counts for the first step only.
  bool inclusive = track.fresh;
  track.elapsed = to;
  track.fresh = false;
  // Playback running backwards fires no events.
  if (!fireEvents || s.events.empty() || to < from) return;

  float length = Length(track.state);
  // The start is left out and the end included, so an event on a frame boundary fires once: with
  // steps 0.7 to 0.8 and 0.8 to 0.9, an event at 0.8 belongs to the first.
  auto passes = [&](float t) { return (inclusive ? t >= from : t > from) && t <= to; };
  if (!s.loop) {
    for (const AnimationEventPlan& e : s.events) {
      // An event set beyond the clip's end fires at the end rather than never.
      if (passes(std::min(e.time, length))) fired.push_back(e.method);
    }
    return;
  }
  // Elapsed time spans all loops, so each event is tested once per loop touched. In a 2 s clip
  // going from 1.9 to 2.3, an event at 0.2 is tried at 0.2 (loop 0, not passed) and at 2.2 (loop
  // 1, fired).
  int firstLoop = static_cast<int>(std::floor(from / length));
  int lastLoop =
      std::min(static_cast<int>(std::floor(to / length)), firstLoop + kMaxLoopsPerUpdate);
  for (int loop = firstLoop; loop <= lastLoop; ++loop) {
    for (const AnimationEventPlan& e : s.events) {
      float t = static_cast<float>(loop) * length + std::min(e.time, length);
      if (passes(t)) fired.push_back(e.method);
    }
  }
}

// True when every condition holds, and so also for an empty list, which leaves the decision to the
// exit time.
bool AnimatorStateMachine::ConditionsHold(const AnimatorTransition& t) const {
  for (const TransitionCondition& c : t.conditions) {
    float v = values_[c.parameter];
    bool integer = controller_->parameters[c.parameter].kind == ParameterKind::Int;
    // Ints hold whole numbers, so == and != compare with the rounded threshold. Greater and Less
    // use it as written: "> 1.5" holds from 2 on, which a threshold rounded to 2 would prevent.
    float threshold = integer ? std::round(c.threshold) : c.threshold;
    bool holds = false;
    switch (c.test) {
      case ConditionTest::IsSet:
        holds = v != 0.0f;
        break;
      case ConditionTest::IsClear:
        holds = v == 0.0f;
        break;
      case ConditionTest::Equal:
        holds = v == threshold;
        break;
      case ConditionTest::NotEqual:
        holds = v != threshold;
        break;
      case ConditionTest::Greater:
        holds = v > c.threshold;
        break;
      case ConditionTest::Less:
        holds = v < c.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool AnimatorStateMachine::ExitTimePassed(const AnimatorTransition& t, float before,
                                          float after) const {
  if (!t.exitTime) return true;
  float exit = *t.exitTime;
  if (after < exit) return false;
  // A state that does not loop keeps its exit open once passed, so a condition may come true later
  // and still use it.
  if (!controller_->states[current_.state].loop) return true;
  // A looping state offers its exit once per loop, as playback passes it.
  float latest = exit + std::floor(after - exit);
  // `latest` is the last exit point at or before `after`. With exit 0.9, moving from 2.8 to 3.0
  // gives 2.9, which was just passed; moving on from 3.0 to 3.2 gives 2.9 again, which lies
  // behind, so the exit waits for the next loop.
  return latest > before;
}

// Any-state transitions are looked at before those of the current state, and within each group the
// first match in the controller's order wins.
const AnimatorTransition* AnimatorStateMachine::FindTransition(float before, float after) const {
  for (const AnimatorTransition& t : controller_->transitions) {
    if (t.from == AnimatorTransition::kAnyState && ConditionsHold(t)) return &t;
  }
  for (const AnimatorTransition& t : controller_->transitions) {
    if (t.from == current_.state && ExitTimePassed(t, before, after) && ConditionsHold(t)) {
      return &t;
    }
  }
  return nullptr;
}

void AnimatorStateMachine::ConsumeTriggers(const AnimatorTransition& t) {
  for (const TransitionCondition& c : t.conditions) {
    // Only triggers are spent, and only those of the transition taken; bools and numbers keep
    // their values.
    if (controller_->parameters[c.parameter].kind == ParameterKind::Trigger) {
      values_[c.parameter] = 0.0f;
    }
  }
}

void AnimatorStateMachine::Begin(const AnimatorTransition& t) {
  ConsumeTriggers(t);
  // Any-state transitions never restart the state they lead to; their trigger is spent all the
  // same, so it cannot fire later from some other state.
  if (t.from == AnimatorTransition::kAnyState && t.to == current_.state) return;
  if (t.duration <= 0.0f) {
    current_ = Start(t.to, 0.0f);
    return;
  }
  // The old state stays in current_ until Update ends the fade, so CurrentState still reports it
  // meanwhile.
  next_ = Start(t.to, 0.0f);
  fade_ = {0.0f, t.duration};
}

// Advances playback and then looks for a transition. Events are appended to `fired`, which the
// caller must clear.
void AnimatorStateMachine::Update(float seconds, std::vector<std::string>& fired) {
  if (!controller_ || current_.state < 0) return;
  seconds = std::max(0.0f, seconds);
  // No transition is looked for during a fade; a trigger set meanwhile stays set and is considered
  // once the fade is over.
  if (InTransition()) {
    // The state fading out keeps its events until the new one shows more than it does.
    bool sourceShows = fade_.elapsed * 2.0f < fade_.duration;
    fade_.elapsed += seconds;
    Advance(current_, seconds, sourceShows, fired);
    Advance(next_, seconds, true, fired);
    if (fade_.elapsed >= fade_.duration) {
      // The new state takes over with the time it gathered while fading in, so its clip does not
      // jump.
      current_ = next_;
      next_ = {};
      fade_ = {};
    }
    return;
  }
  // Must be read before Advance: exit times are judged by the span between the two values.
  float before = Normalized(current_);
  Advance(current_, seconds, true, fired);
  // The state begun here stays at its start until the next update moves it.
  if (const AnimatorTransition* t = FindTransition(before, Normalized(current_))) Begin(*t);
}

}  // namespace kw

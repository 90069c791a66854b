// Runs a controller: parameter values, the current state, cross-fades and the events they pass.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace kw {

// What a state is doing now, as the game asks it.
struct AnimatorStateInfo {
  int state = -1;
  std::string_view name;
  // Elapsed time over the clip's length: 0.5 is halfway, 2.25 a quarter into the third loop. It
  // keeps growing after a clip that does not loop has ended.
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of one pass at speed 1
  bool loop = true;

  // True for the state's name or its full name, "Base Layer.<name>".
  bool IsName(std::string_view name) const;
};

// A state being sampled this frame: its clip at `clipTime` seconds, mixed in with `weight`.
struct PlayingState {
  int state = -1;
  float clipTime = 0.0f;
  float weight = 1.0f;
};

class AnimatorStateMachine {
 public:
  // Play() with this time keeps a state that already plays where it is.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  AnimatorStateMachine() = default;
  // `clipLength` gives the seconds of a state's clip (0 or less when the model lacks it: the
  // state then lasts one second, holding the rest pose).
  AnimatorStateMachine(ControllerPtr controller,
                       std::function<float(const std::string&)> clipLength);

  // Takes another controller: its parameters at their defaults, its default state from the start.
  void SetController(ControllerPtr controller, std::function<float(const std::string&)> clipLength);
  const ControllerPtr& Controller() const { return controller_; }
  // New clip lengths for the same controller (its model arrived later); what plays keeps its
  // place in seconds.
  void SetClipLengths(const std::function<float(const std::string&)>& clipLength);

  // Unknown names are reported through `onWarning` (once per name) and ignored.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // Jumps to the state at once; `normalizedTime` 0 restarts it, kKeepTime leaves one that is
  // already current running. Ends any cross-fade.
  void Play(std::string_view state, float normalizedTime = kKeepTime);
  // Fades from what plays now to the state over `seconds`, starting it at `normalizedTime`.
  void CrossFade(std::string_view state, float seconds, float normalizedTime = 0.0f);

  // Advances `seconds` (already scaled by the animator's speed), then takes a transition whose
  // conditions hold. Each event whose time playback passed is appended to `fired`, once per pass.
  void Update(float seconds, std::vector<std::string>& fired);

  bool HasState(std::string_view state) const;
  AnimatorStateInfo CurrentState() const;
  // The state being faded to, while a cross-fade runs.
  std::optional<AnimatorStateInfo> NextState() const;
  bool InTransition() const { return next_.state >= 0; }
  // What to sample: the current state, and the next one while fading (weights sum to 1).
  std::vector<PlayingState> Playing() const;

  std::function<void(const std::string&)> onWarning;

 private:
  struct Track {
    int state = -1;
    float elapsed = 0.0f;  // seconds of state time since it began (after state speed)
    bool fresh = true;     // events at time 0 still to fire
  };
  struct FadeState {
    float elapsed = 0.0f;
    float duration = 0.0f;
  };

  float Length(int state) const;
  float Normalized(const Track& track) const;
  float ClipTime(const Track& track) const;
  AnimatorStateInfo Info(const Track& track) const;
  int Parameter(std::string_view name, ParameterKind kind) const;
  void Warn(const std::string& message) const;
  Track Start(int state, float normalizedTime) const;

  void Advance(Track& track, float seconds, bool fireEvents, std::vector<std::string>& fired);
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool ExitTimePassed(const AnimatorTransition& t, float before, float after) const;
  const AnimatorTransition* FindTransition(float before, float after) const;
  void Begin(const AnimatorTransition& t);
  void ConsumeTriggers(const AnimatorTransition& t);

  ControllerPtr controller_;
  std::vector<float> lengths_;  // per state
  std::vector<float> values_;   // per parameter
  Track current_;
  Track next_;
  FadeState fade_;
  mutable std::vector<std::string> warned_;
};

}  // namespace kw

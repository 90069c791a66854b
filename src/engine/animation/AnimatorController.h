// An animator's state machine as data: parameters, states named by clip, transitions and events.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// A controller file that cannot be read; the message starts with "file:line: ".
class ControllerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ParameterKind { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string name;
  ParameterKind kind = ParameterKind::Trigger;
  float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

// A call made when playback passes `time` seconds into a state's clip, once per pass.
struct AnimationEventPlan {
  float time = 0.0f;
  std::string method;  // a bindable method of a component on the animator's object
};

struct AnimatorState {
  std::string name;
  std::string clip;  // a clip of the model; empty holds the rest pose
  float speed = 1.0f;
  bool loop = true;
  std::vector<AnimationEventPlan> events;
};

enum class ConditionTest { IsSet, IsClear, Equal, NotEqual, Greater, Less };

struct TransitionCondition {
  int parameter = 0;  // index into AnimatorController::parameters
  ConditionTest test = ConditionTest::IsSet;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;

  int from = kAnyState;  // a state index, or any state
  int to = 0;
  float duration = 0.25f;  // seconds of cross-fade; 0 cuts
  // Normalized time of `from` after which the transition may fire (checked as it passes, each
  // loop); none: only the conditions count.
  std::optional<float> exitTime;
  std::vector<TransitionCondition> conditions;  // all must hold
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  // Index of the state or parameter called `name`, or -1.
  int FindState(std::string_view stateName) const;
  int FindParameter(std::string_view parameterName) const;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

// Reads a controller from YAML text; `source` names the file in messages. Throws ControllerError
// with the line and, for a misspelt state or parameter, the nearest valid name.
//
//   parameters: {SleepToWalk: trigger, isPeed: bool, GameIndex: int}
//   default: idleStand
//   states:
//     idleStand: {clip: Idle}
//     Eat: {clip: Eat, loop: false, speed: 1.2, events: [{time: 0.8, method: ConsumeFood}]}
//   transitions:
//     - {from: Sleep, to: Walk, when: [SleepToWalk], duration: 0.3}
//     - {from: any, to: Pee, when: [isPeed, GameIndex > 1]}
//     - {from: SitToStand, to: idleStand, exitTime: 0.9}
//
// A condition is a trigger or bool name (set), `!name` (clear), or `name OP number` with OP one of
// == != > <.
//
// A controller may instead take another's states and transitions and replace some clips, the way
// a hungry dog walks the same machine with a slower gait:
//
//   base: dogs/Dog
//   clips: {Walk: HungryWalk}
//
// `base` finds such a controller by name.
ControllerPtr ParseAnimatorController(
    std::string_view yaml, const std::string& name, const std::string& source,
    const std::function<ControllerPtr(const std::string&)>& base = nullptr);

}  // namespace kw

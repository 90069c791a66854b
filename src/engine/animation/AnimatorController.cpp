// Reads animator controllers from YAML, pointing at the line of any mistake.
#include "engine/animation/AnimatorController.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace kw {

// Turns controller YAML into an AnimatorController whose transitions and conditions refer to
// states and parameters by index. ParseAnimatorController loads the text and hands its sections to
// a Reader: parameters, states, default state, then transitions, an order needed because later
// sections look up names from earlier ones. A file with a base instead copies another controller
// and swaps clips. A mistake ends the reading with a ControllerError, so no half-read controller
// is returned.
int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

// An exact, case-sensitive search; ReadParameters also uses it to detect duplicates.
int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  }
  return -1;
}

namespace {

// Levenshtein distance (insert, delete, replace) kept in a single row: after round i, row[j] is
// the distance between the first i letters of a and the first j of b. "Wlak" to "Walk" costs 2, as
// a swap counts as two edits.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // Saved before it is overwritten: it is the diagonal neighbour of the next column.
      size_t above = row[j];
      size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + cost});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// " (did you mean 'X'?)" for the closest of `names`, or nothing when none is close.
template <typename Named>
std::string Suggestion(std::string_view wrong, const std::vector<Named>& names) {
  const Named* best = nullptr;
  size_t bestDistance = 0;
  for (const Named& n : names) {
    size_t d = EditDistance(wrong, n.name);
    // Strictly less, so the earliest name wins a tie.
    if (!best || d < bestDistance) {
      best = &n;
      bestDistance = d;
    }
  }
  // Short words may differ by 2 edits and longer ones by half their length: 10 letters allow 5.
  // Beyond that, or with no names at all, nothing is suggested.
  if (!best || bestDistance > std::max<size_t>(2, wrong.size() / 2)) return {};
  return " (did you mean '" + best->name + "'?)";
}

// Checks YAML nodes and converts them to controller data. It keeps only the source name for
// messages; the controller being filled is passed in, and lookups see what has been read into it
// so far.
class Reader {
 public:
  explicit Reader(std::string source) : source_(std::move(source)) {}

  [[noreturn]] void Fail(const YAML::Node& at, const std::string& message) const {
    // yaml-cpp counts lines from 0, messages from 1.
    throw ControllerError(source_ + ":" + std::to_string(at.Mark().line + 1) + ": " + message);
  }

  std::string Text(const YAML::Node& node, const char* what) const {
    if (!node.IsScalar()) Fail(node, std::string(what) + " must be a word");
    return node.Scalar();
  }

  float Number(const YAML::Node& node, const char* what) const {
    try {
      // A failed conversion throws and is caught below, so bad text and non-scalar nodes both end
      // in the same Fail with its line.
      if (node.IsScalar()) return node.as<float>();
    } catch (const YAML::Exception&) {
    }
    Fail(node, std::string(what) + " must be a number");
  }

  bool Flag(const YAML::Node& node, const char* what) const {
    try {
      // yaml-cpp also takes yes/no and on/off as booleans.
      if (node.IsScalar()) return node.as<bool>();
    } catch (const YAML::Exception&) {
    }
    Fail(node, std::string(what) + " must be true or false");
  }

  void OnlyKeys(const YAML::Node& map, std::initializer_list<const char*> keys,
                const char* what) const {
    if (!map.IsMap()) Fail(map, std::string(what) + " must be a map");
    for (const auto& entry : map) {
      std::string key = entry.first.Scalar();
      bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
      // Without this check a misspelt field would be ignored and its default used unnoticed.
      if (!known) Fail(entry.first, std::string(what) + " has no field '" + key + "'");
    }
  }

  // Gives the index of the state a node names. The states must have been read before, as the
  // lookup and the suggestion both use c.states.
  int State(const AnimatorController& c, const YAML::Node& node) const {
    std::string name = Text(node, "a state");
    int index = c.FindState(name);
    if (index < 0) Fail(node, "no state '" + name + "'" + Suggestion(name, c.states));
    return index;
  }

  void ReadParameters(const YAML::Node& node, AnimatorController& c) const {
    // Parameters are optional, unlike states.
    if (!node) return;
    if (!node.IsMap()) Fail(node, "parameters must be a map of name: kind");
    for (const auto& entry : node) {
      // The file gives only a kind, so defaultValue stays 0: triggers and bools start clear,
      // numbers at 0.
      AnimatorParameter p;
      p.name = Text(entry.first, "a parameter name");
      std::string kind = Text(entry.second, "a parameter kind");
      if (kind == "trigger") {
        p.kind = ParameterKind::Trigger;
      } else if (kind == "bool") {
        p.kind = ParameterKind::Bool;
      } else if (kind == "int") {
        p.kind = ParameterKind::Int;
      } else if (kind == "float") {
        p.kind = ParameterKind::Float;
      } else {
        Fail(entry.second, "parameter kind '" + kind + "' is not trigger, bool, int or float");
      }
      // Lookups return the first match, so a second parameter of the same name could never be
      // reached.
      if (c.FindParameter(p.name) >= 0) Fail(entry.first, "parameter '" + p.name + "' twice");
      c.parameters.push_back(std::move(p));
    }
  }

  void ReadStates(const YAML::Node& node, AnimatorController& c) const {
    if (!node || !node.IsMap() || node.size() == 0) {
      Fail(node ? node : YAML::Node(), "a controller needs a map of states");
    }
    for (const auto& entry : node) {
      AnimatorState s;
      s.name = Text(entry.first, "a state name");
      if (c.FindState(s.name) >= 0) Fail(entry.first, "state '" + s.name + "' twice");
      const YAML::Node& body = entry.second;
      OnlyKeys(body, {"clip", "speed", "loop", "events"}, "a state");
      // Without a clip field the state's own name is the clip: `idleStand: {}` plays "idleStand".
      // An explicit empty string holds the rest pose.
      s.clip = body["clip"] ? Text(body["clip"], "clip") : s.name;
      if (body["speed"]) s.speed = Number(body["speed"], "speed");
      if (body["loop"]) s.loop = Flag(body["loop"], "loop");
      if (const YAML::Node events = body["events"]) {
        if (!events.IsSequence()) Fail(events, "events must be a list");
        for (const auto& e : events) {
          OnlyKeys(e, {"time", "method"}, "an event");
          if (!e["time"] || !e["method"]) Fail(e, "an event needs a time and a method");
          s.events.push_back({Number(e["time"], "time"), Text(e["method"], "method")});
          if (s.events.back().time < 0.0f) Fail(e["time"], "an event's time cannot be negative");
        }
        // The state machine tests events in list order, so sorting makes those passed in one
        // update fire in order of time. Events with equal times may come out in either order.
        std::sort(s.events.begin(), s.events.end(),
                  [](const auto& a, const auto& b) { return a.time < b.time; });
      }
      c.states.push_back(std::move(s));
    }
  }

  // Reads `name`, `!name` or `name OP number`, then checks that the form suits the parameter's
  // kind. "GameIndex > 1" is cut at ">" into the name "GameIndex" and the number "1", giving
  // Greater with threshold 1.
  TransitionCondition Condition(const AnimatorController& c, const YAML::Node& node) const {
    std::string text = Text(node, "a condition");
    // Strips spaces only; text of nothing but spaces becomes empty.
    auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of(' '));
      s.erase(s.find_last_not_of(' ') + 1);
      return s;
    };
    TransitionCondition cond;
    std::string name = trim(text);
    static const std::pair<const char*, ConditionTest> kOperators[] = {
        {"==", ConditionTest::Equal},
        {"!=", ConditionTest::NotEqual},
        {">", ConditionTest::Greater},
        {"<", ConditionTest::Less}};
    bool compared = false;
    // Takes the first operator in table order that occurs anywhere in the text. ">=" is not among
    // them: "a >= 1" is cut at ">" and then refused, because "= 1" is not a number.
    for (const auto& [op, test] : kOperators) {
      size_t at = text.find(op);
      if (at == std::string::npos) continue;
      name = trim(text.substr(0, at));
      std::string number = trim(text.substr(at + std::string_view(op).size()));
      float value = 0.0f;
      auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
      // The whole text must be consumed: "1x" stops at the x and is refused, as is an empty
      // number.
      if (error != std::errc() || end != number.data() + number.size()) {
        Fail(node, "'" + number + "' in condition '" + text + "' is not a number");
      }
      cond.test = test;
      cond.threshold = value;
      compared = true;
      break;
    }
    // Only when no operator was found, so the "!" of "!=" is never taken for a negation.
    if (!compared && !name.empty() && name[0] == '!') {
      cond.test = ConditionTest::IsClear;
      name = trim(name.substr(1));
    }
    cond.parameter = c.FindParameter(name);
    if (cond.parameter < 0) {
      Fail(node, "no parameter '" + name + "'" + Suggestion(name, c.parameters));
    }
    ParameterKind kind = c.parameters[cond.parameter].kind;
    bool numeric = kind == ParameterKind::Int || kind == ParameterKind::Float;
    // Ints and floats need a comparison, triggers and bools must not have one; either mismatch is
    // an error.
    if (compared != numeric) {
      Fail(node, compared ? "'" + name + "' is not a number to compare"
                          : "'" + name + "' needs a comparison, e.g. '" + name + " == 1'");
    }
    // Computed floats seldom land exactly on a value, so equality tests on them are refused.
    if (kind == ParameterKind::Float &&
        (cond.test == ConditionTest::Equal || cond.test == ConditionTest::NotEqual)) {
      Fail(node, "compare float '" + name + "' with > or <");
    }
    return cond;
  }

  void ReadTransitions(const YAML::Node& node, AnimatorController& c) const {
    if (!node) return;
    if (!node.IsSequence()) Fail(node, "transitions must be a list");
    for (const auto& t : node) {
      OnlyKeys(t, {"from", "to", "when", "duration", "exitTime"}, "a transition");
      if (!t["from"] || !t["to"]) Fail(t, "a transition needs from and to");
      AnimatorTransition tr;
      // "any" is tested before the state lookup, so here it means every state even if one bears
      // that name.
      tr.from =
          Text(t["from"], "from") == "any" ? AnimatorTransition::kAnyState : State(c, t["from"]);
      tr.to = State(c, t["to"]);
      // Negative times count as 0; a duration of 0 cuts without a fade.
      if (t["duration"]) tr.duration = std::max(0.0f, Number(t["duration"], "duration"));
      if (t["exitTime"]) tr.exitTime = std::max(0.0f, Number(t["exitTime"], "exitTime"));
      if (const YAML::Node when = t["when"]) {
        // `when: isPeed` means the same as `when: [isPeed]`.
        if (when.IsScalar()) {
          tr.conditions.push_back(Condition(c, when));
        } else if (when.IsSequence()) {
          for (const auto& w : when) tr.conditions.push_back(Condition(c, w));
        } else {
          Fail(when, "when must be a condition or a list of them");
        }
      }
      // An empty condition list counts as holding, so without an exit time the transition would
      // fire as soon as its state plays. The test is whether an exit time was given, so 0 is
      // accepted.
      if (tr.conditions.empty() && !tr.exitTime) {
        Fail(t, "a transition needs a condition (when) or an exit time");
      }
      c.transitions.push_back(std::move(tr));
    }
  }

 private:
  std::string source_;
};

}  // namespace

ControllerPtr ParseAnimatorController(
    std::string_view yaml, const std::string& name, const std::string& source,
    const std::function<ControllerPtr(const std::string&)>& base) {
  Reader reader(source);
  YAML::Node root;
  try {
    root = YAML::Load(std::string(yaml));
  } catch (const YAML::ParserException& e) {
    // Syntax errors are turned into the same exception and "file:line" form as the Reader's own.
    throw ControllerError(source + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
  }
  auto c = std::make_shared<AnimatorController>();
  c->name = name;
  if (root.IsMap() && root["base"]) {
    // Another controller's states and transitions with some of its clips replaced.
    reader.OnlyKeys(root, {"base", "clips"}, "a controller with a base");
    std::string baseName = reader.Text(root["base"], "base");
    // With no lookup function, a base counts as not found and is reported the same way.
    ControllerPtr from = base ? base(baseName) : nullptr;
    if (!from) reader.Fail(root["base"], "no controller '" + baseName + "' to start from");
    *c = *from;
    // The copy brought the base's name along, so this controller's own name is set again.
    c->name = name;
    if (const YAML::Node clips = root["clips"]) {
      if (!clips.IsMap()) reader.Fail(clips, "clips must be a map of state: clip");
      for (const auto& entry : clips) {
        // The keys are states, not clips: `Walk: HungryWalk` changes the state Walk whatever clip
        // it had. States not listed keep the base's clip.
        int state = reader.State(*c, entry.first);
        c->states[state].clip = reader.Text(entry.second, "a clip");
      }
    }
    return c;
  }
  reader.OnlyKeys(root, {"parameters", "default", "states", "transitions"}, "a controller");
  reader.ReadParameters(root["parameters"], *c);
  reader.ReadStates(root["states"], *c);
  // Without this entry defaultState stays 0, the first state read.
  if (root["default"]) c->defaultState = reader.State(*c, root["default"]);
  reader.ReadTransitions(root["transitions"], *c);
  return c;
}

}  // namespace kw

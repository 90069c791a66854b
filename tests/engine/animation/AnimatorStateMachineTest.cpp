// Checks controllers read from YAML and how the state machine moves between states.
#include <gtest/gtest.h>

#include <map>

#include "engine/animation/AnimatorStateMachine.h"

namespace kw {
namespace {

// Drives the state machine with no engine or model: the YAML text is parsed into a controller, and
// a small table stands in for the clips' lengths. The tests set parameters or call Play and
// CrossFade, then advance time with Step, which returns the names of the events fired. Parameters
// act on the next update, while Play shows in the current state at once. Times given to Step are
// seconds, whereas exit times and normalizedTime are fractions of the clip.
constexpr const char* kDogController = R"(
parameters: {SleepToWalk: trigger, isPeed: bool, GameIndex: int, Walk: trigger}
default: idleStand
states:
  idleStand: {clip: Idle}
  Walk: {}
  Sleep: {}
  Pee: {loop: false}
  SitToStand: {loop: false}
  Eat:
    clip: Eat
    events: [{time: 0.5, method: ConsumeFood}, {time: 1.5, method: ConsumptionDone}]
  FoodDone: {loop: false, events: [{time: 0, method: Begin}, {time: 9, method: End}]}
transitions:
  - {from: Sleep, to: Walk, when: SleepToWalk, duration: 0.5}
  - {from: any, to: Walk, when: Walk, duration: 0}
  - {from: idleStand, to: Pee, when: [isPeed, GameIndex > 1], duration: 0}
  - {from: Pee, to: idleStand, when: "!isPeed", duration: 0}
  - {from: SitToStand, to: idleStand, exitTime: 0.9, duration: 0.2}
  - {from: idleStand, to: Sleep, exitTime: 0.5, when: GameIndex == 7, duration: 0}
)";

// Clip lengths in seconds; anything else is missing from the model.
float ClipLength(const std::string& clip) {
  static const std::map<std::string, float> kLengths = {
      {"Idle", 2.0f},       {"Walk", 1.0f}, {"Sleep", 4.0f},   {"Pee", 2.0f},
      {"SitToStand", 1.0f}, {"Eat", 2.0f},  {"FoodDone", 3.0f}};
  auto it = kLengths.find(clip);
  // Zero is the answer for a missing clip; the machine then gives the state a length of one
  // second.
  return it == kLengths.end() ? 0.0f : it->second;
}

class StateMachineTest : public ::testing::Test {
 protected:
  StateMachineTest()
      : machine(ParseAnimatorController(kDogController, "Dog", "Dog.yaml"), ClipLength) {
    // The callback holds a pointer to the fixture, which owns the machine and so outlives its use.
    machine.onWarning = [this](const std::string& w) { warnings.push_back(w); };
  }

  // Events of all the frames gather in one list, in the order they fired, so a test can compare a
  // whole run at once.
  std::vector<std::string> Step(float seconds, int frames = 1) {
    std::vector<std::string> fired;
    for (int i = 0; i < frames; ++i) machine.Update(seconds, fired);
    return fired;
  }
  std::string_view Current() const { return machine.CurrentState().name; }

  AnimatorStateMachine machine;
  std::vector<std::string> warnings;
};

TEST_F(StateMachineTest, StartsInTheDefaultStateAndCountsNormalizedTime) {
  EXPECT_EQ(Current(), "idleStand");
  Step(0.5f, 6);  // 3 s of a 2-s looping clip
  AnimatorStateInfo info = machine.CurrentState();
  // 3 s / 2 s = 1.5: normalized time counts whole loops, while clipTime wraps back to 3 - 2 = 1 s.
  EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4f);
  EXPECT_TRUE(info.IsName("Base Layer.idleStand"));
  EXPECT_TRUE(info.IsName("idleStand"));
  EXPECT_FALSE(info.IsName("Base Layer.idle"));
  EXPECT_NEAR(machine.Playing()[0].clipTime, 1.0f, 1e-4f);
}

TEST_F(StateMachineTest, TriggerCrossFadesAndIsSpent) {
  machine.Play("Sleep");
  machine.SetTrigger("SleepToWalk");
  // This update only starts the fade. Its 0.1 s does not count toward the fade's 0.5 s, so the
  // next 0.25 s lands exactly on half weight.
  Step(0.1f);
  ASSERT_TRUE(machine.InTransition());
  EXPECT_EQ(machine.NextState()->name, "Walk");
  Step(0.25f);
  auto playing = machine.Playing();
  ASSERT_EQ(playing.size(), 2u);
  EXPECT_NEAR(playing[0].weight, 0.5f, 1e-4f);
  EXPECT_NEAR(playing[1].weight, 0.5f, 1e-4f);
  Step(0.25f);
  EXPECT_FALSE(machine.InTransition());
  EXPECT_EQ(Current(), "Walk");
  // The trigger was used up: going back to sleep stays asleep.
  machine.Play("Sleep");
  // An unspent trigger would start the 0.5 s fade here, but Sleep would still be current after 0.3
  // s; the frames stay short of a whole fade.
  Step(0.1f, 3);
  EXPECT_EQ(Current(), "Sleep");
}

TEST_F(StateMachineTest, BoolsAndIntsMustAllHold) {
  machine.SetBool("isPeed", true);
  Step(0.1f);
  EXPECT_EQ(Current(), "idleStand") << "GameIndex is still 0";
  // Both conditions hold now: isPeed is still true from before and 2 > 1. With a duration of 0 the
  // switch is complete within one update.
  machine.SetInteger("GameIndex", 2);
  Step(0.1f);
  EXPECT_EQ(Current(), "Pee");
  machine.SetBool("isPeed", false);
  Step(0.1f);
  EXPECT_EQ(Current(), "idleStand");
  EXPECT_EQ(machine.GetInteger("GameIndex"), 2);
}

TEST_F(StateMachineTest, AnyStateTransitionNeverRestartsItsTarget) {
  machine.Play("Walk");
  Step(0.3f);
  machine.SetTrigger("Walk");
  Step(0.1f);
  EXPECT_EQ(Current(), "Walk");
  // 0.3 + 0.1 = 0.4 of a one-second clip; a restart would have put the time back near 0.
  EXPECT_NEAR(machine.CurrentState().normalizedTime, 0.4f, 1e-4f);
  // Spent while walking, so it does not fire later from another state.
  machine.Play("Sleep");
  Step(0.1f);
  EXPECT_EQ(Current(), "Sleep");
}

TEST_F(StateMachineTest, ExitTimeWaitsForItsPoint) {
  machine.Play("SitToStand", 0.0f);
  // Eight frames reach 0.8 of the one-second clip, short of the 0.9 exit point; the ninth reaches
  // it.
  Step(0.1f, 8);
  EXPECT_EQ(Current(), "SitToStand");
  Step(0.1f);
  EXPECT_TRUE(machine.InTransition());
  EXPECT_EQ(machine.NextState()->name, "idleStand");
}

TEST_F(StateMachineTest, LoopingExitTimeWithConditionWaitsForTheNextPass) {
  // idleStand -> Sleep at normalized 0.5 (1 s of 2) once GameIndex is 7.
  Step(0.25f, 5);  // passes 0.5 with the condition false
  machine.SetInteger("GameIndex", 7);
  Step(0.25f);
  EXPECT_EQ(Current(), "idleStand") << "exit point already passed this loop";
  Step(0.25f, 2);  // normalized 1.0
  EXPECT_EQ(Current(), "idleStand");
  // From 2 s to 3 s, normalized 1.0 to 1.5. The exit point recurs at 0.5 of each loop, and the
  // condition holds this time.
  Step(0.25f, 4);  // passes 1.5
  EXPECT_EQ(Current(), "Sleep");
}

TEST_F(StateMachineTest, EventsFireOncePerPass) {
  machine.Play("Eat");
  // The end of a frame's span is included: the second step lands on 0.5 s exactly and fires the
  // event there. The next step must not fire it again.
  EXPECT_EQ(Step(0.25f, 2), (std::vector<std::string>{"ConsumeFood"}));   // up to 0.5 s
  EXPECT_TRUE(Step(0.25f, 3).empty());                                    // up to 1.25 s
  EXPECT_EQ(Step(0.25f), (std::vector<std::string>{"ConsumptionDone"}));  // 1.5 s exactly
  // One long frame over a loop boundary fires each event it passes, in order.
  EXPECT_EQ(Step(3.0f),
            (std::vector<std::string>{"ConsumeFood", "ConsumptionDone", "ConsumeFood"}));
}

TEST_F(StateMachineTest, EventsAtTheEndsOfAClampedClip) {
  machine.Play("FoodDone", 0.0f);
  // A step of no time still fires an event at 0, because the start of a freshly played state
  // counts as not yet passed.
  EXPECT_EQ(Step(0.0f), (std::vector<std::string>{"Begin"}));
  // A time past the clip's end fires when the clip ends, and only once.
  EXPECT_EQ(Step(1.0f, 4), (std::vector<std::string>{"End"}));
  // The End event's 9 s is pulled in to the clip's 3 s, which the previous four seconds already
  // covered.
  EXPECT_TRUE(Step(1.0f, 4).empty());
  // Eight seconds over a 3-s clip is about 2.67: the clip holds its last frame but normalized time
  // runs on.
  EXPECT_GT(machine.CurrentState().normalizedTime, 2.0f);
  // Playing it again from the start fires them again.
  machine.Play("FoodDone", 0.0f);
  EXPECT_EQ(Step(4.0f), (std::vector<std::string>{"Begin", "End"}));
}

TEST_F(StateMachineTest, PlayKeepsOrRestarts) {
  machine.Play("Walk");
  Step(0.5f);
  // Without a start time, playing the current state again leaves it where it is; an explicit time,
  // even 0, moves it.
  machine.Play("Walk");
  EXPECT_NEAR(machine.CurrentState().normalizedTime, 0.5f, 1e-4f);
  machine.Play("Walk", 0.0f);
  EXPECT_NEAR(machine.CurrentState().normalizedTime, 0.0f, 1e-4f);
  machine.Play("Walk", 0.25f);
  EXPECT_NEAR(machine.CurrentState().normalizedTime, 0.25f, 1e-4f);
}

TEST_F(StateMachineTest, CrossFadeMidFadeStartsFromWhatShowsMost) {
  machine.CrossFade("Walk", 1.0f);
  Step(0.8f);
  // At 0.8 s of a 1-s fade Walk has weight 0.8 against 0.2 for idleStand. Walk therefore becomes
  // the state to fade from, at its own clip time, and idleStand drops out.
  machine.CrossFade("Sleep", 1.0f);
  auto playing = machine.Playing();
  ASSERT_EQ(playing.size(), 2u);
  EXPECT_EQ(machine.CurrentState().name, "Walk");
  EXPECT_NEAR(playing[0].clipTime, 0.8f, 1e-4f);
  EXPECT_EQ(machine.NextState()->name, "Sleep");
  // A fade of zero length switches at once, with no update needed, and ends the fade under way.
  machine.CrossFade("idleStand", 0.0f);
  EXPECT_FALSE(machine.InTransition());
  EXPECT_EQ(Current(), "idleStand");
}

TEST_F(StateMachineTest, MissingClipLastsOneSecond) {
  // There is no default entry, so the machine starts in Ghost, the first state listed.
  ControllerPtr c = ParseAnimatorController(
      "states: {Ghost: {clip: NotInModel, loop: false}, Idle: {}}\n"
      "transitions: [{from: Ghost, to: Idle, exitTime: 1, duration: 0}]\n",
      "G", "G.yaml");
  AnimatorStateMachine m(c, ClipLength);
  std::vector<std::string> fired;
  m.Update(0.9f, fired);
  EXPECT_EQ(m.CurrentState().name, "Ghost");
  // 0.9 + 0.2 = 1.1 s passes exitTime 1 only if the missing clip counts as one second long.
  m.Update(0.2f, fired);
  EXPECT_EQ(m.CurrentState().name, "Idle");
}

TEST_F(StateMachineTest, UnknownNamesWarnOnceAndChangeNothing) {
  machine.Play("Jump");
  machine.Play("Jump");
  machine.SetTrigger("Jump");
  machine.SetBool("Walk", true);  // a trigger, not a bool
  EXPECT_EQ(Current(), "idleStand");
  // Four calls give three warnings: the repeated Play is reported once, but SetTrigger with the
  // same name is a separate mistake, as is setting a trigger as a bool.
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(StateMachineTest, ReplacingTheControllerStartsAfresh) {
  machine.SetInteger("GameIndex", 3);
  machine.Play("Walk");
  machine.SetController(
      ParseAnimatorController("default: Crawl\nstates: {Crawl: {}, Walk: {}}", "Crawl", "C.yaml"),
      ClipLength);
  // Walk exists in the new controller too, yet the machine goes to the new default instead of
  // carrying on there.
  EXPECT_EQ(Current(), "Crawl");
  EXPECT_EQ(machine.GetInteger("GameIndex"), 0);  // not in this controller
  // The warning comes from GetInteger, which answers 0 for a parameter it does not know.
  EXPECT_EQ(warnings.size(), 1u);
}

TEST(AnimatorControllerFile, MistakesNameTheLineAndTheNearestName) {
  struct Case {
    const char* yaml;
    const char* message;
  };
  // Line numbers count from 1 and point at the faulty entry, not at the start of the file. The
  // last case fixes just the file and line, leaving the rest of the message open.
  const Case kCases[] = {
      {"states: {Walk: {}}\ntransitions:\n  - {from: Wlak, to: Walk, exitTime: 1}\n",
       "c.yaml:3: no state 'Wlak' (did you mean 'Walk'?)"},
      {"parameters: {isPeed: bool}\nstates: {A: {}}\ntransitions:\n  - {from: A, to: A, when: "
       "isPede}\n",
       "c.yaml:4: no parameter 'isPede' (did you mean 'isPeed'?)"},
      {"parameters: {n: int}\nstates: {A: {}}\ntransitions: [{from: A, to: A, when: n}]\n",
       "c.yaml:3: 'n' needs a comparison, e.g. 'n == 1'"},
      {"states: {A: {}}\ntransitions: [{from: A, to: A}]\n",
       "c.yaml:2: a transition needs a condition (when) or an exit time"},
      {"states:\n  A: {clip: X, lop: false}\n", "c.yaml:2: a state has no field 'lop'"},
      {"parameters: {n: number}\nstates: {A: {}}\n",
       "c.yaml:1: parameter kind 'number' is not trigger, bool, int or float"},
      {"states: {A: {speed: fast}}\n", "c.yaml:1: speed must be a number"},
      {"default: B\n", "a controller needs a map of states"},
      {"states: {A: [}\n", "c.yaml:1: "},
  };
  for (const Case& c : kCases) {
    try {
      ParseAnimatorController(c.yaml, "c", "c.yaml");
      ADD_FAILURE() << "accepted: " << c.yaml;
    } catch (const ControllerError& e) {
      // A substring is enough, so the full message may say more than the table does.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << e.what() << "\nwanted: " << c.message;
    }
  }
}

}  // namespace
}  // namespace kw

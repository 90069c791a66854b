// Delayed calls, routines and tweens on the game clock, including the hard cases.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace kw {
namespace {

// Runs frames against components that count their own calls, to check delayed calls, routines,
// tweens and the fixed physics step. Run advances by seconds and Frames by a number of frames; at
// Time::scale 0 both still run while the game clock stands. The routines raise steps on either
// side of their waits, so its value shows how far one got before it ended. Count() on Calls,
// Routines and Tween shows whether anything was left behind. Easing, curves and random numbers
// need no engine and are tested directly.
class Timed : public Component {
 public:
  int calls = 0;
  int ticks = 0;
  int steps = 0;
  bool finished = false;
  bool flag = false;
  // Filled from StartRoutine's result, which arrives only after the routine has run to its first
  // wait. StopsItself therefore waits a frame before it uses the handle.
  RoutineHandle own;

  // Describing Count lets calls be scheduled and looked up by its name as well as by pointer.
  static void Describe(Type<Timed>& type) { type.Method("Count", &Timed::Count); }

  // Static, so it can still be read once the object and its calls member are gone.
  static inline int totalCalls = 0;
  void Count() {
    ++calls;
    ++totalCalls;
  }
  void Tick() { ++ticks; }

  // Counts before each wait: Steps(2) is at 1 at once, at 2 after one second, and finishes after
  // two.
  Routine Steps(int n) {
    for (int i = 0; i < n; ++i) {
      ++steps;
      co_await Seconds(1);
    }
    finished = true;
  }
  Routine StopsItself() {
    ++steps;
    co_await NextFrame();
    StopRoutine(own);
    ++steps;  // still runs: the stop takes effect at the next wait
    co_await NextFrame();
    ++steps;  // never reached
  }
  Routine DestroysItsObject() {
    co_await NextFrame();
    // The code carries on to the next wait after this, so the coroutine's frame must outlast the
    // object's destruction.
    Destroy(Object());
    co_await NextFrame();
    ++steps;  // never reached
  }
  Routine Outer() {
    ++steps;
    co_await Steps(2);
    ++steps;
  }
  Routine WaitsForFlag() {
    // Until watches the member itself, so a change made after the wait began is seen.
    co_await Until(flag);
    finished = true;
  }
  Routine WaitsForCondition() {
    // The function is a local of the coroutine, so it lives as long as the wait that uses it.
    std::function<bool()> ready = [this] { return calls >= 2; };
    co_await Until(ready);
    finished = true;
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  }
  Routine StopsAllFromInside() {
    ++steps;
    StopAllRoutines();  // from a call inside a nested routine
    co_await NextFrame();
    ++steps;  // never reached
  }
  Routine AwaitsAStopper() {
    // A local with a destructor, held by the outer frame while the inner routine stops them both.
    std::string local = "frames own their locals";
    co_await StopsAllFromInside();
    steps += static_cast<int>(local.size());  // never reached
  }
  Routine EndOfFrameWait() {
    co_await EndOfFrame();
    ++steps;
  }
};

class TimeTest : public test::EngineTest {
 protected:
  void SetUp() override {
    StartEngine([](TypeRegistry& r) { r.Add<Timed>("Timed"); });
    object = &S().Create("T");
    timed = &object->Add<Timed>();
  }
  SceneObject* object = nullptr;
  Timed* timed = nullptr;
};

TEST_F(TimeTest, DelayedCallsRunOnGameTimeAndSurviveHidingButNotDestruction) {
  timed->CallLater(&Timed::Count, 1.0f);
  timed->CallRepeating(&Timed::Tick, 0.5f, 0.5f);
  EXPECT_TRUE(timed->IsCallPending(&Timed::Count));
  EXPECT_TRUE(timed->IsCallPending("Count"));
  object->Hide();
  timed->SetEnabled(false);
  Run(0.9f);
  EXPECT_EQ(timed->calls, 0);
  // The clock is now near 1.1 s: Count ran once at 1.0, and Tick ran at 0.5 and 1.0.
  Run(0.2f);
  EXPECT_EQ(timed->calls, 1);
  EXPECT_EQ(timed->ticks, 2);
  Time::scale = 0;
  Run(2);
  EXPECT_EQ(timed->ticks, 2);
  Time::scale = 1;
  timed->CancelCall(&Timed::Tick);
  Run(1);
  EXPECT_EQ(timed->ticks, 2);
  timed->CallLater("Count", 0.1f);
  int before = Timed::totalCalls;
  Destroy(*object);
  // Count was due after 0.1 s, so it would run in this second if destruction had not cancelled it.
  Run(1);
  EXPECT_EQ(Timed::totalCalls, before);
  EXPECT_EQ(Calls::Count(), 0);
}

TEST_F(TimeTest, RoutinesWaitGameSecondsAndNestedRoutines) {
  timed->StartRoutine(timed->Outer());
  // One step is Outer's own and the other is the first pass of Steps(2), which starts as soon as
  // it is awaited.
  EXPECT_EQ(timed->steps, 2);  // ran at once up to its first wait
  Run(1.05f);
  EXPECT_EQ(timed->steps, 3);
  Time::scale = 0;
  Run(3);
  EXPECT_EQ(timed->steps, 3);
  Time::scale = 1;
  Run(1.05f);
  EXPECT_TRUE(timed->finished);
  EXPECT_EQ(timed->steps, 4);
  EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(TimeTest, RoutineThatStopsItself) {
  timed->own = timed->StartRoutine(timed->StopsItself());
  Frames(5);
  EXPECT_EQ(timed->steps, 2);
  EXPECT_FALSE(Routines::IsRunning(timed->own));
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TimeTest, NestedRoutineThatStopsEverythingFromInside) {
  timed->StartRoutine(timed->AwaitsAStopper());
  Frames(3);
  // The single step is the inner routine's first; neither routine was resumed after the stop.
  EXPECT_EQ(timed->steps, 1);
  EXPECT_EQ(Routines::Count(), 0);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TimeTest, RoutineThatDestroysItsObject) {
  timed->StartRoutine(timed->DestroysItsObject());
  Frames(5);
  EXPECT_EQ(S().ObjectCount(), 0);
  EXPECT_EQ(Routines::Count(), 0);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TimeTest, RoutinesEndWhenTheObjectHidesButNotWhenTheComponentIsDisabled) {
  timed->StartRoutine(timed->Steps(10));
  timed->SetEnabled(false);
  Run(1.05f);
  // Steps came at 0 s and 1 s although the component was disabled; only hiding the object ends the
  // routine.
  EXPECT_EQ(timed->steps, 2);
  object->Hide();
  Run(3);
  EXPECT_EQ(timed->steps, 2);
  EXPECT_EQ(Routines::Count(), 0);
  EXPECT_FALSE(timed->StartRoutine(timed->Steps(1)));  // a hidden object starts none
}

TEST_F(TimeTest, UntilWaitsForAFlagOrACondition) {
  timed->StartRoutine(timed->WaitsForFlag());
  Frames(3);
  EXPECT_FALSE(timed->finished);
  timed->flag = true;
  Frames(1);
  EXPECT_TRUE(timed->finished);
  timed->finished = false;
  timed->StartRoutine(timed->WaitsForCondition());
  timed->calls = 2;
  Frames(1);
  EXPECT_TRUE(timed->finished);
}

TEST_F(TimeTest, RoutineErrorsAreReportedAndEndOnlyThatRoutine) {
  timed->StartRoutine(timed->Throws());
  timed->StartRoutine(timed->Steps(2));
  Frames(2);
  EXPECT_EQ(ErrorCount(), 1);
  Run(2.1f);
  EXPECT_TRUE(timed->finished);
}

TEST_F(TimeTest, EndOfFrameRunsInTheSameFrame) {
  timed->StartRoutine(timed->EndOfFrameWait());
  EXPECT_EQ(timed->steps, 0);
  Frames(1);
  EXPECT_EQ(timed->steps, 1);
}

TEST_F(TimeTest, TweensEaseLoopAndDieWithTheirObject) {
  float value = 0;
  int completed = 0;
  Tween::Value<float>(
      0, 10, 1, [&](float v) { value = v; }, object)
      .SetEase(Ease::Linear)
      .OnComplete([&] { ++completed; });
  Run(0.5f);
  EXPECT_NEAR(value, 5, 0.2f);
  Time::scale = 0;
  Run(1);
  EXPECT_NEAR(value, 5, 0.2f);
  Time::scale = 1;
  // This goes past the 1 s end, and the value must land on 10 exactly, not beyond it.
  Run(0.6f);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(completed, 1);

  float yoyo = 0;
  Tween t = Tween::Value<float>(
                0, 1, 0.5f, [&](float v) { yoyo = v; }, object)
                .SetEase(Ease::Linear)
                .SetLoops(2, LoopType::Yoyo);
  // Each loop takes 0.5 s, so at 0.75 s the second is halfway back from 1 to 0. By 1.05 s it has
  // ended at 0.
  Run(0.75f);
  EXPECT_NEAR(yoyo, 0.5f, 0.05f);  // on its way back
  Run(0.3f);
  EXPECT_FLOAT_EQ(yoyo, 0);
  EXPECT_FALSE(t.IsActive());

  Tween forever = Tween::Move(*object, {0, 0, 10}, 1).SetLoops(-1).SetDelay(0.5f);
  // At 0.4 s the delay of 0.5 s still holds; after the next run the move is about 0.4 s old.
  Run(0.4f);
  EXPECT_FLOAT_EQ(object->transform.localPosition.z, 0);
  Run(0.5f);
  EXPECT_GT(object->transform.localPosition.z, 0);
  Destroy(*object);
  Frames(1);
  EXPECT_FALSE(forever.IsActive());
  EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TimeTest, TweenIgnoringTimeScaleRunsWhilePausedAndPauseHolds) {
  float value = 0;
  Tween t = Tween::Value<float>(0, 1, 1, [&](float v) { value = v; }).SetUnscaled();
  Time::scale = 0;
  Run(0.5f);
  EXPECT_GT(value, 0);
  t.Pause();
  float held = value;
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, held);
  t.Play();
  // Kill(true) sets the end value before the tween goes.
  t.Kill(true);
  EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TimeTest, IncrementalLoopsCarryOn) {
  float value = 0;
  Tween::Value<float>(0, 1, 0.5f, [&](float v) { value = v; })
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopType::Incremental);
  Run(1.6f);
  // Each loop starts where the last one ended, 0 to 1, 1 to 2 and 2 to 3, and is done after 1.5 s.
  EXPECT_FLOAT_EQ(value, 3);
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Relies on Ease running from 0 to InOutBounce without gaps; an ease added after InOutBounce
  // would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5) << i;
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5) << i;
    EXPECT_NEAR(Evaluate(e, 0.999f), 1, 0.05f) << i;
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
  Ease parsed;
  EXPECT_TRUE(EaseFromName("OutElastic", parsed));
  EXPECT_EQ(parsed, Ease::OutElastic);
}

TEST(CurveTest, HermiteThroughItsKeys) {
  Curve c = Curve::Linear(0, 0, 2, 4);
  EXPECT_FLOAT_EQ(c.Evaluate(1), 2);
  // Before the first key and after the last, the curve holds the end value and does not extend the
  // line.
  EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(3), 4);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
  Random::Seed(7);
  float a = Random::Value();
  int b = Random::Range(0, 5);
  Random::Seed(7);
  EXPECT_EQ(a, Random::Value());
  EXPECT_EQ(b, Random::Range(0, 5));
  for (int i = 0; i < 1000; ++i) {
    int n = Random::Range(2, 4);
    // The int range leaves out its upper end, so only 2 and 3 can come, while an empty range such
    // as 3 to 3 gives its start.
    EXPECT_TRUE(n == 2 || n == 3);
    float f = Random::Range(-1.0f, 1.0f);
    EXPECT_TRUE(f >= -1 && f <= 1);
  }
  EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
}  // namespace kw

namespace kw {
namespace {

class Stepper : public Component {
 public:
  int steps = 0;
  float seen = 0;
  void FixedUpdate() override {
    ++steps;
    // Kept to show that deltaTime reads as the fixed step inside FixedUpdate, whatever the frame's
    // length.
    seen = Time::deltaTime;
  }
};

class StepTest : public test::EngineTest {};

TEST_F(StepTest, PhysicsStepsEveryFiftiethOfGameTimeAndLongFramesAreClamped) {
  Stepper& s = S().Create("S").Add<Stepper>();
  Frames(1);  // starts it
  s.steps = 0;
  Run(1);
  EXPECT_NEAR(s.steps, 50, 1);
  EXPECT_FLOAT_EQ(s.seen, Time::fixedDeltaTime);
  s.steps = 0;
  engine->Frame(5.0f);  // a stall: clamped, never caught up
  // Five seconds at 50 steps a second would be 250; the clamp on the frame's length keeps it to a
  // handful.
  EXPECT_LE(s.steps, 6);
  s.steps = 0;
  Time::scale = 0;
  Run(1);
  EXPECT_EQ(s.steps, 0);
}

}  // namespace
}  // namespace kw

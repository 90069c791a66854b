// A quick click or tap, pressed and lifted between two frames, reaches the game as a press in one
// frame and a release in the next; everything else arrives in the frame it came in, in order.
#include <gtest/gtest.h>

#include "platform/InputBatch.h"

namespace kw {
namespace {

// Feeds hand-made events to an InputBatch and compares what each TakeFrame hands back with the
// frames expected. Kinds reduces the output to its event kinds, so the checks cover grouping and
// order, not button or finger numbers. Those numbers still matter on the way in, since a release
// is matched to the press of its own button or finger.
RawInputEvent Event(RawInputKind kind, int button = 0, int64_t finger = 0) {
  RawInputEvent e;
  e.kind = kind;
  e.button = button;
  e.finger = finger;
  return e;
}

std::vector<RawInputKind> Kinds(const std::vector<RawInputEvent>& events) {
  std::vector<RawInputKind> kinds;
  for (const RawInputEvent& e : events) kinds.push_back(e.kind);
  return kinds;
}

using K = RawInputKind;

TEST(InputBatchTest, AReleaseWaitsForTheFrameAfterItsPress) {
  struct Case {
    const char* what;
    std::vector<RawInputEvent> events;
    std::vector<std::vector<K>> frames;
  };
  // In the second case finger 7's release waits, finger 8's press shares that second frame, and
  // its cancel needs a third. In the last, button 1's press does not hold back button 0.
  const std::vector<Case> cases = {
      {"a quick click",
       {Event(K::MouseMove), Event(K::MouseDown), Event(K::MouseUp), Event(K::KeyDown)},
       {{K::MouseMove, K::MouseDown}, {K::MouseUp, K::KeyDown}}},
      {"a quick tap and a finger cancelled",
       {Event(K::TouchDown, 0, 7), Event(K::TouchUp, 0, 7), Event(K::TouchDown, 0, 8),
        Event(K::TouchCancel, 0, 8)},
       {{K::TouchDown}, {K::TouchUp, K::TouchDown}, {K::TouchCancel}}},
      {"releases of what was pressed before, and another button",
       {Event(K::MouseUp, 0), Event(K::TouchUp, 0, 3), Event(K::MouseDown, 1),
        Event(K::MouseUp, 0)},
       {{K::MouseUp, K::TouchUp, K::MouseDown, K::MouseUp}}},
  };
  for (const Case& c : cases) {
    InputBatch batch;
    batch.Add(c.events);
    for (const std::vector<K>& expected : c.frames) {
      EXPECT_EQ(Kinds(batch.TakeFrame()), expected) << c.what;
    }
    EXPECT_TRUE(batch.Empty()) << c.what;
  }
}

TEST(InputBatchTest, HeldEventsComeBeforeTheNextPumpsAndNothingIsLost) {
  InputBatch batch;
  // The first frame leaves a release and a press held, so the release added next must wait behind
  // that press.
  batch.Add({Event(K::MouseDown), Event(K::MouseUp), Event(K::MouseDown)});
  EXPECT_EQ(Kinds(batch.TakeFrame()), (std::vector<K>{K::MouseDown}));
  batch.Add({Event(K::MouseUp), Event(K::Text)});
  EXPECT_EQ(Kinds(batch.TakeFrame()), (std::vector<K>{K::MouseUp, K::MouseDown}));
  EXPECT_EQ(Kinds(batch.TakeFrame()), (std::vector<K>{K::MouseUp, K::Text}));
  EXPECT_TRUE(batch.TakeFrame().empty());
}

}  // namespace
}  // namespace kw

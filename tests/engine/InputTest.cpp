// Input: the left mouse button is also the first touch, and a finger never counts twice.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace kw {
namespace {

// Feeds raw mouse, finger and key events into the static Input state and checks what a game would
// then query. Events and queries share a frame, and BeginFrame clears the down and up edges and
// the typed text while held buttons and keys carry on. SetUp resets Input because its state would
// otherwise leak from one test into the next.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
};

TEST_F(InputTest, MouseLeftButtonIsAlsoATouch) {
  Input::MouseMove({10, 20});
  Input::MouseButtonChanged(0, true);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::BeginFrame();
  Input::MouseMove({15, 20});
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The pointer went from x 10 to x 15 since the last BeginFrame, hence 5.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 0));
  Input::BeginFrame();
  Input::MouseButtonChanged(0, false);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch can still be queried in the frame of its release and is dropped by the next
  // BeginFrame.
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AFingerIsOneTouchAndDrivesTheLeftButton) {
  Input::FingerDown(0, {100, 100});
  Input::MouseButtonChanged(0, true);  // the system's copy of the finger as a mouse
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), Vec2(100, 100));
  Input::FingerDown(1, {300, 300});
  EXPECT_EQ(Input::TouchCount(), 2);
  Input::BeginFrame();
  Input::FingerUp(0, {110, 100});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Input::BeginFrame();
  // Finger 1 is still down, yet the left button is up: it does not pass to the finger that
  // remains.
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysAndText) {
  Input::KeyChanged(Key::Escape, true);
  Input::Text("Rex");
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_EQ(Input::InputString(), "Rex");
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_EQ(Input::InputString(), "");
  EXPECT_EQ(KeyFromName("Return"), Key::Return);
  EXPECT_EQ(KeyFromName("Nope"), Key::Unknown);
}

}  // namespace
}  // namespace kw

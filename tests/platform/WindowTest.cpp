// The window's events: pixels from the bottom left, fingers apart from the mouse, pause and resume.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Window.h"

namespace kw {
namespace {

TEST(ParseWindowSize, AcceptsTwoPositiveNumbersOnly) {
  int w = 0, h = 0;
  EXPECT_TRUE(ParseWindowSize("1920x1080", w, h));
  EXPECT_EQ(w, 1920);
  EXPECT_EQ(h, 1080);
  for (const char* bad :
       {"", "1920", "x1080", "1920x", "0x10", "-5x10", "10x10x10", "12ax4", "99999x2"}) {
    EXPECT_FALSE(ParseWindowSize(bad, w, h)) << bad;
  }
}

class WindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowSetup o;
    o.width = 320;
    o.height = 200;
    o.hidden = true;
    try {
      window_ = std::make_unique<Window>(o);
    } catch (const PlatformError& e) {
      GTEST_SKIP() << e.what();
    }
    window_->PumpEvents();  // whatever opening the window queued
  }

  static void Push(SDL_Event e) { SDL_PushEvent(&e); }

  std::unique_ptr<Window> window_;
};

TEST_F(WindowEvents, PointsCountFromTheBottomLeftAndFingersAreNotMice) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 30;
  Push(e);
  e.button.which = SDL_TOUCH_MOUSEID;  // the same press, made up by the system from a finger
  Push(e);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 7;
  f.tfinger.x = 0.25f;
  f.tfinger.y = 0.25f;
  Push(f);
  RawInputFrame frame = window_->PumpEvents();
  ASSERT_EQ(frame.events.size(), 2u);
  EXPECT_EQ(frame.events[0].kind, RawInputKind::MouseDown);
  EXPECT_EQ(frame.events[0].position, Vec2(10.0f, 200.0f - 30.0f));
  EXPECT_EQ(frame.events[1].kind, RawInputKind::TouchDown);
  EXPECT_EQ(frame.events[1].finger, 7);
  EXPECT_EQ(frame.events[1].position, Vec2(80.0f, 150.0f));
  EXPECT_EQ(frame.width, 320);
}

TEST_F(WindowEvents, MinimisingSuspendsAndRestoringResumes) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  Push(e);
  RawInputFrame first = window_->PumpEvents();
  EXPECT_TRUE(first.suspended);
  // The next pump sleeps until the window is back; have it come back.
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  Push(e);
  RawInputFrame second = window_->PumpEvents();
  EXPECT_TRUE(second.resumed);
  EXPECT_FALSE(second.suspended);
}

}  // namespace
}  // namespace kw

// The main-thread queue, the log's switch and app facts.
#include <gtest/gtest.h>

#include <thread>

#include "EngineFixture.h"
#include "engine/core/App.h"
#include "engine/core/MainThread.h"

namespace kw {
namespace {

// Checks the engine's static services: work queued from another thread, the error count, the log
// switch and app facts. They live outside the scene, so a new engine has to put them back to their
// starting values. The last test changes several of them, replaces the engine and expects no trace
// of the first run.
class ServicesTest : public test::EngineTest {};

TEST_F(ServicesTest, QueuedWorkRunsOnTheMainThreadInALaterFrame) {
  std::thread::id ran;
  int count = 0;
  std::thread worker([&] {
    MainThread::Enqueue([&] {
      ran = std::this_thread::get_id();
      ++count;
    });
    MainThread::Enqueue([] { throw std::runtime_error("bad reward"); });
  });
  // Joining first rules out a race on count and shows that queuing alone runs nothing; the work
  // waits for a frame.
  worker.join();
  EXPECT_EQ(count, 0);
  Frames(1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(ran, std::this_thread::get_id());
  EXPECT_EQ(ErrorCount(), 1);  // contained, reported, the rest ran
}

TEST_F(ServicesTest, SwitchingTheLogOffNeverSilencesErrors) {
  SetLogEnabled(false);
  Log("not shown");
  ReportError("here", "still counted");
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_FALSE(LogEnabled());
}

TEST_F(ServicesTest, AppFacts) {
  EXPECT_EQ(App::Version(), "1.0.0");
  EXPECT_GT(App::SystemMemoryMB(), 0);
  EXPECT_EQ(App::ScreenSize(), Vec2(1280, 720));
  App::SetTargetFrameRate(60);
  EXPECT_EQ(App::TargetFrameRate(), 60);
}

TEST_F(ServicesTest, TwoRunsNeverSeeEachOther) {
  Time::scale = 0;
  SetLogEnabled(false);
  S().Create("Left over");
  engine.reset();
  StartEngine();
  EXPECT_EQ(Time::scale, 1);
  EXPECT_TRUE(LogEnabled());
  EXPECT_EQ(S().ObjectCount(), 0);
  EXPECT_EQ(Time::frameCount, 0);
}

}  // namespace
}  // namespace kw

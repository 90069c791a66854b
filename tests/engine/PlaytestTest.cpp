// The playtest tool's commands against a small scene: reading, waiting, touching, arranging,
// restarting, and the answers it gives when something is wrong.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "playtest/Session.h"

namespace kw {
namespace {

// Counts presses and keeps a timer running.
class Pad : public Component {
 public:
  // Rises once for each frame in which the button went down, so holding or dragging adds nothing.
  int presses = 0;
  // Sums scaled time, so it stands still while Time.scale is 0 and starts from 0 again with a
  // fresh scene.
  float elapsed = 0;
  int fed = 0;
  static void Describe(Type<Pad>& type) {
    type.Field("presses", &Pad::presses)
        .Field("elapsed", &Pad::elapsed)
        .Field("fed", &Pad::fed)
        .Method("Feed", &Pad::Feed);
  }
  void Feed(int amount) { fed += amount; }
  void Update() override {
    elapsed += Time::deltaTime;
    if (Input::GetMouseButtonDown(0)) ++presses;
  }
};

// Starts a whole session on a scene of one object and drives it by command lines, as the tool's
// user would. A command answers with a Reply holding ok, a value or an error text.
class PlaytestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene file must be written before Start, since Pad can be read as soon as Start returns.
    content.Write("scenes/game.yaml", "- name: Pad\n  Pad: {}\n");
    playtest::SessionOptions o;
    o.dataFolder = data.Path();
    o.content = content.Path();
    o.extraTypes = [](TypeRegistry& r) { r.Add<Pad>("Pad"); };
    session = std::make_unique<playtest::Session>(o);
    session->Start();
  }
  playtest::Reply Run(const std::string& line) { return session->Run(line); }

  test::TempFolder data;
  test::TempFolder content;
  // Declared after the folders and so destroyed before them; the running game never outlives its
  // files.
  std::unique_ptr<playtest::Session> session;
};

TEST_F(PlaytestTest, CommandsReadWaitTouchAndArrange) {
  EXPECT_EQ(Run("get Pad.elapsed").value, 0);  // no frame has run yet
  EXPECT_TRUE(Run("wait 1").ok);
  // The second is made up of whole frames, so the sum may miss 1.0 by a little.
  EXPECT_NEAR(Run("get Pad.elapsed").value.get<double>(), 1.0, 0.02);
  EXPECT_TRUE(Run("tap 100 200").ok);
  EXPECT_TRUE(Run("expect Pad.presses == 1").ok);
  // The press lasts until release, and move drags it without a new down. With the tap before it,
  // Pad has seen at least two presses.
  EXPECT_TRUE(Run("press 10 10").ok);
  EXPECT_TRUE(Run("move 50 50 0.5").ok);
  EXPECT_TRUE(Run("release").ok);
  EXPECT_TRUE(Run("expect Pad.presses >= 2   # a comment").ok);
  EXPECT_TRUE(Run("set Time.scale 0").ok);
  // At scale 0 a wait still succeeds but adds nothing to elapsed, so the value must be equal
  // afterwards, not merely near.
  playtest::Json before = Run("get Pad.elapsed").value;
  EXPECT_TRUE(Run("wait 1").ok);
  EXPECT_EQ(Run("get Pad.elapsed").value, before);
  EXPECT_TRUE(Run("set Time.scale 1").ok);
  // The condition is Pad.elapsed > 2 and the last number is the limit in seconds, after which the
  // command would fail.
  EXPECT_TRUE(Run("until Pad.elapsed > 2 5").ok);
  EXPECT_TRUE(Run("call Pad.Feed 4").ok);
  EXPECT_EQ(Run("get Pad.fed").value, 4);
  EXPECT_TRUE(Run("expect Pad.position[1] == 0").ok);  // a position's parts read by index
  EXPECT_TRUE(Run("set Pad.presses 9").ok);
  EXPECT_EQ(Run("get Pad.presses").value, 9);
  EXPECT_TRUE(Run("key Escape").ok);
  EXPECT_TRUE(Run("type Rex").ok);
  playtest::Reply stats = Run("stats");
  EXPECT_EQ(stats.value["objects"], 1);
  EXPECT_EQ(stats.value["sceneLoads"], 1);
  EXPECT_EQ(stats.value["errors"], 0);
}

TEST_F(PlaytestTest, PreferencesOutliveARestartButNotTheGame) {
  // A preference that was never set reads as null, which keeps it apart from one set to 0.
  EXPECT_EQ(Run("pref Tutorial_Step").value, nullptr);
  EXPECT_TRUE(Run("pref Tutorial_Step 3").ok);
  // Preferences reach their file at the end of a frame, so the wait gives them one before the
  // restart.
  EXPECT_TRUE(Run("wait 1").ok);
  EXPECT_TRUE(Run("restart").ok);
  EXPECT_EQ(Run("pref Tutorial_Step").value, 3);
  EXPECT_EQ(Run("get Pad.elapsed").value, 0);  // a fresh game
}

TEST_F(PlaytestTest, SizeStartsTheGameAgainOnAnotherScreen) {
  EXPECT_TRUE(Run("pref Tutorial_Step 3").ok);
  EXPECT_TRUE(Run("wait 1").ok);
  EXPECT_TRUE(Run("size 2048x1536").ok);
  EXPECT_EQ(App::ScreenSize(), Vec2(2048, 1536));
  EXPECT_EQ(Run("pref Tutorial_Step").value, 3);
  EXPECT_EQ(Run("get Pad.elapsed").value, 0);
}

TEST_F(PlaytestTest, SuspendedGamesRunNoFrames) {
  EXPECT_TRUE(Run("suspend").ok);
  // While suspended, wait answers ok without running Update, so elapsed stays exactly 0.
  EXPECT_TRUE(Run("wait 1").ok);
  EXPECT_EQ(Run("get Pad.elapsed").value, 0);
  EXPECT_TRUE(Run("resume").ok);
  EXPECT_TRUE(Run("wait 0.5").ok);
  EXPECT_GT(Run("get Pad.elapsed").value.get<double>(), 0.4);
}

TEST_F(PlaytestTest, FailuresSayWhy) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The cases run in turn in one session, so presses must still be 0 and no finger may be down
  // when their lines come up.
  for (Case c : {Case{"expect Pad.presses == 3", "Pad.presses is 0, not == 3"},
                 Case{"until Pad.presses == 1 0.5", "after 0.5s Pad.presses is 0, not == 1"},
                 Case{"get Pda.presses", "no component type 'Pda' (did you mean 'Pad'?)"},
                 Case{"release", "no finger is down"},
                 Case{"tap \"Play\"",
                      "cannot aim at \"Play\": nothing on screen knows it in "
                      "this build"},
                 Case{"texts", "texts is not available in this build"},
                 Case{"size 0x720", "size wants WxH, not '0x720'"},
                 Case{"key Hyper", "no key named 'Hyper'"}, Case{"dance", "no command 'dance'"}}) {
    playtest::Reply r = Run(c.line);
    EXPECT_FALSE(r.ok) << c.line;
    EXPECT_EQ(r.error, c.error) << c.line;
  }
  // A line with nothing but a comment succeeds and does not count as an unknown command.
  EXPECT_TRUE(Run("# only a comment").ok);
}

}  // namespace
}  // namespace kw

// The review request reaching the store and the web-link check of the URL opener.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ControllerLibrary.h"
#include "engine/core/MainThread.h"
#include "engine/services/Services.h"
#include "engine/ui/Label.h"
#include "game/services/CrossPromotionNativeAD.h"
#include "game/services/ReviewManagerHandle.h"

namespace kw {
namespace {

// Stands in for the store: ok_ decides how each request ends, and launched keeps the flow info
// handed back, in order.
class FakeStore : public ReviewService {
 public:
  explicit FakeStore(bool ok) : ok_(ok) {}
  void RequestReviewFlow(std::function<void(bool, std::string)> done) override {
    ++requests;
    // The info is "flow-7" on failure too, so a caller that looked only at the string and not at
    // the flag would launch a flow and be caught. The callback holds this, so the store must still
    // be installed when the frame runs.
    MainThread::Enqueue([this, done] { done(ok_, "flow-7"); });
  }
  void LaunchReviewFlow(const std::string& info) override { launched.push_back(info); }
  int requests = 0;
  std::vector<std::string> launched;

 private:
  bool ok_;
};

class ReviewTest : public test::CoreTest {};

TEST_F(ReviewTest, ARequestLaunchesTheFlowTheStoreGaveAndAFailureLaunchesNothing) {
  for (bool ok : {true, false}) {
    auto store = std::make_unique<FakeStore>(ok);
    // Services takes over ownership below; the raw pointer is good only while this store stays
    // installed, which is until the next round replaces it.
    FakeStore* fake = store.get();
    Services::SetReview(std::move(store));
    ReviewManagerHandle& review = S().Create("Review").Add<ReviewManagerHandle>();
    review.ReviewRequest();
    review.ReviewRequest();  // no limit of its own
    Frames(2);
    // Requests are counted before their outcome is known, so both rounds expect 2, while the
    // launches differ: two for the good store and none for the failing one.
    EXPECT_EQ(fake->requests, 2);
    const std::vector<std::string> expected =
        ok ? std::vector<std::string>{"flow-7", "flow-7"} : std::vector<std::string>{};
    EXPECT_EQ(fake->launched, expected);
    Destroy(review.Object());
    Frames(1);
  }
}

// Notes the link and reports success without opening anything. The vector belongs to the test and
// has to outlive the calls.
class RecordingUrls : public UrlOpener {
 public:
  explicit RecordingUrls(std::vector<std::string>& opened) : opened_(opened) {}
  bool Open(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }

 private:
  std::vector<std::string>& opened_;
};

TEST_F(ReviewTest, TheBannerPromotesOnlyOtherGamesAndHidesWithNone) {
  std::vector<std::string> opened;
  Services::SetUrls(std::make_unique<RecordingUrls>(opened));
  SceneObject& object = S().Create("Banner");
  // Inactive while the games are filled in, because the banner works out its eligible games when
  // Show activates it.
  object.SetActive(false);
  CrossPromotionNativeAD& banner = object.Add<CrossPromotionNativeAD>();
  banner.totalGames = {{"Self", "", "", "https://example.org/self", "org.example.kennelwick"},
                       {"Fetch", "", "", "https://example.org/fetch", "org.example.fetch"},
                       {"Nameless", "", "", "https://example.org/none", ""},
                       {"Bath", "", "", "https://example.org/bath", "org.example.bath"}};
  object.Show();
  // The numbers are positions in totalGames, not in a filtered copy. Entry 0 carries this game's
  // own id and entry 2 has an empty one, which leaves 1 and 3.
  EXPECT_EQ(banner.gameIndex, (std::vector<int>{1, 3}));
  banner.OpenGameLink();  // before the first switch: the first entry, whatever it is
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/self"});

  SceneObject& lonely = S().Create("Lonely");
  lonely.SetActive(false);
  lonely.Add<CrossPromotionNativeAD>().totalGames = {
      {"Self", "", "", "https://example.org/self", "org.example.kennelwick"}};
  lonely.Show();
  Frames(1);
  // With only its own game listed there is nothing to promote, so the banner switches its object
  // off.
  EXPECT_FALSE(lonely.ActiveSelf());
}

// The banner switches once its animator's state for the game on show is nearly done, and the
// new state writes the game's name: with three eligible games it shows the second, the third,
// the first and the second again, one game per cycle of the states (here two seconds each).
TEST_F(ReviewTest, TheBannerShowsEachGameForOneCycleOfItsAnimator) {
  // The number in each state's name is a position in totalGames, and GameIndex selects the state
  // from wherever the animator is. A transition duration of 0 makes the switch immediate, and
  // ShowName fires just after the state begins. Game1 belongs to this game's own entry, so it is
  // never entered.
  ControllerLibrary::Put(ParseAnimatorController(R"(
parameters: {GameIndex: int}
default: Game0
states:
  Game0: {speed: 0.5, loop: false, events: [{time: 0.01, method: ShowName}]}
  Game1: {speed: 0.5, loop: false, events: [{time: 0.01, method: ShowName}]}
  Game2: {speed: 0.5, loop: false, events: [{time: 0.01, method: ShowName}]}
  Game3: {speed: 0.5, loop: false, events: [{time: 0.01, method: ShowName}]}
transitions:
  - {from: any, to: Game0, when: GameIndex == 0, duration: 0}
  - {from: any, to: Game1, when: GameIndex == 1, duration: 0}
  - {from: any, to: Game2, when: GameIndex == 2, duration: 0}
  - {from: any, to: Game3, when: GameIndex == 3, duration: 0}
)",
                                                 "test/Banner", "test"));
  SceneObject& object = S().Create("Banner");
  // Kept inactive until the animator, the label and the games are in place, so the banner doesn't
  // start half wired.
  object.SetActive(false);
  SceneObject& name = S().Create("Name", &object);
  Label& label = name.Add<Label>();
  Animator& animator = object.Add<Animator>();
  animator.controller = ControllerLibrary::Get("test/Banner");
  CrossPromotionNativeAD& banner = object.Add<CrossPromotionNativeAD>();
  banner.animator = animator;
  banner.gameLabel = label;
  banner.totalGames = {{"Fetch", "", "", "https://example.org/fetch", "org.example.fetch"},
                       {"Self", "", "", "https://example.org/self", "org.example.kennelwick"},
                       {"Bath", "", "", "https://example.org/bath", "org.example.bath"},
                       {"Park", "", "", "https://example.org/park", "org.example.park"}};
  object.Show();
  // The first entry is taken before any frame has run, so names[0] is whatever the label held then
  // and isn't checked below.
  std::vector<int> shown{banner.currentGameIndex};
  std::vector<std::string> names{label.text};
  // The frame limit, 30 seconds at 60 frames a second, only ends the loop if the banner gets
  // stuck. Four switches at about two seconds each need far less.
  for (int frame = 0; frame < 60 * 30 && shown.size() < 5; ++frame) {
    Frames(1);
    // The index changes first and the label follows when the new state's event fires. Waiting for
    // both keeps a new index from being stored with the previous game's name.
    if (banner.currentGameIndex != shown.back() && label.text != names.back()) {
      shown.push_back(banner.currentGameIndex);
      names.push_back(label.text);
      EXPECT_EQ(animator.GetInteger("GameIndex"), banner.currentGameIndex);
    }
  }
  // Position 1 is skipped as the game's own entry, and after 3 the round starts over at 0. So
  // names[1] belongs to position 2, Bath, and names[3] to position 0, Fetch.
  EXPECT_EQ(shown, (std::vector<int>{0, 2, 3, 0, 2}));
  EXPECT_EQ(names[1], "Bath");
  EXPECT_EQ(names[3], "Fetch");
}

TEST(WebLinkTest, OnlyHttpAndHttpsLinksAreTaken) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.org/games/fetch", true},
      {"http://example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--new-window", false},
      {"HTTPS://example.org", false},
  };
  // The link is streamed into the message because the loop would otherwise not show which case
  // failed.
  for (const auto& [url, ok] : cases) EXPECT_EQ(IsWebLink(url), ok) << url;
}

}  // namespace
}  // namespace kw

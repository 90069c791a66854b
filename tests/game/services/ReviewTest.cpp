// The review request reaching the store and the web-link check of the URL opener.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/core/MainThread.h"
#include "engine/services/Services.h"
#include "game/services/CrossPromotionNativeAD.h"
#include "game/services/ReviewManagerHandle.h"

namespace kw {
namespace {

class FakeStore : public ReviewService {
 public:
  explicit FakeStore(bool ok) : ok_(ok) {}
  void RequestReviewFlow(std::function<void(bool, std::string)> done) override {
    ++requests;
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
    FakeStore* fake = store.get();
    Services::SetReview(std::move(store));
    ReviewManagerHandle& review = S().Create("Review").Add<ReviewManagerHandle>();
    review.ReviewRequest();
    review.ReviewRequest();  // no limit of its own
    Frames(2);
    EXPECT_EQ(fake->requests, 2);
    const std::vector<std::string> expected =
        ok ? std::vector<std::string>{"flow-7", "flow-7"} : std::vector<std::string>{};
    EXPECT_EQ(fake->launched, expected);
    Destroy(review.Object());
    Frames(1);
  }
}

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
  object.SetActive(false);
  CrossPromotionNativeAD& banner = object.Add<CrossPromotionNativeAD>();
  banner.totalGames = {{"Self", "", "", "https://example.org/self", "org.example.kennelwick"},
                       {"Fetch", "", "", "https://example.org/fetch", "org.example.fetch"},
                       {"Nameless", "", "", "https://example.org/none", ""},
                       {"Bath", "", "", "https://example.org/bath", "org.example.bath"}};
  object.Show();
  EXPECT_EQ(banner.gameIndex, (std::vector<int>{1, 3}));
  banner.OpenGameLink();  // before the first switch: the first entry, whatever it is
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/self"});

  SceneObject& lonely = S().Create("Lonely");
  lonely.SetActive(false);
  lonely.Add<CrossPromotionNativeAD>().totalGames = {
      {"Self", "", "", "https://example.org/self", "org.example.kennelwick"}};
  lonely.Show();
  Frames(1);
  EXPECT_FALSE(lonely.ActiveSelf());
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
  for (const auto& [url, ok] : cases) EXPECT_EQ(IsWebLink(url), ok) << url;
}

}  // namespace
}  // namespace kw

// Events reaching the analytics file, the manager's start-up, and the country tier lookup.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "../core/CoreFixture.h"
#include "engine/core/MainThread.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/Services.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Locating.h"

namespace kw {
namespace {

// Reads the file as one JSON object per line and returns the event names in file order. A file
// that can't be opened gives an empty list, because the first getline already fails; a line that
// isn't valid JSON throws and so fails the calling test.
std::vector<std::string> EventsInFile(const std::filesystem::path& path) {
  std::vector<std::string> events;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    events.push_back(nlohmann::json::parse(line)["event"].get<std::string>());
  return events;
}

// Records what the game sends; its dependency check answers in the next frame.
class RecordingAnalytics : public AnalyticsService {
 public:
  // The names go into the test's own vector by reference, so it has to live as long as events can
  // still be logged. With checks left null the dependency checks are answered but not counted.
  explicit RecordingAnalytics(std::vector<std::string>& events, int* checks = nullptr)
      : events_(events), checks_(checks) {}
  void CheckDependencies(std::function<void(bool, std::string)> done) override {
    if (checks_) ++*checks_;
    MainThread::Enqueue([done] { done(true, "Available"); });
  }
  void LogEvent(const std::string& name, const EventParameters&) override {
    events_.push_back(name);
  }

 private:
  std::vector<std::string>& events_;
  int* checks_;
};

// Answers each request from a script, in the next frame.
class ScriptedHttp : public HttpClient {
 public:
  // The answers are used up from the front, one per Get, while urls_ notes each request, including
  // those made after the script has run out.
  ScriptedHttp(std::vector<HttpResult> answers, std::vector<std::string>& urls)
      : answers_(std::move(answers)), urls_(urls) {}
  void Get(const std::string& url, std::function<void(HttpResult)> done) override {
    urls_.push_back(url);
    // Copied, not referenced: the erase below would leave a reference to the front element
    // dangling, and the queued callback needs its own answer a frame later. An empty script yields
    // a default HttpResult.
    HttpResult answer = answers_.empty() ? HttpResult{} : answers_.front();
    if (!answers_.empty()) answers_.erase(answers_.begin());
    MainThread::Enqueue([done, answer] { done(answer); });
  }

 private:
  std::vector<HttpResult> answers_;
  std::vector<std::string>& urls_;
};

HttpResult Answer(const std::string& body) { return HttpResult{true, 200, body, ""}; }
HttpResult Refused() { return HttpResult{false, 0, "", "Connection refused"}; }

class AnalyticsTest : public test::CoreTest {
 protected:
  // Both components sit on one object, the lookup first. The pointer kept in locating lets a test
  // set the host before any frame has run.
  AnalyticsManager& MakeManager() {
    SceneObject& object = S().Create("Analytics");
    locating = &object.Add<Locating>();
    return object.Add<AnalyticsManager>();
  }
  Locating* locating = nullptr;
};

TEST_F(AnalyticsTest, HubEventsReachTheFileOnceAnalyticsAreUp) {
  MakeHub();
  AnalyticsManager& analytics = MakeManager();
  Frames(2);
  // Too early: dropped, but it starts the service.
  game->SendEvent("T_Early");
  Frames(3);
  EXPECT_TRUE(analytics.isAnalyticsInitialized);
  EXPECT_FALSE(analytics.isAnalyticsInitializing);
  game->SendEvent("T_DogCollection_Opened");
  Frames(2);
  // The exact list shows that T_Early was dropped for good and not held back until the service was
  // up.
  EXPECT_EQ(EventsInFile(data.Path() / "analytics.jsonl"),
            std::vector<std::string>{"T_DogCollection_Opened"});
}

TEST_F(AnalyticsTest, AFailedStartIsTriedAgainByTheNextEvent) {
  // The false argument stands for a service that can't start. It is installed before the manager
  // exists, so no start runs against another service.
  Services::SetAnalytics(std::make_unique<FileAnalytics>(FileAnalytics::kDefaultMaxBytes, false));
  AnalyticsManager& analytics = MakeManager();
  Frames(1);
  analytics.ReportEvent("A");
  Frames(2);
  EXPECT_FALSE(analytics.isAnalyticsInitialized);
  // Both flags have to be down again after the failure. If the initializing flag stayed up, B
  // would look like an event during a running start and nothing would be tried.
  EXPECT_FALSE(analytics.isAnalyticsInitializing);
  analytics.ReportEvent("B");
  // Checked without running a frame, while the second attempt is still under way.
  EXPECT_TRUE(analytics.isAnalyticsInitializing);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(AnalyticsTest, TheFileStaysBoundedAndKeepsTheNewestEvents) {
  FileAnalytics file(1000);
  // A line takes at least some 50 bytes, so 200 events come to about 10,000 bytes against a limit
  // of 1000, and the file has to be rolled over several times. The quotes in the value test the
  // escaping.
  for (int i = 0; i < 200; ++i) file.LogEvent("Event" + std::to_string(i), {{"dog", "Rex \"1\""}});
  const auto size = std::filesystem::file_size(FileAnalytics::FilePath());
  // This overload of file_size throws when the file is missing, so the line also proves that a
  // rolled-over file exists.
  const auto old = std::filesystem::file_size(FileAnalytics::OldFilePath());
  // The 100 bytes above the limit leave room for the line that crosses it.
  EXPECT_LT(size, 1100u);
  EXPECT_LT(old, 1100u);
  EXPECT_EQ(EventsInFile(FileAnalytics::FilePath()).back(), "Event199");
  std::ifstream in(FileAnalytics::FilePath());
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(nlohmann::json::parse(line)["parameters"]["dog"], "Rex \"1\"");
}

TEST_F(AnalyticsTest, ASecondManagerRemovesItsOwnObject) {
  AnalyticsManager& first = MakeManager();
  SceneObject& second = S().Create("Analytics2");
  second.Add<AnalyticsManager>();
  // The duplicate's object is looked up only after a frame, which gives its removal time to take
  // effect.
  Frames(1);
  EXPECT_EQ(AnalyticsManager::Instance(), &first);
  EXPECT_FALSE(S().Find("Analytics2"));
}

TEST_F(AnalyticsTest, TheStartCheckFollowsAnEarlyOneAndEachSuccessLooksTheCountryUp) {
  std::vector<std::string> events, urls;
  int checks = 0;
  Services::SetAnalytics(std::make_unique<RecordingAnalytics>(events, &checks));
  Services::SetHttp(
      std::make_unique<ScriptedHttp>(std::vector<HttpResult>{Answer(R"({"country":"Sri Lanka"})"),
                                                             Answer(R"({"country":"Sri Lanka"})")},
                                     urls));
  Prefs::SetInt("FirstTimeCountryGet", 1);  // not a first launch: only the start-ups look it up
  AnalyticsManager& analytics = MakeManager();
  locating->host = "http://127.0.0.1:9";
  Run(1.0f);
  analytics.ReportEvent("Early");
  Run(4.0f);
  // One check comes from the early event, the other from the manager's own start. Each success
  // makes one request, and each answer logs two events, which gives the 2 requests and 4 events
  // below.
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[0], "http://127.0.0.1:9/json/?fields=country");
  EXPECT_EQ(events,
            (std::vector<std::string>{"B_C_T3", "B_C_T3_SriLanka", "B_C_T3", "B_C_T3_SriLanka"}));
}

struct LookupCase {
  std::string body;
  std::vector<std::string> events;
};

TEST_F(AnalyticsTest, AnswersAreSortedIntoTiers) {
  // Names are matched exactly: "United States" is tier 1, while "united states" falls to tier 4
  // like the unknown "Atlantis". Spaces are taken out for the second event's name. The last four
  // bodies hold no usable country and must log nothing, whether the key is empty or missing, the
  // JSON is an array or the text isn't JSON.
  const std::vector<LookupCase> cases = {
      {R"({"country":"United States"})", {"B_C_T1", "B_C_T1_UnitedStates"}},
      {R"({"country":"Bosnia and Herzegovina"})", {"B_C_T2", "B_C_T2_BosniaandHerzegovina"}},
      {R"({"country":"Atlantis"})", {"B_C_T4", "B_C_T4_Atlantis"}},
      {R"({"country":"united states"})", {"B_C_T4", "B_C_T4_unitedstates"}},
      {R"({"country":""})", {}},
      {R"({"status":"fail"})", {}},
      {R"(["France"])", {}},
      {"<html>busy</html>", {}},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.body);
    // Makes each case a first launch again; a FirstTimeCountryGet of 1 left by the case before
    // would keep the lookup from asking.
    Prefs::DeleteAll();
    std::vector<std::string> events, urls;
    Services::SetAnalytics(std::make_unique<RecordingAnalytics>(events));
    Services::SetHttp(std::make_unique<ScriptedHttp>(std::vector{Answer(c.body)}, urls));
    Locating& lookup = S().Create("Lookup").Add<Locating>();
    lookup.host = "http://127.0.0.1:9";
    Run(1.5f);
    EXPECT_EQ(events, c.events);
    // The flag is set only along with a usable country, so a bad answer leaves it at 0.
    EXPECT_EQ(Prefs::GetInt("FirstTimeCountryGet"), c.events.empty() ? 0 : 1);
    // The lookup goes before this round's events and urls do, since the fakes write to them by
    // reference.
    Destroy(lookup.Object());
    Frames(1);
  }
}

TEST_F(AnalyticsTest, NoHostMeansNoRequest) {
  std::vector<std::string> urls;
  Services::SetHttp(std::make_unique<ScriptedHttp>(std::vector<HttpResult>{}, urls));
  S().Create("Lookup").Add<Locating>();
  Run(3.0f);
  EXPECT_TRUE(urls.empty());
}

TEST_F(AnalyticsTest, ConnectionFailuresAreRetriedTwiceARun) {
  // The retry counter is static and outlives the component, so it is cleared here and again at the
  // end to keep the tests independent of their order.
  Locating::count = 0;
  std::vector<std::string> events, urls;
  Services::SetAnalytics(std::make_unique<RecordingAnalytics>(events));
  Services::SetHttp(std::make_unique<ScriptedHttp>(
      std::vector{Refused(), Refused(), Refused(), Answer(R"({"country":"France"})")}, urls));
  Locating& lookup = S().Create("Lookup").Add<Locating>();
  lookup.host = "http://127.0.0.1:9";
  Run(10.0f);
  // One first request and two retries make 3. The fourth answer, France, would log events if it
  // were reached, so the empty event list confirms the stop.
  EXPECT_EQ(urls.size(), 3u);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Locating::count, 2);
  EXPECT_EQ(ErrorCount(), 0);
  Locating::count = 0;
}

}  // namespace
}  // namespace kw

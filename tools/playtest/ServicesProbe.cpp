// The playtest tool's view of the outside services: the names of the analytics events received
// since the last start (they still go to the analytics file as well).
#include <memory>

#include "Probe.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/Services.h"

namespace kw::playtest {
namespace {

class RecordingAnalytics : public AnalyticsService {
 public:
  explicit RecordingAnalytics(std::shared_ptr<std::vector<std::string>> names)
      : names_(std::move(names)) {}
  void CheckDependencies(std::function<void(bool, std::string)> done) override {
    file_.CheckDependencies(std::move(done));
  }
  void LogEvent(const std::string& name, const EventParameters& parameters) override {
    names_->push_back(name);
    file_.LogEvent(name, parameters);
  }

 private:
  std::shared_ptr<std::vector<std::string>> names_;
  FileAnalytics file_;
};

class ServicesProbe : public Probe {
 public:
  void Started(Engine&) override {
    names_ = std::make_shared<std::vector<std::string>>();
    Services::SetAnalytics(std::make_unique<RecordingAnalytics>(names_));
  }
  bool Events(Json& out) override {
    out = Json::array();
    if (names_)
      for (const std::string& name : *names_) out.push_back(name);
    return true;
  }

 private:
  std::shared_ptr<std::vector<std::string>> names_;
};

ProbeRegistration services([] { return std::make_unique<ServicesProbe>(); });

}  // namespace
}  // namespace kw::playtest

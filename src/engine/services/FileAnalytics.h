// Analytics that never leave the machine: each event is one JSON line in analytics.jsonl in the
// data folder.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/services/Services.h"

namespace kw {

class FileAnalytics : public AnalyticsService {
 public:
  // Once the file passes `maxBytes` it becomes analytics.old.jsonl (replacing the one before), so
  // the two together never hold much more than twice that.
  static constexpr std::uintmax_t kDefaultMaxBytes = 512 * 1024;
  explicit FileAnalytics(std::uintmax_t maxBytes = kDefaultMaxBytes, bool available = true)
      : maxBytes_(maxBytes), available_(available) {}

  void CheckDependencies(std::function<void(bool, std::string)> done) override;
  void LogEvent(const std::string& name, const EventParameters& parameters = {}) override;

  static std::filesystem::path FilePath();
  static std::filesystem::path OldFilePath();

 private:
  std::uintmax_t maxBytes_;
  bool available_;
};

}  // namespace kw

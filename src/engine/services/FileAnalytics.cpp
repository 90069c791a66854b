// Appends analytics events to a bounded JSON-lines file in the data folder.
#include "engine/services/FileAnalytics.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/storage/DataFolder.h"

namespace kw {

std::filesystem::path FileAnalytics::FilePath() { return DataFolder::Get() / "analytics.jsonl"; }
std::filesystem::path FileAnalytics::OldFilePath() {
  return DataFolder::Get() / "analytics.old.jsonl";
}

// The answer comes in a later frame, as a real service's would.
void FileAnalytics::CheckDependencies(std::function<void(bool, std::string)> done) {
  const bool available = available_;
  MainThread::Enqueue([done = std::move(done), available] {
    done(available, available ? "Available" : "UnavailableOther");
  });
}

void FileAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  nlohmann::json line;
  line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  line["event"] = name;
  if (!parameters.empty()) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    line["parameters"] = params;
  }
  const std::filesystem::path path = FilePath();
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size >= maxBytes_) {
    std::filesystem::rename(path, OldFilePath(), ec);
    if (ec) std::filesystem::remove(path, ec);
  }
  std::ofstream out(path, std::ios::app | std::ios::binary);
  // Invalid UTF-8 in a name is replaced rather than thrown on: an event is never worth a crash.
  if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out) ReportWarning("Analytics could not write " + path.string());
}

}  // namespace kw

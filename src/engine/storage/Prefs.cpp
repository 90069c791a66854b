// Preferences held in a map and written whole when changed.
#include "engine/storage/Prefs.h"

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace kw {
namespace {

struct Store {
  std::map<std::string, int, std::less<>> values;
  bool dirty = false;
  bool failing = false;  // the last write failed and was reported
};

Store& S() {
  static Store s;
  return s;
}

// The values of a preference file; false when the file is missing or damaged.
bool ReadStore(const std::filesystem::path& path, std::map<std::string, int, std::less<>>& out) {
  std::string text;
  try {
    if (!ReadWholeFile(path, text)) return false;
  } catch (const std::exception&) {
    return false;
  }
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return false;
  std::map<std::string, int, std::less<>> values;
  for (auto it = json.begin(); it != json.end(); ++it) {
    // Every value is an int: one of another kind, or too large for one, is damage.
    if (!it.value().is_number_integer()) return false;
    if (it.value().is_number_unsigned()
            ? it.value().get<std::uint64_t>() > std::numeric_limits<int>::max()
            : it.value().get<std::int64_t>() < std::numeric_limits<int>::min() ||
                  it.value().get<std::int64_t>() > std::numeric_limits<int>::max())
      return false;
    values[it.key()] = it.value().get<int>();
  }
  out = std::move(values);
  return true;
}

}  // namespace

std::filesystem::path Prefs::FilePath() { return DataFolder::Get() / "prefs.json"; }
std::filesystem::path Prefs::LastGoodPath() { return DataFolder::Get() / "prefs.last-good.json"; }

void Prefs::Load() {
  Store& s = S();
  s.values.clear();
  s.dirty = false;
  s.failing = false;
  std::error_code ec;
  bool exists = std::filesystem::exists(FilePath(), ec);
  if (ReadStore(FilePath(), s.values)) return;
  if (exists) {
    std::filesystem::path aside = FilePath();
    aside += ".damaged";
    std::filesystem::rename(FilePath(), aside, ec);
    ReportWarning("preferences " + FilePath().string() + " are damaged; kept as " +
                  aside.filename().string() + ", using the last good copy");
  }
  // Missing (a write stopped between its two renames) or damaged: the copy before it.
  if (ReadStore(LastGoodPath(), s.values)) s.dirty = true;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
  auto it = S().values.find(key);
  return it == S().values.end() ? defaultValue : it->second;
}

void Prefs::SetInt(std::string_view key, int value) {
  auto [it, inserted] = S().values.try_emplace(std::string(key), value);
  if (!inserted && it->second == value) return;
  it->second = value;
  S().dirty = true;
}

bool Prefs::HasKey(std::string_view key) { return S().values.find(key) != S().values.end(); }

void Prefs::DeleteKey(std::string_view key) {
  auto it = S().values.find(key);
  if (it == S().values.end()) return;
  S().values.erase(it);
  S().dirty = true;
}

void Prefs::DeleteAll() {
  if (S().values.empty()) return;
  S().values.clear();
  S().dirty = true;
}

void Prefs::Save() {
  Store& s = S();
  if (!s.dirty) return;
  nlohmann::json json = nlohmann::json::object();
  for (auto& [k, v] : s.values) json[k] = v;
  std::string error;
  std::filesystem::path lastGood = LastGoodPath();
  if (WriteFileAtomically(FilePath(), json.dump(), error, &lastGood)) {
    s.dirty = false;
    s.failing = false;
  } else if (!s.failing) {
    s.failing = true;  // still dirty: tried again each frame, reported once
    ReportError("preferences", error);
  }
}

}  // namespace kw

// The preference store: integers by key, kept in prefs.json beside saves/. A change is written
// atomically by the end of the frame in which it was made; the file before it is kept as a last
// good copy, which a damaged file falls back to.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kw {

class Prefs {
 public:
  // The stored value, or `defaultValue` when the key is absent.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes now if anything changed (the engine also does so at the end of every frame).
  static void Save();

  // Reads the store of the data folder (a new run of the engine).
  static void Load();
  static std::filesystem::path FilePath();
  static std::filesystem::path LastGoodPath();
};

}  // namespace kw

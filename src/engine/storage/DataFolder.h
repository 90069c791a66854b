// Where the game keeps its files: the data folder, its saves/ subfolder, and files beside it.
#pragma once

#include <filesystem>
#include <string>

namespace kw {

class DataFolder {
 public:
  // $XDG_DATA_HOME/kennelwick, else ~/.local/share/kennelwick.
  static std::filesystem::path Default();
  // Sets the folder for this run and makes it and saves/ if missing.
  static void Set(const std::filesystem::path& folder);
  static const std::filesystem::path& Get();
  // The game's persistent folder for save files.
  static std::filesystem::path Saves();
};

// Writes `text` to `path` so that a crash or a full disk leaves either the old file or the new
// one, never part of one: a temporary file beside it, flushed to disk, renamed over it.
// On failure the old file stays and the reason is in `error`. With `keepOldAs`, the old file
// (if any) is first moved there, so some good copy exists at every moment.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text,
                         std::string& error, const std::filesystem::path* keepOldAs = nullptr);

// While held, nothing is written to the data folder: a run ended as a kill would ends with its
// files as they were, even though the engine still takes its objects down in order.
void HoldWrites(bool held);
bool WritesHeld();

// The whole file, or nothing when it does not exist; throws when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& text);

}  // namespace kw

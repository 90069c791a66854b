// Save files: names that stay inside saves/, atomic writes, and damaged files set aside.
#include "engine/storage/FileHandler.h"

#include <system_error>

#include "engine/storage/DataFolder.h"

namespace kw {

// Reading, writing, setting aside and deleting a single save all get their path here, so the name
// check covers them. ReadJson rejects text that does not parse and the header's Decode rejects
// JSON of the wrong shape; both pass the file to SetAside. While writes are held, setting aside
// and deleting do nothing.
std::filesystem::path FileHandler::PathOf(std::string_view filename) {
  // A save name is one plain file name: it can never reach outside saves/.
  bool bad = filename.empty() || filename == "." || filename == ".." ||
             filename.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
  if (bad) throw std::invalid_argument("not a save name: \"" + std::string(filename) + "\"");
  std::filesystem::path path = DataFolder::Saves() / std::string(filename);
  // Appends rather than replacing an extension, so "a.b" becomes "a.b.json".
  path += ".json";
  return path;
}

std::string FileHandler::GetPat1h(std::string_view filename) {
  return (DataFolder::Saves() / std::string(filename)).string();
}

void FileHandler::Write(std::string_view filename, const std::string& text) {
  std::filesystem::path path = PathOf(filename);
  std::error_code ec;
  // Makes saves/ again if it was removed during the run.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::string error;
  if (!WriteFileAtomically(path, text, error)) ReportError("save file", error);
}

std::optional<Json> FileHandler::ReadJson(std::string_view filename) {
  std::filesystem::path path = PathOf(filename);
  std::string text;
  if (!ReadWholeFile(path, text)) return std::nullopt;
  // The match is exact: "{ }" is parsed and handed on as an empty object.
  if (text.empty() || text == "{}") return std::nullopt;
  // The false turns exceptions off; bad text gives a discarded value instead.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    SetAside(filename, "not valid JSON");
    return std::nullopt;
  }
  return json;
}

void FileHandler::SetAside(std::string_view filename, const std::string& why) {
  if (WritesHeld()) return;
  std::filesystem::path path = PathOf(filename);
  std::filesystem::path aside = path;
  aside += ".damaged";
  std::error_code ec;
  // Replaces an earlier .damaged copy of the same save and frees the name, so the next read finds
  // nothing saved.
  std::filesystem::rename(path, aside, ec);
  ReportWarning("save file " + path.string() + " is damaged (" + why + "); kept as " +
                aside.filename().string() + " and read as nothing saved");
}

void FileHandler::Deletejson(std::string_view filename) {
  if (WritesHeld()) return;
  std::error_code ec;
  // A missing file passes quietly, but a bad name still throws from PathOf.
  std::filesystem::remove(PathOf(filename), ec);
}

void FileHandler::DeleteAllJSON() {
  namespace fs = std::filesystem;
  if (WritesHeld()) return;
  fs::path saves = DataFolder::Saves();
  std::error_code ec;
  // saves/ itself must be a real folder: a link could point anywhere.
  if (fs::is_symlink(fs::symlink_status(saves, ec)) || !fs::is_directory(saves, ec)) return;
  // Collected first and removed afterwards, so the walk never runs over a folder that is changing.
  std::vector<fs::path> doomed;
  for (auto it = fs::recursive_directory_iterator(saves, fs::directory_options::none, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // Looks at the link itself, so a link named .json is skipped and its target stays.
    fs::file_status status = it->symlink_status(ec);
    if (fs::is_symlink(status)) {
      it.disable_recursion_pending();
      continue;
    }
    if (fs::is_regular_file(status) && it->path().extension() == ".json")
      doomed.push_back(it->path());
  }
  for (const fs::path& p : doomed) fs::remove(p, ec);
}

}  // namespace kw

// The data folder and the one careful way files are written.
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kw {
namespace {
// One static path holds the data folder, set by Set or, when still empty, by the first Get. The
// write and read helpers below take full paths and do not consult it. Writing goes to a temporary
// file, flushes it and renames it into place, and a global flag can suspend that for the rest of a
// run.
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

std::filesystem::path DataFolder::Default() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / "kennelwick";
  const char* home = std::getenv("HOME");
  // Empty variables count as unset. HOME=/home/a gives /home/a/.local/share/kennelwick; with no
  // HOME the path is relative to the working directory.
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "kennelwick";
}

void DataFolder::Set(const std::filesystem::path& folder) {
  Folder() = folder;
  std::error_code ec;
  // This makes the data folder too, as a parent of saves. A failure does not throw here.
  std::filesystem::create_directories(folder / "saves", ec);
}

const std::filesystem::path& DataFolder::Get() {
  if (Folder().empty()) Set(Default());
  return Folder();
}

std::filesystem::path DataFolder::Saves() { return Get() / "saves"; }

namespace {
bool gWritesHeld = false;
}
void HoldWrites(bool held) { gWritesHeld = held; }
bool WritesHeld() { return gWritesHeld; }

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text,
                         std::string& error, const std::filesystem::path* keepOldAs) {
  // Returning true keeps callers from reporting an error or trying again.
  if (gWritesHeld) return true;  // the run is being dropped: leave every file as it is
  std::filesystem::path temp = path;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + temp.string() + ": " + std::strerror(errno);
    return false;
  }
  const char* data = text.data();
  std::size_t left = text.size();
  bool ok = true;
  // A write may take fewer bytes than asked: with 10 left and n at 4, data moves on by 4 and 6
  // remain.
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  // The bytes must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (ok && ::fsync(fd) != 0) ok = false;
  // Kept because close and unlink may overwrite errno before the message is built.
  int savedErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    error = "cannot write " + path.string() + ": " + std::strerror(savedErrno);
    ::unlink(temp.c_str());
    return false;
  }
  // Between the two renames nothing exists at path, so a reader that finds it missing must look at
  // the kept copy, as Prefs::Load does.
  if (keepOldAs && ::access(path.c_str(), F_OK) == 0) ::rename(path.c_str(), keepOldAs->c_str());
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path.string() + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new file is already in place, so failing to open the folder does not fail the write.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

// A missing file leaves text as it was.
bool ReadWholeFile(const std::filesystem::path& path, std::string& text) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

}  // namespace kw

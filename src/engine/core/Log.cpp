// The log and error reports, kept per run of the engine.
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace kw {
namespace {

// Writes diagnostics, warnings and errors to standard error and, when one is open, to a log file.
// All functions share one static state. Only Log obeys the enabled switch; ReportError and
// ReportWarning write regardless.
struct LogState {
  bool enabled = true;
  int errors = 0;
  std::function<void(const std::string&)> listener;
  std::ofstream file;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log(std::string_view message) {
  LogState& s = State();
  if (!s.enabled) return;
  std::cerr << message << '\n';
  // Flushed on each line, so what was logged is already handed to the system if the process dies.
  if (s.file.is_open()) s.file << message << '\n' << std::flush;
}

void SetLogEnabled(bool enabled) { State().enabled = enabled; }
bool LogEnabled() { return State().enabled; }

void ReportError(std::string_view where, std::string_view what) {
  LogState& s = State();
  ++s.errors;
  std::string line = "error: " + std::string(where) + ": " + std::string(what);
  std::cerr << line << '\n' << std::flush;
  if (s.file.is_open()) s.file << line << '\n' << std::flush;
  // Called last, so a listener that asks for ErrorCount() finds this error included.
  if (s.listener) s.listener(line);
}

void ReportWarning(std::string_view what) {
  std::cerr << "warning: " << what << '\n' << std::flush;
  LogState& s = State();
  if (s.file.is_open()) s.file << "warning: " << what << '\n' << std::flush;
}

int ErrorCount() { return State().errors; }

void SetErrorListener(std::function<void(const std::string&)> listener) {
  State().listener = std::move(listener);
}

void SetLogFile(const std::string& path) {
  LogState& s = State();
  // A file stream that is already open refuses another open, so the old file is closed first.
  if (s.file.is_open()) s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
}

void ResetLog() {
  LogState& s = State();
  s.enabled = true;
  s.errors = 0;
  s.listener = nullptr;
  // A new run writes to no file until SetLogFile is called again.
  if (s.file.is_open()) s.file.close();
}

}  // namespace kw

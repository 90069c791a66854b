// The engine's diagnostic log, and its reports of errors, which are never silenced.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kw {

// Writes a diagnostic line (to standard error and the log file) unless logging is switched off.
void Log(std::string_view message);

// The global switch of Log(); the game switches it off at start. Error reports ignore it.
void SetLogEnabled(bool enabled);
bool LogEnabled();

// Reports an engine error: something threw inside a hook, listener, delayed call or routine.
// `where` names the object path and the operation. Counted, and never silenced.
void ReportError(std::string_view where, std::string_view what);

// A handled problem worth a line on standard error (a damaged save set aside); not counted.
void ReportWarning(std::string_view what);

// How many errors have been reported since the engine started.
int ErrorCount();

// Receives every error report, e.g. so the playtest tool can stop its script.
void SetErrorListener(std::function<void(const std::string&)> listener);

// Where Log() lines are also appended; empty for none.
void SetLogFile(const std::string& path);

// Puts the log back to its start state for a new run of the engine.
void ResetLog();

}  // namespace kw

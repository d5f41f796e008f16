#pragma once
// Plain diagnostic lines. Every line goes to stderr and to an in-memory sink that tests read.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LogLine {
  bool error = false;
  std::string text;
};

void log(std::string_view text);
void logError(std::string_view text);

// Safe to call from any thread. The sink keeps the most recent lines (a few thousand), oldest
// first; read it from the game thread.
const std::vector<LogLine>& logLines();
void clearLog();
bool logContains(std::string_view text);  // some line equals `text` exactly
// Tests that produce a lot of expected noise may silence stderr; the sink still records.
void setLogEcho(bool toStderr);

}  // namespace engine

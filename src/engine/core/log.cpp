#include "engine/core/log.hpp"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kKeptLines = 4000;

// Lines may come from a network reply thread too, hence the lock.
struct Sink {
  std::mutex mutex;
  std::vector<LogLine> lines;
  bool echo = true;
};

Sink& sink() {
  static Sink instance;
  return instance;
}

void write(bool error, std::string_view text) {
  Sink& s = sink();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.echo) {
    std::fprintf(stderr, "%s%.*s\n", error ? "error: " : "", static_cast<int>(text.size()),
                 text.data());
  }
  // Drop the older half in one go rather than shifting on every line.
  if (s.lines.size() >= kKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
  s.lines.push_back({error, std::string(text)});
}

}  // namespace

void log(std::string_view text) { write(false, text); }
void logError(std::string_view text) { write(true, text); }
const std::vector<LogLine>& logLines() { return sink().lines; }
void clearLog() {
  std::lock_guard<std::mutex> lock(sink().mutex);
  sink().lines.clear();
}
void setLogEcho(bool toStderr) { sink().echo = toStderr; }

bool logContains(std::string_view text) {
  std::lock_guard<std::mutex> lock(sink().mutex);
  for (const auto& line : sink().lines)
    if (line.text == text) return true;
  return false;
}

}  // namespace engine

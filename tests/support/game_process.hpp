#pragma once
// Running the real game binary from a test: a throw-away folder with its data folder, one run of
// the binary on SDL's offscreen video and dummy audio with this build's content, and reading back
// what it saved and drew. Every end-to-end test goes through these, so a run is set up one way.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "save/json_aes.hpp"

namespace e2e {

namespace fs = std::filesystem;

// A fresh temporary folder ("<prefix>-<random>") with an empty "data" folder inside; removed
// with everything in it when the workspace goes.
class Workspace {
 public:
  explicit Workspace(const std::string& prefix = "duckisle-e2e");
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  fs::path root() const { return path_; }
  fs::path file(const std::string& name) const { return path_ / name; }
  fs::path data() const { return path_ / "data"; }

 private:
  fs::path path_;
};

std::string readAll(const fs::path& path);
void writeAll(const fs::path& path, const std::string& text);
std::vector<std::string> linesOf(const std::string& text);

struct GameRun {
  int exitCode = -1;               // -1 when the binary did not start or did not exit normally
  std::vector<std::string> log;    // its standard error, line by line
};

// Runs `args` (args[0] is the binary) to its end, its standard error into `logFile` (kept for a
// failing test), standard output dropped. The caller's own SDL_ and DUCKISLE_ variables are left
// out, so a developer's settings never reach a test run; `extraEnv` adds "NAME=value" entries.
// `workingDir`, when given, is where relative screenshot paths land.
GameRun runGame(const std::vector<std::string>& args, const fs::path& logFile,
                const std::vector<std::string>& extraEnv = {}, const fs::path& workingDir = {});

// The save files as the game wrote them, through this build's cipher key.
game::JsonAES gameCipher();
std::optional<std::string> decrypted(const fs::path& file);
// The decrypted file as JSON, or null when it is missing or does not decrypt.
nlohmann::json savedJson(const fs::path& file);

struct Rgb {
  int r = 0, g = 0, b = 0;
};
// The colour at window pixel (x, y), origin top-left, of a PNG screenshot (black if unreadable).
Rgb pixelAt(const fs::path& png, int x, int y);

}  // namespace e2e

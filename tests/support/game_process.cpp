/*
 * Starts the game binary as a child process, waits for it to end, then lets a test read what it
 * left behind. runGame() builds the environment and argument lists, sends the output to files and
 * collects the exit code and log. Saved files go from raw bytes through the cipher to JSON, each
 * step built on the one before. Screenshots are read separately, one pixel per call.
 */
#include "support/game_process.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "save/save_key.hpp"

extern char** environ;

namespace e2e {
namespace {

std::vector<std::string> environmentFor(const std::vector<std::string>& extraEnv) {
  std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  std::string("DUCKISLE_CONTENT_DIR=") + DUCKISLE_CONTENT_DIR,
                                  std::string("DUCKISLE_GENERATED_DIR=") + DUCKISLE_GENERATED_DIR};
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // A match at position 0 means a prefix: an inherited "SDL_VIDEODRIVER=x11" is dropped, so the
    // offscreen entry above stands.
    if (entry.rfind("SDL_", 0) == 0 || entry.rfind("DUCKISLE_", 0) == 0) continue;
    env.push_back(entry);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  return env;
}

// The pointers lead into the strings of `texts`, so that vector must stay alive and unchanged
// until the spawn is done. The closing null marks the end of the list for posix_spawn.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Workspace::Workspace(const std::string& prefix) {
  std::random_device seed;
  path_ = fs::temp_directory_path() / (prefix + "-" + std::to_string(seed()));
  fs::create_directories(path_ / "data");
}

Workspace::~Workspace() {
  std::error_code ignored;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeAll(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A final newline adds no extra entry: "a\nb\n" gives two lines, and empty text gives none.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

GameRun runGame(const std::vector<std::string>& args, const fs::path& logFile,
                const std::vector<std::string>& extraEnv, const fs::path& workingDir) {
  GameRun run;
  if (args.empty()) return run;
  std::vector<std::string> argText = args;
  std::vector<std::string> envText = environmentFor(extraEnv);
  std::vector<char*> argv = pointersTo(argText);
  std::vector<char*> envp = pointersTo(envText);
  const std::string logPath = logFile.empty() ? std::string("/dev/null") : logFile.string();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string folder = workingDir.string();
  // File actions run in the order they were added, so a relative log path is opened from the
  // caller's folder before the child changes its own. A relative args[0] is looked up after the
  // change.
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  // The log is read only after the child has ended, so it is complete.
  waitpid(child, &status, 0);
  // A child that exits with 3 gives 3; one killed by a signal gives -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (!logFile.empty()) run.log = linesOf(readAll(logFile));
  return run;
}

game::JsonAES gameCipher() {
  game::JsonAES cipher;
  // The key comes from the same content folder that environmentFor() hands to the binary.
  cipher.key = game::saveKeyFromSettings(std::string(DUCKISLE_CONTENT_DIR) + "/settings.json");
  return cipher;
}

std::optional<std::string> decrypted(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  return gameCipher().JsonDecrypt(readAll(file));
}

nlohmann::json savedJson(const fs::path& file) {
  const auto text = decrypted(file);
  if (!text) return nlohmann::json();
  // With exceptions turned off, text that is not JSON gives a discarded value instead of ending
  // the test with a throw.
  return nlohmann::json::parse(*text, nullptr, false);
}

Rgb pixelAt(const fs::path& png, int x, int y) {
  Rgb colour;
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  if (loaded == nullptr) return colour;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return colour;
  if (x >= 0 && y >= 0 && x < rgba->w && y < rgba->h) {
    // Rows are `pitch` bytes apart, which may be more than four times the width. With a pitch of
    // 400, pixel (2, 1) starts at byte 408, and RGBA32 puts red, green and blue first on any byte
    // order.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    colour = {p[0], p[1], p[2]};
  }
  SDL_FreeSurface(rgba);
  return colour;
}

}  // namespace e2e

#pragma once
// The game binary's command line. Players rarely use it; tests and checks do (a fixed seed, a
// fixed frame time, a scripted input file, a screenshot at the end).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppFlags {
  std::optional<std::string> dataDir;
  std::optional<std::uint64_t> seed;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  std::optional<float> frameDt;          // every frame advances exactly this much game time
  std::optional<std::string> scriptFile;
  std::optional<std::string> screenshotFile;  // written when the game ends
  std::optional<double> quitAfter;       // game seconds
  std::optional<std::string> startScene;
  bool help = false;
};

struct FlagParse {
  AppFlags flags;
  std::string error;  // empty when the command line was understood
  bool ok() const { return error.empty(); }
};

// `args` are the words after the program name. Both "--seed 7" and "--seed=7" are accepted.
FlagParse parseAppFlags(const std::vector<std::string>& args);
std::string usageText(const std::string& program);

}  // namespace app

#pragma once
// The shop, egg and composing runs play the farm scene straight away in a small window, with
// frames of 0.09 s so that the minute an egg takes passes quickly while a tap still lasts one
// short frame.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/game_process.hpp"

namespace eggs_e2e {

// The first launch makes the farm, confirms this build's update notice and quits.
inline constexpr const char* kFirstLaunch = R"(wait 1.0
tapname updateNoticeOk
wait 0.5
quit
)";

// Screenshot lines name their folder "{DIR}": the run's workspace.
inline std::string withDir(std::string script, const e2e::Workspace& space) {
  for (std::size_t at = script.find("{DIR}"); at != std::string::npos; at = script.find("{DIR}"))
    script.replace(at, 5, space.file("").string());
  return script;
}

// Keeps the pictures of a run where they can be looked at, when DUCKISLE_KEEP_SHOTS names a folder.
inline void keepShots(const e2e::Workspace& space) {
  const char* keep = std::getenv("DUCKISLE_KEEP_SHOTS");
  if (keep == nullptr) return;
  for (const auto& shot : std::filesystem::directory_iterator(space.root()))
    if (shot.path().extension() == ".png")
      std::filesystem::copy_file(shot.path(), std::filesystem::path(keep) / shot.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
}

inline int playScript(const e2e::Workspace& space, const std::string& name,
                      const std::string& script) {
  e2e::writeAll(space.file(name + ".script"), script);
  return e2e::runGame({DUCKISLE_GAME_BINARY, "--data-dir", space.data().string(), "--frame-dt",
                       "0.09", "--seed", "3", "--window", "640x360", "--start-scene",
                       "SampleScene", "--script", space.file(name + ".script").string()},
                      space.file(name + ".log"))
      .exitCode;
}

}  // namespace eggs_e2e

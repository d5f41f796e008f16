#pragma once
// The shop, egg and composing runs play the farm scene straight away in a small window, with
// frames of 0.09 s so that the minute an egg takes passes quickly while a tap still lasts one
// short frame.
#include <string>

#include "support/game_process.hpp"

namespace eggs_e2e {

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

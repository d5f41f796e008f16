#pragma once
// Whether this install already holds a saved farm. Every save pass writes the time file first,
// so its presence is the mark of a farm that a start-up must restore, never replace.
#include "engine/platform/data_folder.hpp"

namespace game {

bool savedFarmExists(const engine::DataFolder& folder);

}  // namespace game

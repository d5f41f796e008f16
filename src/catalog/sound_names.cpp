/*
 * Looks a name up by exact, case-sensitive match in kSoundNames.
 */
#include "catalog/sound_names.hpp"

#include <algorithm>

namespace game::catalog {

bool isKnownSound(std::string_view name) {
  return std::find(kSoundNames.begin(), kSoundNames.end(), name) != kSoundNames.end();
}

}  // namespace game::catalog

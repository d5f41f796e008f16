#pragma once
// The sounds the synthesiser makes at build time. Catalogues may only name these: a sound file
// does not exist in the source tree, so the list is the one thing a catalogue can be checked
// against before the build has run.
#include <array>
#include <string_view>

namespace game::catalog {

inline constexpr std::array<std::string_view, 21> kSoundNames = {
    "click",  "close",  "coin",  "chick1", "chick2",   "chick3",  "quack1",
    "quack2", "quack3", "feed",  "farm",   "page",     "reward",  "levelup",
    "newkind", "eggcrack", "burst", "denied", "harvest", "music_farm", "music_title"};

bool isKnownSound(std::string_view name);

}  // namespace game::catalog

#pragma once
// Links the game opens in the player's browser (the store page, a notice). Only plain web
// addresses leave the game: anything else — file:, intent:, custom schemes — could start
// other programs on the device.
#include <string_view>

namespace engine {

// True for "http://host…" or "https://host…" (scheme in any case) with a host and no spaces
// or control characters.
bool isWebAddress(std::string_view url);

}  // namespace engine

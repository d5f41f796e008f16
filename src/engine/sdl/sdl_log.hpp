#pragma once
// Diagnostic lines of the SDL backend (missing pictures, sounds, audio device problems).
#include <string>

namespace engine {

void sdlLog(const std::string& text);

}  // namespace engine

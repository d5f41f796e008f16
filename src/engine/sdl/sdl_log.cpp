/*
 * Writes each message to standard error as one prefixed line.
 */
#include "engine/sdl/sdl_log.hpp"

#include <cstdio>

namespace engine {

void sdlLog(const std::string& text) { std::fprintf(stderr, "[sdl] %s\n", text.c_str()); }

}  // namespace engine

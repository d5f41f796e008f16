#pragma once
// Copies texels from one texture into another on the renderer, for a texture that moves to a
// bigger one (an atlas page growing, a picture's window widening). The frame being drawn is left
// as it was: whatever the renderer was drawing into, with its viewport, clip and scale.
#include <SDL.h>

namespace engine {

// `area` of `from` (all of it when null) into `to` (made with SDL_TEXTUREACCESS_TARGET) at
// `at`, texel for texel: no blending with what `to` holds, no smoothing. `from` keeps its own
// blend and scale modes. False when the renderer could not draw into `to`.
bool copyTexels(SDL_Renderer* renderer, SDL_Texture* from, const SDL_Rect* area, SDL_Texture* to, const SDL_Rect& at);

}  // namespace engine

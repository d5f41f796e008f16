#include "engine/sdl/texture_copy.hpp"

namespace engine {

bool copyTexels(SDL_Renderer* renderer, SDL_Texture* from, const SDL_Rect* area, SDL_Texture* to, const SDL_Rect& at) {
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_Rect viewport{}, clip{};
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_RenderGetClipRect(renderer, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (SDL_SetRenderTarget(renderer, to) != 0) return false;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_GetTextureBlendMode(from, &blend);
  SDL_GetTextureScaleMode(from, &scale);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(from, SDL_ScaleModeNearest);
  const bool copied = SDL_RenderCopy(renderer, from, area, &at) == 0;
  SDL_SetTextureBlendMode(from, blend);
  SDL_SetTextureScaleMode(from, scale);
  // Switching back to the window brings its own viewport and clip back; switching back to a
  // texture starts it with none, so they are set again either way.
  SDL_SetRenderTarget(renderer, target);
  SDL_RenderSetViewport(renderer, &viewport);
  SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
  SDL_RenderSetScale(renderer, scaleX, scaleY);
  return copied;
}

}  // namespace engine

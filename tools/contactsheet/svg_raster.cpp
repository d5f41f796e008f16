/*
 * Loads an SVG file into a surface of one fixed pixel format, which the transparency check relies
 * on.
 */
#include "svg_raster.hpp"

#include <SDL_image.h>

#include <cstdint>

namespace contactsheet {

SurfacePtr SvgRaster::load(const std::filesystem::path& file, int width, int height,
                           std::string& error) {
  SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
  if (stream == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  SurfacePtr loaded(IMG_LoadSizedSVG_RW(stream, width, height));
  // The loader leaves the stream open, so it is closed here, before the result is checked, to
  // cover both outcomes.
  SDL_RWclose(stream);
  if (!loaded) {
    error = IMG_GetError();
    return nullptr;
  }
  // One pixel layout for everything that follows (blits, the transparency check).
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) error = SDL_GetError();
  return converted;
}

bool SvgRaster::hasVisiblePixel(SDL_Surface* surface) {
  // RGBA32 means the bytes lie in the order R, G, B, A on every platform, which puts alpha at
  // offset 3; any other format is answered with false.
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_RGBA32) return false;
  const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    // Rows are stepped by pitch because it may be larger than width * 4.
    const std::uint8_t* row = bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      if (row[x * 4 + 3] != 0) return true;
    }
  }
  return false;
}

}  // namespace contactsheet

#pragma once
// Rasterises one SVG file at a requested box size through SDL2_image, the loader the game uses.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace contactsheet {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class SvgRaster {
 public:
  // Fits the picture into width x height keeping its aspect; null (and `error` set) on failure.
  static SurfacePtr load(const std::filesystem::path& file, int width, int height,
                         std::string& error);
  // True when at least one pixel is not fully transparent.
  static bool hasVisiblePixel(SDL_Surface* surface);
};

}  // namespace contactsheet

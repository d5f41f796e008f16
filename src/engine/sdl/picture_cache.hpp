#pragma once
// Pictures as textures. An SVG is rasterised at the size it is drawn, rounded up to a power of
// two, so zooming in re-rasterises only when the picture needs more pixels than it has; zooming
// out reuses the bigger texture. The file itself is read once.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sdl/string_hash.hpp"

namespace engine {

class PictureCache {
 public:
  static constexpr int kSmallestRaster = 16;

  // `artDir` holds <name>.svg (or <name>.png) files; names may contain folders ("ducks/duck01").
  PictureCache(SDL_Renderer* renderer, std::string artDir);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // A texture showing `name` with at least `pixelWidth` x `pixelHeight` pixels where it can, or
  // nullptr when the picture does not exist or cannot be read (reported once per name).
  SDL_Texture* texture(std::string_view name, float pixelWidth, float pixelHeight);

  // Drops every texture (the renderer lost them); files stay in memory.
  void releaseTextures();

  // How many times an SVG was turned into pixels; lets a check see the cache at work.
  int rasterisations() const { return rasterisations_; }

  // The power-of-two raster width for a picture drawn `needed` pixels wide.
  static int bucketFor(float needed, int largest);

 private:
  struct Picture {
    std::vector<char> svg;   // the file, for pictures drawn from SVG
    std::string bitmapPath;  // set instead for a PNG picture
    SDL_Texture* texture = nullptr;
    int rasterWidth = 0;   // the bucket the texture was made for
    float aspect = 1;      // width / height, known after the first rasterisation
    bool missing = false;
  };

  Picture& load(std::string_view name);
  void rasterise(Picture& picture, int width, std::string_view name);

  SDL_Renderer* renderer_;
  std::string artDir_;
  int largestTexture_ = 4096;
  int rasterisations_ = 0;
  std::unordered_map<std::string, Picture, StringHash, std::equal_to<>> pictures_;
};

}  // namespace engine

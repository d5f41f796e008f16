#include "engine/sdl/picture_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.hpp"

namespace engine {

namespace {

bool isSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  return name.find("..") == std::string_view::npos;
}

std::vector<char> readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

SDL_Texture* toTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string artDir)
    : renderer_(renderer), artDir_(std::move(artDir)) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
    largestTexture_ = std::min(info.max_texture_width, info.max_texture_height > 0 ? info.max_texture_height
                                                                                   : info.max_texture_width);
  }
}

PictureCache::~PictureCache() { releaseTextures(); }

void PictureCache::releaseTextures() {
  for (auto& [name, picture] : pictures_) {
    if (picture.texture != nullptr) SDL_DestroyTexture(picture.texture);
    picture.texture = nullptr;
    picture.rasterWidth = 0;
  }
}

int PictureCache::bucketFor(float needed, int largest) {
  int bucket = kSmallestRaster;
  while (static_cast<float>(bucket) < needed && bucket < largest) bucket *= 2;
  return std::min(bucket, largest);
}

SDL_Texture* PictureCache::texture(std::string_view name, float pixelWidth, float pixelHeight) {
  Picture& picture = load(name);
  if (picture.missing) return nullptr;
  if (!picture.bitmapPath.empty()) {
    // A bitmap has the pixels it has; it is only read again after the renderer lost it.
    if (picture.texture == nullptr) picture.texture = toTexture(renderer_, IMG_Load(picture.bitmapPath.c_str()));
    return picture.texture;
  }
  // Enough pixels across for the width, and for the height given the picture's proportions.
  const float neededWidth = std::max(std::abs(pixelWidth), std::abs(pixelHeight) * picture.aspect);
  const int bucket = bucketFor(neededWidth, largestTexture_);
  if (picture.texture == nullptr || bucket > picture.rasterWidth) rasterise(picture, bucket, name);
  return picture.texture;
}

PictureCache::Picture& PictureCache::load(std::string_view name) {
  if (auto found = pictures_.find(name); found != pictures_.end()) return found->second;
  Picture& picture = pictures_.emplace(std::string(name), Picture{}).first->second;
  if (!isSafeName(name)) {
    picture.missing = true;
    engine::log("picture name refused: " + std::string(name));
    return picture;
  }
  const std::string base = artDir_ + "/" + std::string(name);
  picture.svg = readFile(base + ".svg");
  if (!picture.svg.empty()) return picture;
  picture.bitmapPath = base + ".png";
  picture.texture = toTexture(renderer_, IMG_Load(picture.bitmapPath.c_str()));
  if (picture.texture == nullptr) {
    picture.missing = true;
    engine::log("picture not found: " + base + ".svg");
  }
  return picture;
}

void PictureCache::rasterise(Picture& picture, int width, std::string_view name) {
  SDL_RWops* source = SDL_RWFromConstMem(picture.svg.data(), static_cast<int>(picture.svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, 0);
  SDL_RWclose(source);
  if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (picture.texture == nullptr) {
      picture.missing = true;
      engine::log("picture could not be read: " + std::string(name) + ".svg (" + SDL_GetError() + ")");
    }
    return;
  }
  picture.aspect = static_cast<float>(surface->w) / static_cast<float>(surface->h);
  SDL_Texture* texture = toTexture(renderer_, surface);
  if (texture == nullptr) return;
  if (picture.texture != nullptr) SDL_DestroyTexture(picture.texture);
  picture.texture = texture;
  picture.rasterWidth = width;
  ++rasterisations_;
}

}  // namespace engine

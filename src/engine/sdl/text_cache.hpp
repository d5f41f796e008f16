#pragma once
// Rendered strings as textures. Korean text is expensive to shape and rasterise, and a HUD shows
// the same few strings frame after frame, so each (text, pixel size, colour, alignment) is
// rendered once and kept. The cache is bounded: past its capacity the string drawn least
// recently goes first.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/backend.hpp"
#include "engine/sdl/texture_atlas.hpp"

namespace engine {

struct RenderedText {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  SDL_FRect uv{0, 0, 1, 1};  // where in the texture (an atlas page, or all of its own)
  AtlasSlot slot;            // on the atlas, if it is there
};

class TextCache {
 public:
  static constexpr size_t kDefaultCapacity = 512;

  // Throws std::runtime_error when the font file cannot be opened.
  TextCache(SDL_Renderer* renderer, std::string fontFile, size_t capacity = kDefaultCapacity);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Multi-line text (broken at '\n') lines up inside its block by `align`. An empty text or
  // a size below one pixel gives an empty result.
  RenderedText render(std::string_view text, int pixelSize, Color color, TextAlign align);

  // Marks the start of a frame: strings drawn in this frame count as the most recent.
  void beginFrame() { ++frame_; }
  void releaseTextures();
  // From now on strings that fit go onto `atlas` (shared with the pictures; it must outlive the
  // cache), so a row of labels and icons draws from one texture.
  void useAtlas(TextureAtlas& atlas) { atlas_ = &atlas; }
  // Called with a texture just before the cache destroys it (a draw batch holding draws with it
  // sends them first).
  void setBeforeRelease(std::function<void(SDL_Texture*)> hook) { beforeRelease_ = std::move(hook); }
  size_t size() const { return entries_.size(); }
  size_t capacity() const { return capacity_; }
  int renders() const { return renders_; }

 private:
  struct Entry {
    std::string text;
    int pixelSize = 0;
    uint32_t rgba = 0;
    TextAlign align = TextAlign::Center;
    RenderedText rendered;
    uint64_t lastUsed = 0;
  };

  TTF_Font* font(int pixelSize);
  void destroy(RenderedText& rendered);
  void evictLeastRecent();
  RenderedText rasterise(std::string_view text, int pixelSize, uint32_t rgba, TextAlign align);

  SDL_Renderer* renderer_;
  std::string fontFile_;
  size_t capacity_;
  uint64_t frame_ = 0;
  int renders_ = 0;
  std::function<void(SDL_Texture*)> beforeRelease_;
  TextureAtlas* atlas_ = nullptr;
  TTF_Font* font_ = nullptr;
  int fontSize_ = 0;
  // Keyed by a hash of all four parts; the entry keeps the parts to tell collisions apart.
  std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine

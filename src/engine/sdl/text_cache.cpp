/*
 * Turns strings into textures and keeps them for reuse. render() hashes its four inputs to a key
 * and, on a hit, refreshes the entry and returns it; on a miss it makes room, rasterises the text
 * with the one shared font and stores the result. The pixels go onto the atlas when one is set and
 * has room, otherwise into a texture of their own, and destroy() undoes whichever it was. The
 * renderer, SDL_ttf and any atlas must still be alive when the cache is destroyed.
 */
#include "engine/sdl/text_cache.hpp"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace engine {

namespace {

// Clamped before the cast, since a float outside the byte's range has no defined conversion.
// Adding 0.5 rounds to nearest: 0.5 gives 128, and 1 gives 255.5, cut to 255.
uint8_t channel(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Red takes the top byte and alpha the lowest, the order rasterise() unpacks: (1, 0.5, 0, 1)
// becomes 0xFF8000FF.
uint32_t packColor(Color color) {
  return (uint32_t{channel(color.r)} << 24) | (uint32_t{channel(color.g)} << 16) |
         (uint32_t{channel(color.b)} << 8) | uint32_t{channel(color.a)};
}

uint64_t keyOf(std::string_view text, int pixelSize, uint32_t rgba, TextAlign align) {
  uint64_t key = std::hash<std::string_view>{}(text);
  // The size is shifted by two to leave the low bits to the alignment. Overlapping bits could only
  // cause a collision, which render() detects by comparing the parts.
  const uint64_t extra = (static_cast<uint64_t>(rgba) << 24) ^ (static_cast<uint64_t>(pixelSize) << 2) ^
                         static_cast<uint64_t>(align);
  key ^= extra + 0x9e3779b97f4a7c15ULL + (key << 6) + (key >> 2);
  return key;
}

int wrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile, size_t capacity)
    : renderer_(renderer), fontFile_(std::move(fontFile)), capacity_(std::max<size_t>(capacity, 1)) {
  // Opening the font here makes a bad file fail at construction; the size is provisional, as
  // font() changes it on demand.
  if (font(32) == nullptr) {
    throw std::runtime_error("cannot open the font " + fontFile_ + ": " + TTF_GetError());
  }
  entries_.reserve(capacity_ + 1);
}

TextCache::~TextCache() {
  releaseTextures();
  if (font_ != nullptr) TTF_CloseFont(font_);
}

void TextCache::releaseTextures() {
  for (auto& [key, entry] : entries_) {
    destroy(entry.rendered);
  }
  entries_.clear();
}

void TextCache::destroy(RenderedText& rendered) {
  if (rendered.texture == nullptr) return;
  // The page may have grown since the entry was last drawn, so the hook gets the atlas's current
  // texture, not the stored pointer. It runs before the release, which may destroy the page.
  if (beforeRelease_) beforeRelease_(rendered.slot.valid() ? atlas_->texture(rendered.slot) : rendered.texture);
  if (rendered.slot.valid()) {
    atlas_->release(rendered.slot);
  } else {
    SDL_DestroyTexture(rendered.texture);
  }
  rendered.texture = nullptr;
}

// One font, set to each size as it is needed: every opened font keeps its own copy of the
// Korean font's tables (half a megabyte or more each), and strings are rendered once anyway.
TTF_Font* TextCache::font(int pixelSize) {
  if (font_ == nullptr) {
    font_ = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    fontSize_ = pixelSize;
    return font_;
  }
  if (fontSize_ != pixelSize) {
    if (TTF_SetFontSize(font_, pixelSize) != 0) return nullptr;
    // Recorded only after success, so a failed change is tried again on the next call.
    fontSize_ = pixelSize;
  }
  return font_;
}

RenderedText TextCache::render(std::string_view text, int pixelSize, Color color, TextAlign align) {
  if (text.empty() || pixelSize < 1) return {};
  // Opacity is applied when the texture is drawn, so a fading text is rendered only once.
  color.a = 1;
  const uint32_t rgba = packColor(color);
  const uint64_t key = keyOf(text, pixelSize, rgba, align);
  if (auto found = entries_.find(key); found != entries_.end()) {
    Entry& entry = found->second;
    if (entry.text == text && entry.pixelSize == pixelSize && entry.rgba == rgba && entry.align == align) {
      entry.lastUsed = frame_;
      // An atlas page that grew since has moved the text to another texture and coordinates.
      if (entry.rendered.slot.valid()) {
        entry.rendered.texture = atlas_->texture(entry.rendered.slot);
        entry.rendered.uv = atlas_->uv(entry.rendered.slot);
      }
      return entry.rendered;
    }
    // Two strings with one hash: the newer one takes the place.
    destroy(entry.rendered);
    entries_.erase(found);
  }
  // Evicting before rasterising lets the new string reuse the atlas space just freed, and keeps
  // the count within capacity: 512 entries drop to 511, then return to 512.
  if (entries_.size() >= capacity_) evictLeastRecent();
  Entry entry{std::string(text), pixelSize, rgba, align, rasterise(text, pixelSize, rgba, align), frame_};
  const RenderedText rendered = entry.rendered;
  entries_.emplace(key, std::move(entry));
  return rendered;
}

// A linear scan, run only on a miss with a full cache. Entries last used in the same frame tie,
// and whichever the map lists first goes.
void TextCache::evictLeastRecent() {
  auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
    return a.second.lastUsed < b.second.lastUsed;
  });
  if (oldest == entries_.end()) return;
  destroy(oldest->second.rendered);
  entries_.erase(oldest);
}

RenderedText TextCache::rasterise(std::string_view text, int pixelSize, uint32_t rgba, TextAlign align) {
  TTF_Font* sized = font(pixelSize);
  if (sized == nullptr) return {};
  // The alignment stays set on the shared font, so it is set for each raster.
  TTF_SetFontWrappedAlign(sized, wrappedAlign(align));
  const SDL_Color color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                        static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba)};
  // Wrap length 0 breaks lines only at '\n'.
  const std::string line(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(sized, line.c_str(), color, 0);
  if (surface == nullptr) return {};
  RenderedText rendered;
  rendered.width = surface->w;
  rendered.height = surface->h;
  ++renders_;
  if (atlas_ != nullptr && atlas_->fitsWide(surface->w, surface->h)) {
    // upload() refuses any other pixel format. Converting first means a failed conversion takes no
    // slot.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, atlas_->pixelFormat(), 0);
    AtlasSlot slot = converted != nullptr ? atlas_->allocate(surface->w, surface->h) : AtlasSlot{};
    if (slot.valid() && atlas_->upload(slot, *converted)) {
      rendered.texture = atlas_->texture(slot);
      rendered.uv = atlas_->uv(slot);
      rendered.slot = slot;
    } else if (slot.valid()) {
      atlas_->release(slot);
    }
    if (converted != nullptr) SDL_FreeSurface(converted);
    if (rendered.texture != nullptr) {
      SDL_FreeSurface(surface);
      return rendered;
    }
  }
  // Reached without an atlas, or when the text did not get onto it; the default uv then covers the
  // whole texture.
  rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (rendered.texture != nullptr) {
    SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(rendered.texture, SDL_ScaleModeLinear);
  }
  return rendered;
}

}  // namespace engine

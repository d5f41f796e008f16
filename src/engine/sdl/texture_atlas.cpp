#include "engine/sdl/texture_atlas.hpp"

#include <algorithm>
#include <cstring>

#include "engine/sdl/texture_copy.hpp"

namespace engine {

namespace {

constexpr int kShelfStep = 8;  // shelf heights are whole steps, so similar entries share one

constexpr std::size_t kKeptBufferTexels = 64 * 1024;

int roundUp(int value, int step) { return (value + step - 1) / step * step; }

// A shelf takes an entry that leaves at most this much of its height unused.
int slackFor(int paddedHeight) { return std::max(kShelfStep, paddedHeight / 4); }

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, Uint32 pixelFormat, int pageSize, int largestEntry, int maxPages)
    : renderer_(renderer),
      format_(pixelFormat),
      pageSize_(pageSize),
      largestEntry_(std::min(largestEntry, pageSize - 2 * kPadding)),
      maxPages_(maxPages),
      canGrow_(SDL_RenderTargetSupported(renderer) == SDL_TRUE) {}

TextureAtlas::~TextureAtlas() { releaseAll(); }

bool TextureAtlas::fits(int width, int height) const {
  return width > 0 && height > 0 && width <= largestEntry_ && height <= largestEntry_;
}

int TextureAtlas::pages() const {
  return static_cast<int>(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture != nullptr; }));
}

std::size_t TextureAtlas::pageBytes() const {
  std::size_t texels = 0;
  for (const Page& page : pages_) {
    if (page.texture != nullptr) texels += static_cast<std::size_t>(pageSize_) * static_cast<std::size_t>(page.rows);
  }
  return texels * 4;
}

bool TextureAtlas::fitsWide(int width, int height) const {
  return width > 0 && height > 0 && width <= pageSize_ - 2 * kPadding && height <= largestEntry_;
}

AtlasSlot TextureAtlas::allocate(int width, int height) {
  AtlasSlot slot;
  if (!fitsWide(width, height)) return slot;
  const int paddedWidth = width + 2 * kPadding, paddedHeight = height + 2 * kPadding;
  // Pages already open first (the earliest first, so what is drawn together tends to share one):
  // a shelf of about the entry's height, else a new shelf, else any shelf tall enough; then a
  // page given back earlier, then a new one.
  for (const Fit fit : {Fit::Close, Fit::NewShelf, Fit::Any}) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      if (pages_[i].texture != nullptr && place(pages_[i], static_cast<int>(i), paddedWidth, paddedHeight, fit, slot)) {
        return slot;
      }
    }
  }
  std::size_t fresh = 0;
  while (fresh < pages_.size() && pages_[fresh].texture != nullptr) ++fresh;
  if (fresh == pages_.size()) {
    if (static_cast<int>(pages_.size()) >= maxPages_) return slot;
    pages_.emplace_back();
  }
  // The first page whole (a screen fills it at once), later ones a quarter tall to start with.
  const int rows = fresh > 0 && canGrow_ ? rowsFor(std::max(1, pageSize_ / 4), paddedHeight) : pageSize_;
  if (!openPage(pages_[fresh], rows)) return slot;
  place(pages_[fresh], static_cast<int>(fresh), paddedWidth, paddedHeight, Fit::NewShelf, slot);
  return slot;
}

bool TextureAtlas::place(Page& page, int pageIndex, int paddedWidth, int paddedHeight, Fit fit, AtlasSlot& slot) {
  auto take = [&](Shelf& shelf, int shelfIndex) {
    for (auto span = shelf.free.begin(); span != shelf.free.end(); ++span) {
      if (span->width < paddedWidth) continue;
      const int x = span->x;
      span->x += paddedWidth;
      span->width -= paddedWidth;
      if (span->width == 0) shelf.free.erase(span);
      slot.page = pageIndex;
      slot.shelf = shelfIndex;
      slot.area = {x + kPadding, shelf.y + kPadding, paddedWidth - 2 * kPadding, paddedHeight - 2 * kPadding};
      ++page.entries;
      ++entries_;
      return true;
    }
    return false;
  };
  if (fit != Fit::NewShelf) {
    for (std::size_t i = 0; i < page.shelves.size(); ++i) {
      Shelf& shelf = page.shelves[i];
      if (shelf.height < paddedHeight) continue;
      if (fit == Fit::Close && shelf.height - paddedHeight > slackFor(paddedHeight)) continue;
      if (take(shelf, static_cast<int>(i))) return true;
    }
    return false;
  }
  const int height = std::min(roundUp(paddedHeight, kShelfStep), pageSize_);
  if (page.nextY + height > pageSize_ || paddedWidth > pageSize_) return false;
  if (page.nextY + height > page.rows && !grow(page, page.nextY + height)) return false;
  Shelf shelf;
  shelf.y = page.nextY;
  shelf.height = height;
  shelf.free.push_back({0, pageSize_});
  page.nextY += height;
  page.shelves.push_back(std::move(shelf));
  return take(page.shelves.back(), static_cast<int>(page.shelves.size()) - 1);
}

void TextureAtlas::release(AtlasSlot& slot) {
  if (!slot.valid() || slot.page >= static_cast<int>(pages_.size())) {
    slot = {};
    return;
  }
  Page& page = pages_[static_cast<std::size_t>(slot.page)];
  if (page.texture == nullptr || slot.shelf >= static_cast<int>(page.shelves.size())) {
    slot = {};
    return;
  }
  Shelf& shelf = page.shelves[static_cast<std::size_t>(slot.shelf)];
  const Span freed{slot.area.x - kPadding, slot.area.w + 2 * kPadding};
  auto at = std::lower_bound(shelf.free.begin(), shelf.free.end(), freed.x,
                             [](const Span& s, int x) { return s.x < x; });
  at = shelf.free.insert(at, freed);
  // Joined with the spans on either side where they touch.
  if (auto next = std::next(at); next != shelf.free.end() && at->x + at->width == next->x) {
    at->width += next->width;
    shelf.free.erase(next);
  }
  if (at != shelf.free.begin()) {
    auto previous = std::prev(at);
    if (previous->x + previous->width == at->x) {
      previous->width += at->width;
      shelf.free.erase(at);
    }
  }
  // Empty shelves at the top of the page give their height back for any size.
  while (!page.shelves.empty() && page.shelves.back().free.size() == 1 &&
         page.shelves.back().free.front().width == pageSize_) {
    page.nextY = page.shelves.back().y;
    page.shelves.pop_back();
  }
  --page.entries;
  --entries_;
  if (page.entries == 0) closePage(page);
  slot = {};
}

bool TextureAtlas::openPage(Page& page, int rows) {
  // A page that may grow is drawn into when it does.
  const int access = rows < pageSize_ ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
  page.texture = SDL_CreateTexture(renderer_, format_, access, pageSize_, rows);
  if (page.texture == nullptr) return false;
  SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(page.texture, SDL_ScaleModeLinear);
  page.rows = rows;
  page.shelves.clear();
  page.nextY = 0;
  page.entries = 0;
  return true;
}

// `rows` doubled until it holds `needed`, never past a square page.
int TextureAtlas::rowsFor(int rows, int needed) const {
  while (rows < needed && rows < pageSize_) rows = std::min(rows * 2, pageSize_);
  return rows;
}

// The page moves to a texture twice as tall (or more, up to square) with its texels copied
// over; shelves and entries keep their places.
bool TextureAtlas::grow(Page& page, int rowsNeeded) {
  if (!canGrow_ || page.rows >= pageSize_) return false;
  const int rows = rowsFor(page.rows, rowsNeeded);
  if (rows < rowsNeeded) return false;
  // The copy draws into the new texture, so even a whole page made by growing is a target.
  SDL_Texture* grown = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, pageSize_, rows);
  if (grown == nullptr) return false;
  SDL_SetTextureBlendMode(grown, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(grown, SDL_ScaleModeLinear);
  // Draws gathered with the old texture, under the old coordinates, go before it does.
  if (beforeRelease_) beforeRelease_(page.texture);
  const SDL_Rect held{0, 0, pageSize_, page.rows};
  if (!copyTexels(renderer_, page.texture, &held, grown, held)) {
    SDL_DestroyTexture(grown);
    return false;
  }
  SDL_DestroyTexture(page.texture);
  page.texture = grown;
  page.rows = rows;
  ++growths_;
  if (afterGrowth_) afterGrowth_();
  return true;
}

void TextureAtlas::closePage(Page& page) {
  if (page.texture != nullptr) {
    if (beforeRelease_) beforeRelease_(page.texture);
    SDL_DestroyTexture(page.texture);
  }
  page.texture = nullptr;
  page.rows = 0;
  page.shelves.clear();
  page.nextY = 0;
  entries_ -= page.entries;
  page.entries = 0;
}

void TextureAtlas::releaseAll() {
  for (Page& page : pages_) closePage(page);
  pages_.clear();
  entries_ = 0;
}

bool TextureAtlas::upload(const AtlasSlot& slot, const SDL_Surface& surface) {
  SDL_Texture* page = texture(slot);
  if (page == nullptr || surface.w != slot.area.w || surface.h != slot.area.h || surface.format->format != format_) {
    return false;
  }
  const int w = slot.area.w, h = slot.area.h;
  const int paddedWidth = w + 2 * kPadding, paddedHeight = h + 2 * kPadding;
  padded_.resize(static_cast<std::size_t>(paddedWidth) * static_cast<std::size_t>(paddedHeight));
  const auto* source = static_cast<const Uint8*>(surface.pixels);
  for (int y = 0; y < paddedHeight; ++y) {
    // Rows and columns past the edge repeat the edge.
    const int fromY = std::clamp(y - kPadding, 0, h - 1);
    const auto* row = reinterpret_cast<const Uint32*>(source + static_cast<std::ptrdiff_t>(fromY) * surface.pitch);
    Uint32* out = padded_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(paddedWidth);
    for (int x = 0; x < kPadding; ++x) out[x] = row[0];
    std::memcpy(out + kPadding, row, static_cast<std::size_t>(w) * 4);
    for (int x = kPadding + w; x < paddedWidth; ++x) out[x] = row[w - 1];
  }
  const SDL_Rect area{slot.area.x - kPadding, slot.area.y - kPadding, paddedWidth, paddedHeight};
  const bool uploaded = SDL_UpdateTexture(page, &area, padded_.data(), paddedWidth * 4) == 0;
  // A long line of text needs a big buffer once; it is not kept for the small entries after it.
  if (padded_.capacity() > kKeptBufferTexels) {
    padded_.clear();
    padded_.shrink_to_fit();
  }
  return uploaded;
}

SDL_Texture* TextureAtlas::texture(const AtlasSlot& slot) const {
  if (!slot.valid() || slot.page >= static_cast<int>(pages_.size())) return nullptr;
  return pages_[static_cast<std::size_t>(slot.page)].texture;
}

SDL_FRect TextureAtlas::uv(const AtlasSlot& slot) const {
  const SDL_Point extent = pageExtent(slot);
  const auto across = static_cast<float>(extent.x), down = static_cast<float>(std::max(extent.y, 1));
  return {static_cast<float>(slot.area.x) / across, static_cast<float>(slot.area.y) / down,
          static_cast<float>(slot.area.w) / across, static_cast<float>(slot.area.h) / down};
}

SDL_Point TextureAtlas::pageExtent(const AtlasSlot& slot) const {
  if (!slot.valid() || slot.page >= static_cast<int>(pages_.size())) return {pageSize_, pageSize_};
  const Page& page = pages_[static_cast<std::size_t>(slot.page)];
  return {pageSize_, page.texture != nullptr ? page.rows : pageSize_};
}

}  // namespace engine

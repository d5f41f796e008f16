#pragma once
// Small pictures share a few big textures ("pages"), so that a field of tiles, crops, trees and
// ducks drawn in any order keeps drawing from the same texture: the software GL driver sets up a
// whole new state (and keeps a copy of it for the frame) each time the texture changes, which
// cost more than all the drawing itself. Each entry sits in a frame of its own edge texels
// (extruded), so smooth scaling at a picture's border reads what a texture of its own would
// have read there (clamped to its edge), never a neighbour. Pages are cut into shelves of
// similar heights; a freed entry's span goes back to its shelf, and a page whose last entry
// went is given back to the renderer.
//
// The first page is made whole: a screen of the game fills it at once. Later pages hold what the
// first had no room for, often a small part of a page, and the driver keeps every texel of a
// texture in memory from the moment it is made; so they start a quarter of a page tall and grow
// (twice as tall each time, up to a square page) when a new shelf needs the room. Growing moves
// the page to a new texture: what it holds is copied over on the renderer, the old texture goes,
// and the entries' texture coordinates change (their texels stay where they were). Who keeps a
// page's texture or an entry's coordinates asks for them again after `afterGrowth`.
#include <SDL.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

// Where an entry lives: the page and the entry's own texels (the extruded frame around them
// not included).
struct AtlasSlot {
  int page = -1;
  int shelf = -1;
  SDL_Rect area{0, 0, 0, 0};
  bool valid() const { return page >= 0; }
};

class TextureAtlas {
 public:
  static constexpr int kDefaultPageSize = 1024;
  static constexpr int kDefaultLargestEntry = 256;
  // Extruded edge texels on each side of an entry. One is what smooth scaling reads past an
  // edge; the second keeps rounding in the texture coordinates off the neighbour as well.
  static constexpr int kPadding = 2;

  // `pixelFormat` is the format entries are uploaded in; `maxPages` bounds the pages at once.
  TextureAtlas(SDL_Renderer* renderer, Uint32 pixelFormat, int pageSize = kDefaultPageSize,
               int largestEntry = kDefaultLargestEntry, int maxPages = 8);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // Whether an entry of this size belongs in the atlas at all.
  bool fits(int width, int height) const;
  // The same for an entry that may be as wide as a page (a line of text).
  bool fitsWide(int width, int height) const;
  // Room for a `width` x `height` entry, or an invalid slot when no page has room and no page
  // may be added (the caller makes a texture of its own instead).
  AtlasSlot allocate(int width, int height);
  void release(AtlasSlot& slot);
  // Copies `surface` (the entry's size, in the atlas's pixel format) into the slot with its
  // extruded frame.
  bool upload(const AtlasSlot& slot, const SDL_Surface& surface);
  SDL_Texture* texture(const AtlasSlot& slot) const;
  // The slot's texels as texture coordinates (0..1 of its page).
  SDL_FRect uv(const AtlasSlot& slot) const;
  // The texels of the slot's page, across and down (a page that has not grown yet is shorter).
  SDL_Point pageExtent(const AtlasSlot& slot) const;

  // Called with a page's texture just before the atlas destroys it, closing or growing the page
  // (a draw batch holding draws with it sends them first), and after a page has grown.
  void setBeforeRelease(std::function<void(SDL_Texture*)> hook) { beforeRelease_ = std::move(hook); }
  void setAfterGrowth(std::function<void()> hook) { afterGrowth_ = std::move(hook); }
  int growths() const { return growths_; }

  // Drops every page (the renderer lost them); every slot handed out is void from now on.
  void releaseAll();

  int pageSize() const { return pageSize_; }
  Uint32 pixelFormat() const { return format_; }
  int pages() const;  // pages held now
  int entries() const { return entries_; }
  std::size_t pageBytes() const;  // texels of the pages held, four bytes each

 private:
  struct Span {
    int x, width;
  };
  struct Shelf {
    int y = 0, height = 0;
    std::vector<Span> free;  // sorted by x, never touching each other
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    int rows = 0;  // the texture's height; its width is always the page size
    std::vector<Shelf> shelves;
    int nextY = 0;  // where the next shelf starts
    int entries = 0;
  };

  enum class Fit { Close, NewShelf, Any };
  bool place(Page& page, int pageIndex, int paddedWidth, int paddedHeight, Fit fit, AtlasSlot& slot);
  bool openPage(Page& page, int rows);
  int rowsFor(int rows, int needed) const;
  bool grow(Page& page, int rowsNeeded);
  void closePage(Page& page);

  SDL_Renderer* renderer_;
  Uint32 format_;
  int pageSize_;
  int largestEntry_;
  int maxPages_;
  bool canGrow_ = false;  // the renderer draws into textures, which moving a page needs
  int growths_ = 0;
  std::function<void(SDL_Texture*)> beforeRelease_;
  std::function<void()> afterGrowth_;
  int entries_ = 0;
  std::vector<Page> pages_;
  std::vector<Uint32> padded_;  // the entry with its frame, before it goes up
};

}  // namespace engine

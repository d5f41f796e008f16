#pragma once
// Pictures as textures. An SVG gets a texture of the size it is drawn, rounded up to the next
// step of a fine ladder (four steps per doubling), so zooming in re-rasterises only when the
// picture needs more pixels than it has, and zooming out reuses the bigger texture. The texture
// is filled in tiles, and only the tiles that show on screen are rasterised: a picture much
// bigger than the screen (the island) costs what is seen of it. A frame's missing tiles are
// rasterised together on a few threads, then uploaded here, on the renderer's thread. The file
// itself is read once. The textures together keep within a budget of bytes: when a new one
// would pass it, those unused the longest go first (never one the current frame uses), and come
// back from the file when they are drawn again. Rasterised parts are also kept on disk (see
// RasterStore), so the next start reads them instead of drawing them again; what a start drew in
// its first frame is read ahead by the next one, on a thread, while the game is still getting
// ready. With an atlas (useAtlas), small pictures share its pages instead of a texture each, so
// drawing many of them in a row keeps one texture. A picture drawn bigger than the screen gets a
// texture holding only a window of its raster, around what shows (see windowPicturesBeyond): the
// driver keeps every texel of a texture in memory, shown or not. The window grows when more of
// the picture comes into view; what it held is read back from the store, not drawn again.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/sdl/raster_store.hpp"
#include "engine/sdl/string_hash.hpp"
#include "engine/sdl/texture_atlas.hpp"
#include "engine/sdl/svg_document.hpp"
#include "engine/sdl/worker_batch.hpp"

namespace engine {

// The part of a picture that shows, as fractions of its width and height from its top left.
struct PictureArea {
  float left = 0, top = 0, right = 1, bottom = 1;
};

// Where a picture's pixels are: its texture and the part of it that is the picture.
struct PictureView {
  SDL_Texture* texture = nullptr;
  SDL_FRect uv{0, 0, 1, 1};  // left, top, width, height as fractions of the texture
  int width = 0, height = 0; // the picture's texels
  // The part of the picture `uv` holds, as fractions of its width and height: all of it, unless
  // the texture is a window of a picture bigger than the screen. What lies outside is not on
  // screen and is left out of the draw.
  SDL_FRect part{0, 0, 1, 1};
  bool whole() const { return part.x == 0 && part.y == 0 && part.w == 1 && part.h == 1; }
};

class PictureCache {
 public:
  static constexpr int kSmallestRaster = 16;
  static constexpr int kTileSize = 64;
  // Tiles a window reaches past what shows on each side, so a small pan does not grow it.
  static constexpr int kWindowMarginTiles = 2;

  // `artDir` holds <name>.svg (or <name>.png) files; names may contain folders ("ducks/duck01").
  // `workers`: threads that rasterise at once (0: as many as the machine has cores, up to 8).
  static constexpr std::size_t kDefaultBudgetBytes = 32u << 20;

  // `storeDir`: where rasterised parts are kept between starts (see RasterStore); empty: nowhere.
  PictureCache(SDL_Renderer* renderer, std::string artDir, int workers = 0,
               std::size_t budgetBytes = kDefaultBudgetBytes, std::string storeDir = {});
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Notes that `name` is drawn `pixelWidth` x `pixelHeight` this frame, with `shown` of it on
  // screen; nothing is rasterised until rasteriseWanted().
  void want(std::string_view name, float pixelWidth, float pixelHeight, const PictureArea& shown = {});
  // Rasterises every tile wanted since the last call that the textures do not have yet.
  void rasteriseWanted();

  // A texture showing `name` with at least `pixelWidth` x `pixelHeight` pixels where it can, its
  // `shown` part filled in, or nullptr when the picture does not exist or cannot be read
  // (reported once per name).
  SDL_Texture* texture(std::string_view name, float pixelWidth, float pixelHeight, const PictureArea& shown = {});
  // The same, with where in its texture the picture is (a page of the atlas, or all of its own).
  PictureView view(std::string_view name, float pixelWidth, float pixelHeight, const PictureArea& shown = {});

  // From now on SVG pictures rasterised at most `largestEntry` texels a side go into an atlas of
  // `pageSize` pages (at most `maxPages` at once); they are rasterised whole. Pages count in
  // full towards the budget. Call before anything is drawn.
  void useAtlas(int pageSize = TextureAtlas::kDefaultPageSize, int largestEntry = TextureAtlas::kDefaultLargestEntry,
                int maxPages = 6);
  // The same with an atlas that others (the texts) share; it must outlive the cache, and its
  // pages count towards the budget whoever uses them.
  void useAtlas(TextureAtlas& shared) { ownAtlas_.reset(); atlas_ = &shared; }
  const TextureAtlas* atlas() const { return atlas_; }
  // The pixel format pictures are uploaded in (and an atlas they go on must have).
  static constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;
  // Called with a texture just before the cache destroys it or frees part of it (a draw batch
  // holding draws with it sends them first).
  void setBeforeRelease(std::function<void(SDL_Texture*)> hook) { beforeRelease_ = std::move(hook); }

  // From now on a picture whose raster is wider than `width` (or taller than `height`) plus a
  // window's margins each side gets a texture only as wide (tall) as the tiles that show plus
  // the margins; the backend passes its view's size. 0: every picture gets its whole raster.
  void windowPicturesBeyond(int width, int height) {
    windowBeyondWidth_ = std::max(0, width);
    windowBeyondHeight_ = std::max(0, height);
  }
  // How many times a window grew to take in more of its picture.
  int windowGrowths() const { return windowGrowths_; }

  // Drops every texture (the renderer lost them); files stay in memory.
  void releaseTextures();

  // The process is about to end without taking the cache down: what the destructor would have
  // kept for the next start (the list of the first frame's parts, on a short run) is written now.
  void settleBeforeExit();

  // A new frame begins: what the last one drew may be evicted from now on.
  void nextFrame();
  // Bytes of texture held now (four a texel) and the budget they keep within.
  std::size_t textureBytes() const { return textureBytes_ + (atlas_ ? atlas_->pageBytes() : 0); }
  std::size_t budgetBytes() const { return budgetBytes_; }
  std::size_t peakTextureBytes() const { return peakTextureBytes_; }
  // How many textures were dropped to keep within the budget.
  int evictions() const { return evictions_; }

  // How many textures were made for SVG pictures (one per raster size); lets a check see the
  // cache at work.
  int rasterisations() const { return rasterisations_; }
  // Pixels uploaded from SVG so far, rasterised or read from the store.
  std::int64_t pixelsRasterised() const { return pixelsRasterised_; }
  // Parts drawn from SVG, and parts read back from the store instead (ahead of time or when
  // asked for).
  int partsRasterised() const { return partsRasterised_.load(); }
  int partsFromStore() const { return partsFromStore_.load(); }
  // Of those, the parts that had been read ahead by the time they were asked for.
  int partsReadAhead() const { return partsReadAhead_; }
  const RasterStore& store() const { return store_; }

  // The raster width for a picture drawn `needed` pixels wide: the smallest step of
  // 16 * 2^(k/4) (rounded up to whole pixels) that is at least `needed`, at most `largest`.
  static int bucketFor(float needed, int largest);

 private:
  enum class Tile : std::uint8_t { Empty, Queued, Filled };
  struct Picture {
    std::unique_ptr<SvgDocument> svg;  // for pictures drawn from SVG
    std::uint64_t content = 0;         // hash of the SVG file, for the store
    // Parts read from the store ahead of time, waiting to be asked for (see prefetch()).
    std::vector<std::pair<RasterKey, SDL_Surface*>> ready;
    std::string bitmapPath;            // set instead for a PNG picture
    SDL_Texture* texture = nullptr;  // its own, or the atlas page it is on
    AtlasSlot slot;                  // where on the atlas, if it is on one
    int rasterWidth = 0, rasterHeight = 0;  // the size the texture was made for
    SDL_Rect window{};  // the raster pixels its own texture holds (all of them, unless windowed)
    // Of a windowed picture: the parts its texture holds, as they were cut (the store's keys), and
    // those an earlier, smaller window held, to be read back when they show again.
    std::vector<SDL_Rect> partsHeld, partsToRead;
    int tilesAcross = 0, tilesDown = 0;
    std::vector<Tile> tiles;
    float aspect = 1;  // width / height
    bool missing = false;
    std::size_t bytes = 0;      // of its own texture (an atlas entry's are the page's)
    std::uint64_t lastUse = 0;  // the frame that last drew or wanted it
    // What this frame wants of it.
    bool wanted = false;
    float wantedWidth = 0;
    PictureArea wantedArea{};
  };
  struct Job {
    Picture* picture;
    std::string_view name;
    SDL_Rect area;  // raster pixels
    SDL_Surface* surface;
  };

  Picture& load(std::string_view name);
  Picture* prepare(std::string_view name, float pixelWidth, float pixelHeight, const PictureArea& shown);
  SDL_Texture* currentTexture(const Picture& picture) const;
  bool placeOnAtlas(Picture& picture, int width, int height);
  void notePeak();
  bool makeTexture(Picture& picture, int width, std::string_view name);
  void startRaster(Picture& picture, int width, int height);
  SDL_Rect windowFor(const Picture& picture, int width, int height, const SDL_Rect& wanted) const;
  bool growWindow(Picture& picture, const SDL_Rect& window, std::string_view name);
  void queueTiles(Picture& picture, std::string_view name);
  void queueArea(Picture& picture, std::string_view name, int firstX, int firstY, int lastX, int lastY);
  void upload(Job& job);
  void setTiles(Picture& picture, const SDL_Rect& area, Tile state);
  void adopt(Picture& picture, SDL_Texture* texture);
  void drop(Picture& picture);
  void keepWithinBudget();

  SDL_Surface* rasteriseJob(const Job& job);
  // What the last start drew first, read on a thread of its own while the game gets ready.
  struct Prefetched {
    std::string name;
    std::uint64_t content = 0;
    std::unique_ptr<SvgDocument> svg;
    std::vector<std::pair<RasterKey, SDL_Surface*>> parts;
  };
  void prefetch();
  void takePrefetched();
  void dropReady();
  void noteFirstParts();

  SDL_Renderer* renderer_;
  std::unique_ptr<TextureAtlas> ownAtlas_;
  TextureAtlas* atlas_ = nullptr;
  std::function<void(SDL_Texture*)> beforeRelease_;
  std::string artDir_;
  RasterStore store_;
  std::atomic<int> partsRasterised_{0};
  std::atomic<int> partsFromStore_{0};
  int partsReadAhead_ = 0;
  WorkerBatch workers_;
  int largestTexture_ = 4096;
  int rasterisations_ = 0;
  std::int64_t pixelsRasterised_ = 0;
  std::size_t budgetBytes_;
  std::size_t textureBytes_ = 0;  // of the pictures' own textures
  std::size_t peakTextureBytes_ = 0;
  std::uint64_t frame_ = 1;
  std::uint64_t trimAtFrame_ = 0;  // the frame that gives freed memory back (0: none due)
  bool rasterisedBefore_ = false;
  int evictions_ = 0;
  int windowBeyondWidth_ = 0, windowBeyondHeight_ = 0;
  int windowGrowths_ = 0;
  std::unordered_map<std::string, Picture, StringHash, std::equal_to<>> pictures_;
  std::vector<std::pair<Picture*, std::string_view>> wanted_;
  std::vector<Job> jobs_;
  std::vector<std::size_t> jobsToDo_;  // of jobs_, those not read ahead
  // Reading ahead: the thread, what it read (its own until joined), and until which frame parts
  // it read are held for.
  std::thread prefetcher_;
  std::vector<Prefetched> prefetched_;
  std::vector<StoredPart> readAhead_;  // the list it read, to tell whether it changed
  bool holdingReady_ = false;
  int rasterisingFramesLeft_ = 0;  // frames that rasterise before parts read ahead are let go
  std::uint64_t readyUntilFrame_ = 0;
  // The parts the first frames of this start rasterised, for the next start to read ahead.
  std::vector<StoredPart> firstParts_;
  int firstFramesLeft_ = 0;
  std::uint64_t lastRasterisingFrame_ = 0;
};

}  // namespace engine

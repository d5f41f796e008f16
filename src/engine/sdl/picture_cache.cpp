#include "engine/sdl/picture_cache.hpp"

#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.hpp"

namespace engine {

namespace {

constexpr Uint32 kRasterFormat = PictureCache::kPixelFormat;  // the SVG loader's RGBA bytes
// Texels rasterised around what shows, so smooth scaling at the screen's edge reads real pixels.
constexpr int kFilterMargin = 2;
// A part smaller than this is not split further: every part parses the whole file again.
constexpr int kSmallestPart = 96 * 1024;
// The frames (of those that rasterise anything) whose parts the next start reads ahead, and for
// how many such frames parts read ahead wait to be asked for. One: parts held for later frames
// would sit in memory beside the first frame's new textures, at the start's peak.
constexpr int kFirstFrames = 1;
// Parts read ahead and never asked for are let go after this many frames all the same.
constexpr std::uint64_t kMostFramesReady = 600;

// Rasterising on several threads leaves each thread's share of the memory allocator holding
// the parts' freed buffers; they go back to the system once the parts are up.
constexpr std::uint64_t kFramesBeforeTrim = 30;

void giveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

bool isSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  return name.find("..") == std::string_view::npos;
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void setSmoothBlending(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

SDL_Texture* toTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture != nullptr) setSmoothBlending(texture);
  return texture;
}

PictureArea unite(const PictureArea& a, const PictureArea& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The pixel span [first, last) of `from`..`to` (fractions of `size`), widened by the margin.
void spanOf(float from, float to, int size, int& first, int& last) {
  const float lo = std::clamp(std::min(from, to), 0.0f, 1.0f), hi = std::clamp(std::max(from, to), 0.0f, 1.0f);
  first = std::max(0, static_cast<int>(std::floor(lo * static_cast<float>(size))) - kFilterMargin);
  last = std::min(size, static_cast<int>(std::ceil(hi * static_cast<float>(size))) + kFilterMargin);
}

// The raster pixels of a `width` x `height` raster that `shown` asks for, margin included.
SDL_Rect shownPixels(const PictureArea& shown, int width, int height) {
  int left = 0, right = 0, top = 0, bottom = 0;
  spanOf(shown.left, shown.right, width, left, right);
  spanOf(shown.top, shown.bottom, height, top, bottom);
  return {left, top, right - left, bottom - top};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect uniteRects(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return both;
}

// The span of whole tiles [first, last) of a `size`-texel side holding `from`..`from + length`,
// `margin` tiles more each side; the whole side when it is no longer than `beyond` plus both
// margins (or `beyond` is 0), since then a window would save little and grow at every pan.
void windowSpan(int from, int length, int size, int beyond, int& first, int& last) {
  constexpr int kTile = PictureCache::kTileSize, kMargin = PictureCache::kWindowMarginTiles;
  first = 0;
  last = size;
  if (beyond <= 0 || size <= beyond + 2 * kMargin * kTile || length <= 0) return;
  const int tiles = (size + kTile - 1) / kTile;
  const int firstTile = std::max(0, from / kTile - kMargin);
  const int lastTile = std::min(tiles - 1, (from + length - 1) / kTile + kMargin);
  first = firstTile * kTile;
  last = std::min(size, (lastTile + 1) * kTile);
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string artDir, int workers, std::size_t budgetBytes,
                           std::string storeDir)
    : renderer_(renderer),
      artDir_(std::move(artDir)),
      store_(std::move(storeDir)),
      workers_(workers),
      budgetBytes_(budgetBytes) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
    largestTexture_ = std::min(info.max_texture_width, info.max_texture_height > 0 ? info.max_texture_height
                                                                                   : info.max_texture_width);
  }
  wanted_.reserve(64);
  jobs_.reserve(64);
  if (store_.enabled()) {
    firstFramesLeft_ = kFirstFrames;
    prefetcher_ = std::thread([this] { prefetch(); });
  }
}

PictureCache::~PictureCache() {
  settleBeforeExit();
  dropReady();
  releaseTextures();
}

void PictureCache::settleBeforeExit() {
  // The list read ahead is the reading thread's until it is joined, and it is compared below.
  takePrefetched();
  // A short run still leaves its list for the next start.
  if (firstFramesLeft_ > 0) {
    firstFramesLeft_ = 0;
    noteFirstParts();
  }
}

void PictureCache::prefetch() {
  readAhead_ = store_.readFirstParts();
  for (const StoredPart& part : readAhead_) {
    auto same = std::find_if(prefetched_.begin(), prefetched_.end(),
                             [&](const Prefetched& p) { return p.name == part.name; });
    if (same == prefetched_.end()) {
      if (!isSafeName(part.name)) continue;
      std::string text = readFile(artDir_ + "/" + part.name + ".svg");
      if (text.empty()) continue;
      Prefetched read;
      read.name = part.name;
      read.content = RasterStore::hashBytes(text);
      read.svg = std::make_unique<SvgDocument>(std::move(text));
      prefetched_.push_back(std::move(read));
      same = std::prev(prefetched_.end());
    }
    // A part of a picture that changed since is left for the picture to rasterise again.
    if (part.key.content != same->content) continue;
    if (SDL_Surface* surface = store_.load(part.name, part.key)) same->parts.emplace_back(part.key, surface);
  }
}

// The read-ahead thread is done before anything of it is used; from then on its pictures are
// taken as their names are first asked for.
void PictureCache::takePrefetched() {
  if (!prefetcher_.joinable()) return;
  prefetcher_.join();
  for (Prefetched& read : prefetched_) {
    auto [at, made] = pictures_.emplace(read.name, Picture{});
    if (!made) {
      for (auto& [key, surface] : read.parts) SDL_FreeSurface(surface);
      continue;
    }
    Picture& picture = at->second;
    picture.svg = std::move(read.svg);
    picture.content = read.content;
    picture.aspect = picture.svg->aspect();
    picture.ready = std::move(read.parts);
    holdingReady_ = holdingReady_ || !picture.ready.empty();
  }
  prefetched_.clear();
  rasterisingFramesLeft_ = kFirstFrames;
  readyUntilFrame_ = frame_ + kMostFramesReady;
}

void PictureCache::dropReady() {
  for (auto& [name, picture] : pictures_) {
    for (auto& [key, surface] : picture.ready) SDL_FreeSurface(surface);
    picture.ready.clear();
  }
  holdingReady_ = false;
}

void PictureCache::nextFrame() {
  if (firstFramesLeft_ > 0 && lastRasterisingFrame_ == frame_ && --firstFramesLeft_ == 0) noteFirstParts();
  if (holdingReady_ && ((lastRasterisingFrame_ == frame_ && --rasterisingFramesLeft_ <= 0) || frame_ >= readyUntilFrame_)) {
    dropReady();
  }
  if (trimAtFrame_ != 0 && frame_ >= trimAtFrame_) {
    giveBackFreedMemory();
    trimAtFrame_ = 0;
  }
  ++frame_;
}

// Written when it differs from the list this start read ahead, so an unchanged start writes
// nothing.
void PictureCache::noteFirstParts() {
  const bool same = std::equal(firstParts_.begin(), firstParts_.end(), readAhead_.begin(), readAhead_.end(),
                               [](const StoredPart& a, const StoredPart& b) {
                                 return a.name == b.name && a.key.content == b.key.content &&
                                        a.key.fullWidth == b.key.fullWidth && a.key.fullHeight == b.key.fullHeight &&
                                        SDL_RectEquals(&a.key.area, &b.key.area);
                               });
  if (!same && !firstParts_.empty()) store_.writeFirstParts(firstParts_);
  firstParts_.clear();
  firstParts_.shrink_to_fit();
}

void PictureCache::releaseTextures() {
  for (auto& [name, picture] : pictures_) drop(picture);
  if (ownAtlas_) ownAtlas_->releaseAll();
}

void PictureCache::useAtlas(int pageSize, int largestEntry, int maxPages) {
  ownAtlas_ = std::make_unique<TextureAtlas>(renderer_, kRasterFormat, std::min(pageSize, largestTexture_),
                                             largestEntry, maxPages);
  atlas_ = ownAtlas_.get();
}

bool PictureCache::placeOnAtlas(Picture& picture, int width, int height) {
  if (!atlas_ || picture.svg == nullptr || !atlas_->fits(width, height)) return false;
  drop(picture);
  AtlasSlot slot = atlas_->allocate(width, height);
  if (!slot.valid()) return false;
  picture.slot = slot;
  picture.texture = atlas_->texture(slot);
  picture.lastUse = frame_;
  keepWithinBudget();
  notePeak();
  return true;
}

void PictureCache::notePeak() { peakTextureBytes_ = std::max(peakTextureBytes_, textureBytes()); }

void PictureCache::adopt(Picture& picture, SDL_Texture* texture) {
  drop(picture);
  picture.texture = texture;
  if (texture == nullptr) return;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  picture.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  textureBytes_ += picture.bytes;
  picture.lastUse = frame_;
  keepWithinBudget();
  notePeak();
}

void PictureCache::drop(Picture& picture) {
  if (picture.texture != nullptr && beforeRelease_) beforeRelease_(currentTexture(picture));
  if (picture.slot.valid()) {
    atlas_->release(picture.slot);
  } else if (picture.texture != nullptr) {
    SDL_DestroyTexture(picture.texture);
  }
  picture.texture = nullptr;
  textureBytes_ -= picture.bytes;
  picture.bytes = 0;
  picture.rasterWidth = picture.rasterHeight = 0;
  picture.window = {};
  picture.partsHeld.clear();
  picture.partsToRead.clear();
  picture.tiles.clear();
}

void PictureCache::keepWithinBudget() {
  while (textureBytes() > budgetBytes_) {
    Picture* oldest = nullptr;
    for (auto& [name, picture] : pictures_) {
      if (picture.texture == nullptr || picture.lastUse >= frame_) continue;
      if (oldest == nullptr || picture.lastUse < oldest->lastUse) oldest = &picture;
    }
    if (oldest == nullptr) return;  // everything held is on screen now: the frame comes first
    drop(*oldest);
    ++evictions_;
  }
}

int PictureCache::bucketFor(float needed, int largest) {
  static constexpr double kQuarterSteps[] = {1.0, 1.189207115002721, 1.414213562373095, 1.681792830507429};
  for (int step = 0;; ++step) {
    const double base = static_cast<double>(kSmallestRaster) * std::ldexp(1.0, step / 4);
    const int bucket = static_cast<int>(std::ceil(base * kQuarterSteps[step % 4] - 1e-9));
    if (static_cast<float>(bucket) >= needed || bucket >= largest) return std::min(bucket, largest);
  }
}

SDL_Texture* PictureCache::texture(std::string_view name, float pixelWidth, float pixelHeight, const PictureArea& shown) {
  const Picture* picture = prepare(name, pixelWidth, pixelHeight, shown);
  return picture == nullptr ? nullptr : currentTexture(*picture);
}

// An atlas page that grew moves its pictures to another texture.
SDL_Texture* PictureCache::currentTexture(const Picture& picture) const {
  return picture.slot.valid() ? atlas_->texture(picture.slot) : picture.texture;
}

PictureView PictureCache::view(std::string_view name, float pixelWidth, float pixelHeight, const PictureArea& shown) {
  const Picture* picture = prepare(name, pixelWidth, pixelHeight, shown);
  PictureView view;
  if (picture == nullptr || picture->texture == nullptr) return view;
  view.texture = currentTexture(*picture);
  if (picture->slot.valid()) {
    view.uv = atlas_->uv(picture->slot);
    view.width = picture->slot.area.w;
    view.height = picture->slot.area.h;
  } else if (picture->svg != nullptr && picture->rasterWidth > 0 &&
             (picture->window.w != picture->rasterWidth || picture->window.h != picture->rasterHeight)) {
    const SDL_Rect& window = picture->window;
    const auto fullWidth = static_cast<float>(picture->rasterWidth), fullHeight = static_cast<float>(picture->rasterHeight);
    view.width = picture->rasterWidth;
    view.height = picture->rasterHeight;
    view.part = {static_cast<float>(window.x) / fullWidth, static_cast<float>(window.y) / fullHeight,
                 static_cast<float>(window.w) / fullWidth, static_cast<float>(window.h) / fullHeight};
  } else {
    SDL_QueryTexture(picture->texture, nullptr, nullptr, &view.width, &view.height);
  }
  return view;
}

PictureCache::Picture* PictureCache::prepare(std::string_view name, float pixelWidth, float pixelHeight,
                                             const PictureArea& shown) {
  Picture& picture = load(name);
  if (picture.missing) return nullptr;
  picture.lastUse = frame_;
  if (!picture.bitmapPath.empty()) {
    // A bitmap has the pixels it has; it is only read again after the renderer lost it.
    if (picture.texture == nullptr) adopt(picture, toTexture(renderer_, IMG_Load(picture.bitmapPath.c_str())));
    return &picture;
  }
  want(name, pixelWidth, pixelHeight, shown);
  rasteriseWanted();
  return picture.missing ? nullptr : &picture;
}

void PictureCache::want(std::string_view name, float pixelWidth, float pixelHeight, const PictureArea& shown) {
  Picture& picture = load(name);
  if (picture.missing || picture.svg == nullptr) return;
  picture.lastUse = frame_;
  // Enough pixels across for the width, and for the height given the picture's proportions.
  const float neededWidth = std::max(std::abs(pixelWidth), std::abs(pixelHeight) * picture.aspect);
  if (picture.wanted) {
    picture.wantedWidth = std::max(picture.wantedWidth, neededWidth);
    picture.wantedArea = unite(picture.wantedArea, shown);
    return;
  }
  picture.wanted = true;
  picture.wantedWidth = neededWidth;
  picture.wantedArea = shown;
  wanted_.emplace_back(&picture, pictures_.find(name)->first);
}

void PictureCache::rasteriseWanted() {
  // The tallest first: the atlas's shelves then pack a frame's new pictures tightly.
  if (atlas_ && wanted_.size() > 1) {
    std::stable_sort(wanted_.begin(), wanted_.end(), [](const auto& a, const auto& b) {
      return a.first->wantedWidth / a.first->aspect > b.first->wantedWidth / b.first->aspect;
    });
  }
  for (auto& [picture, name] : wanted_) {
    picture->wanted = false;
    const int bucket = bucketFor(picture->wantedWidth, largestTexture_);
    if ((picture->texture == nullptr || bucket > picture->rasterWidth) && !makeTexture(*picture, bucket, name)) continue;
    queueTiles(*picture, name);
  }
  wanted_.clear();
  if (jobs_.empty()) return;
  lastRasterisingFrame_ = frame_;
  for (Job& job : jobs_) {
    Picture& picture = *job.picture;
    const RasterKey key{picture.content, picture.rasterWidth, picture.rasterHeight, job.area};
    if (firstFramesLeft_ > 0 && store_.enabled()) firstParts_.push_back({std::string(job.name), key});
    for (auto it = picture.ready.begin(); it != picture.ready.end(); ++it) {
      if (it->first.fullWidth != key.fullWidth || it->first.fullHeight != key.fullHeight ||
          !SDL_RectEquals(&it->first.area, &key.area)) {
        continue;
      }
      job.surface = it->second;
      picture.ready.erase(it);
      partsFromStore_.fetch_add(1);
      ++partsReadAhead_;
      break;
    }
  }
  std::sort(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) { return a.area.w * a.area.h > b.area.w * b.area.h; });
  // Parts read ahead are ready: only the others go to the workers, so a start that read
  // everything ahead starts no thread at all.
  jobsToDo_.clear();
  for (std::size_t i = 0; i < jobs_.size(); ++i) {
    if (jobs_[i].surface == nullptr) jobsToDo_.push_back(i);
  }
  workers_.run(jobsToDo_.size(), [this](std::size_t i) { jobs_[jobsToDo_[i]].surface = rasteriseJob(jobs_[jobsToDo_[i]]); });
  for (Job& job : jobs_) upload(job);
  jobs_.clear();
  // The first frame that rasterises is the one a start waits for; the next that does gives the
  // memory back at once (later frames would build on top of it), and a quiet spell after
  // the first does it too.
  if (rasterisedBefore_) {
    giveBackFreedMemory();
    trimAtFrame_ = 0;
  } else {
    trimAtFrame_ = frame_ + kFramesBeforeTrim;
  }
  rasterisedBefore_ = true;
}

// On a worker thread: the part from the store when it has it, else rasterised (and stored).
SDL_Surface* PictureCache::rasteriseJob(const Job& job) {
  const Picture& picture = *job.picture;
  const RasterKey key{picture.content, picture.rasterWidth, picture.rasterHeight, job.area};
  if (SDL_Surface* stored = store_.load(job.name, key)) {
    partsFromStore_.fetch_add(1);
    return stored;
  }
  SDL_Surface* surface = picture.svg->rasterise(job.area, picture.rasterWidth, picture.rasterHeight);
  partsRasterised_.fetch_add(1);
  if (surface != nullptr && surface->format->format != kRasterFormat) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kRasterFormat, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  if (surface != nullptr && surface->w > 0 && surface->h > 0) store_.save(job.name, key, *surface);
  return surface;
}

PictureCache::Picture& PictureCache::load(std::string_view name) {
  if (auto found = pictures_.find(name); found != pictures_.end()) return found->second;
  if (prefetcher_.joinable()) {
    takePrefetched();
    if (auto found = pictures_.find(name); found != pictures_.end()) return found->second;
  }
  Picture& picture = pictures_.emplace(std::string(name), Picture{}).first->second;
  if (!isSafeName(name)) {
    picture.missing = true;
    engine::log("picture name refused: " + std::string(name));
    return picture;
  }
  const std::string base = artDir_ + "/" + std::string(name);
  std::string svg = readFile(base + ".svg");
  if (!svg.empty()) {
    if (store_.enabled()) picture.content = RasterStore::hashBytes(svg);
    picture.svg = std::make_unique<SvgDocument>(std::move(svg));
    picture.aspect = picture.svg->aspect();
    return picture;
  }
  picture.bitmapPath = base + ".png";
  adopt(picture, toTexture(renderer_, IMG_Load(picture.bitmapPath.c_str())));
  if (picture.texture == nullptr) {
    picture.missing = true;
    engine::log("picture not found: " + base + ".svg");
  }
  return picture;
}

bool PictureCache::makeTexture(Picture& picture, int width, std::string_view name) {
  // Rounded up like the SVG loader does, so the bottom row is never cut off.
  int height = std::max(1, static_cast<int>(std::ceil(static_cast<double>(width) / picture.aspect - 1e-3)));
  if (height > largestTexture_) {
    height = largestTexture_;
    width = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * picture.aspect)));
  }
  if (placeOnAtlas(picture, width, height)) {
    startRaster(picture, width, height);
    return true;
  }
  const SDL_Rect window = windowFor(picture, width, height, shownPixels(picture.wantedArea, width, height));
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kRasterFormat, SDL_TEXTUREACCESS_STATIC, window.w, window.h);
  if (texture == nullptr) {
    engine::log("no texture for picture " + std::string(name) + " (" + SDL_GetError() + ")");
    return false;
  }
  setSmoothBlending(texture);
  adopt(picture, texture);
  startRaster(picture, width, height);
  picture.window = window;
  return true;
}

// The raster pixels a texture of the picture's own holds so that `wanted` is in it: the tiles
// of `wanted` and a margin, on each side along which the picture is bigger than the screen; all
// of it otherwise. A picture drawn whole at once (no frame to cut parts from) is held whole.
SDL_Rect PictureCache::windowFor(const Picture& picture, int width, int height, const SDL_Rect& wanted) const {
  SDL_Rect window{0, 0, width, height};
  if (picture.svg == nullptr || !picture.svg->framed()) return window;
  int first = 0, last = 0;
  windowSpan(wanted.x, wanted.w, width, windowBeyondWidth_, first, last);
  window.x = first;
  window.w = last - first;
  windowSpan(wanted.y, wanted.h, height, windowBeyondHeight_, first, last);
  window.y = first;
  window.h = last - first;
  return window;
}

// More of a windowed picture shows: a texture for the bigger `window` replaces the old one,
// which goes first, so the two are never held at once. What the old one held is not drawn again:
// each of its parts is read back from the store, as it was kept, once it shows again. (Copying
// the old texture into the new one on the renderer would need a render target, and on a
// software driver the draw that copies costs more memory in compiled code than it saves.)
bool PictureCache::growWindow(Picture& picture, const SDL_Rect& window, std::string_view name) {
  if (beforeRelease_) beforeRelease_(picture.texture);
  SDL_DestroyTexture(picture.texture);
  picture.texture = nullptr;
  textureBytes_ -= picture.bytes;
  picture.bytes = 0;
  SDL_Texture* grown = SDL_CreateTexture(renderer_, kRasterFormat, SDL_TEXTUREACCESS_STATIC, window.w, window.h);
  if (grown == nullptr) {
    engine::log("no texture for picture " + std::string(name) + " (" + SDL_GetError() + ")");
    drop(picture);  // made again, from the first tile, the next time it is drawn
    return false;
  }
  setSmoothBlending(grown);
  picture.texture = grown;
  picture.window = window;
  picture.bytes = static_cast<std::size_t>(window.w) * static_cast<std::size_t>(window.h) * 4;
  textureBytes_ += picture.bytes;
  ++windowGrowths_;
  std::fill(picture.tiles.begin(), picture.tiles.end(), Tile::Empty);
  picture.partsToRead.insert(picture.partsToRead.end(), picture.partsHeld.begin(), picture.partsHeld.end());
  picture.partsHeld.clear();
  keepWithinBudget();
  notePeak();
  return true;
}

// A new raster size: every tile of it is still to be drawn.
void PictureCache::startRaster(Picture& picture, int width, int height) {
  picture.rasterWidth = width;
  picture.rasterHeight = height;
  picture.tilesAcross = (width + kTileSize - 1) / kTileSize;
  picture.tilesDown = (height + kTileSize - 1) / kTileSize;
  picture.tiles.assign(static_cast<std::size_t>(picture.tilesAcross * picture.tilesDown), Tile::Empty);
  ++rasterisations_;
}

void PictureCache::queueTiles(Picture& picture, std::string_view name) {
  if (!picture.svg->framed() || picture.slot.valid()) {
    // Without a frame to cut parts from, the picture is rasterised whole, once per size; so is
    // one on the atlas, whose frame of edge texels is made from the whole picture.
    if (picture.tiles.front() == Tile::Empty) queueArea(picture, name, 0, 0, picture.tilesAcross - 1, picture.tilesDown - 1);
    return;
  }
  const SDL_Rect shown = shownPixels(picture.wantedArea, picture.rasterWidth, picture.rasterHeight);
  if (shown.w <= 0 || shown.h <= 0) return;
  // Tiles of it outside the window: the window grows to take them in first (and if it cannot,
  // what it holds is still filled).
  if (!contains(picture.window, shown) &&
      !growWindow(picture, uniteRects(picture.window, windowFor(picture, picture.rasterWidth, picture.rasterHeight, shown)), name)) {
    return;
  }
  const SDL_Rect& window = picture.window;
  const int left = std::max(shown.x, window.x), right = std::min(shown.x + shown.w, window.x + window.w);
  const int top = std::max(shown.y, window.y), bottom = std::min(shown.y + shown.h, window.y + window.h);
  if (right <= left || bottom <= top) return;
  // Parts an earlier window held that show again are read back as they were cut (the store's
  // keys), in the order they were first put up, one at a time, so no more than one of them is
  // in memory beside the texture; one the store lost is drawn with the rest.
  const SDL_Rect wanted{left, top, right - left, bottom - top};
  if (!picture.partsToRead.empty()) {
    std::vector<SDL_Rect> toRead;
    toRead.swap(picture.partsToRead);
    for (const SDL_Rect& part : toRead) {
      if (SDL_HasIntersection(&part, &wanted) == SDL_FALSE) {
        picture.partsToRead.push_back(part);
        continue;
      }
      Job job{&picture, name, part, store_.load(name, {picture.content, picture.rasterWidth, picture.rasterHeight, part})};
      if (job.surface != nullptr) {
        partsFromStore_.fetch_add(1);
        upload(job);
      } else {
        setTiles(picture, part, Tile::Queued);
        jobs_.push_back(job);
      }
    }
  }
  // The smallest block of tiles holding every shown tile still empty.
  int firstX = picture.tilesAcross, firstY = picture.tilesDown, lastX = -1, lastY = -1;
  for (int y = top / kTileSize; y <= (bottom - 1) / kTileSize; ++y) {
    for (int x = left / kTileSize; x <= (right - 1) / kTileSize; ++x) {
      if (picture.tiles[static_cast<std::size_t>(y * picture.tilesAcross + x)] != Tile::Empty) continue;
      firstX = std::min(firstX, x);
      lastX = std::max(lastX, x);
      firstY = std::min(firstY, y);
      lastY = std::max(lastY, y);
    }
  }
  if (lastX < 0) return;
  // Split into bands for the workers, none too small to be worth its parse. Bands, because the
  // rasteriser walks every row of its part once for each shape of the picture, whatever the width.
  const int rows = lastY - firstY + 1;
  const int pixels = (lastX - firstX + 1) * rows * kTileSize * kTileSize;
  const int parts = std::clamp(pixels / kSmallestPart, 1, std::min(workers_.workers(), rows));
  for (int part = 0; part < parts; ++part) {
    queueArea(picture, name, firstX, firstY + rows * part / parts, lastX, firstY + rows * (part + 1) / parts - 1);
  }
}

void PictureCache::queueArea(Picture& picture, std::string_view name, int firstX, int firstY, int lastX, int lastY) {
  const int left = firstX * kTileSize, top = firstY * kTileSize;
  const SDL_Rect area{left, top, std::min(picture.rasterWidth, (lastX + 1) * kTileSize) - left,
                      std::min(picture.rasterHeight, (lastY + 1) * kTileSize) - top};
  setTiles(picture, area, Tile::Queued);
  jobs_.push_back(Job{&picture, name, area, nullptr});
}

void PictureCache::setTiles(Picture& picture, const SDL_Rect& area, Tile state) {
  for (int y = area.y / kTileSize; y <= (area.y + area.h - 1) / kTileSize; ++y) {
    for (int x = area.x / kTileSize; x <= (area.x + area.w - 1) / kTileSize; ++x) {
      picture.tiles[static_cast<std::size_t>(y * picture.tilesAcross + x)] = state;
    }
  }
}

void PictureCache::upload(Job& job) {
  Picture& picture = *job.picture;
  SDL_Surface* surface = job.surface;
  job.surface = nullptr;
  if (surface != nullptr && surface->format->format != kRasterFormat) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kRasterFormat, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (!picture.missing) engine::log("picture could not be read: " + std::string(job.name) + ".svg (" + SDL_GetError() + ")");
    picture.missing = true;
    return;
  }
  if (picture.missing || picture.texture == nullptr) {
    SDL_FreeSurface(surface);
    return;
  }
  SDL_Rect area = job.area;
  if (!picture.svg->framed() && (surface->w != picture.rasterWidth || surface->h != picture.rasterHeight)) {
    // Its proportions are known now that it has been drawn once.
    picture.aspect = static_cast<float>(surface->w) / static_cast<float>(surface->h);
    --rasterisations_;
    if (!makeTexture(picture, surface->w, job.name) || picture.rasterHeight != surface->h) {
      SDL_FreeSurface(surface);
      return;
    }
    area = {0, 0, surface->w, surface->h};
  }
  if (picture.slot.valid()) {
    atlas_->upload(picture.slot, *surface);
  } else {
    // Parts are cut in the whole raster's pixels; the texture holds its window of them.
    if (!contains(picture.window, area)) {
      setTiles(picture, area, Tile::Empty);
      SDL_FreeSurface(surface);
      return;
    }
    const SDL_Rect to{area.x - picture.window.x, area.y - picture.window.y, area.w, area.h};
    SDL_UpdateTexture(picture.texture, &to, surface->pixels, surface->pitch);
    if (picture.window.w != picture.rasterWidth || picture.window.h != picture.rasterHeight) {
      // A part drawn over whole is no longer what the texture holds there.
      const auto covered = [&](const SDL_Rect& part) { return contains(area, part); };
      picture.partsHeld.erase(std::remove_if(picture.partsHeld.begin(), picture.partsHeld.end(), covered),
                              picture.partsHeld.end());
      picture.partsToRead.erase(std::remove_if(picture.partsToRead.begin(), picture.partsToRead.end(), covered),
                                picture.partsToRead.end());
      picture.partsHeld.push_back(area);
    }
  }
  pixelsRasterised_ += static_cast<std::int64_t>(area.w) * area.h;
  setTiles(picture, area, Tile::Filled);
  SDL_FreeSurface(surface);
}

}  // namespace engine

// A picture drawn much bigger than the screen gets a texture holding only a window of its raster
// around what shows. Its texels must be the whole raster's texels at the window's place; panning
// grows the window, reading back what it held from the store (nothing drawn twice), without
// leaving the renderer's target, viewport or clip changed; the budget counts the window's bytes; parts kept on disk by an
// earlier start land at their place in a window. Each check is against the same cache holding
// the whole raster, on a software renderer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app_test_folder.hpp"
#include "engine/sdl/picture_cache.hpp"
#include "engine/sdl/svg_document.hpp"
#include "grid_picture.hpp"

namespace engine {
namespace {

constexpr int kScreen = 256;  // what the cache is told shows at once
constexpr int kRaster = 1024;  // the picture's raster: four screens across
constexpr int kTile = PictureCache::kTileSize;

// The texels of `texture`, read through a target of its size; the renderer's target comes back.
std::vector<Uint32> texelsOf(SDL_Renderer* renderer, SDL_Texture* texture, int& width, int& height) {
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  std::vector<Uint32> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  SDL_Texture* copy = SDL_CreateTexture(renderer, PictureCache::kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  if (copy == nullptr) return {};
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_SetRenderTarget(renderer, copy);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderReadPixels(renderer, nullptr, PictureCache::kPixelFormat, texels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetRenderTarget(renderer, previous);
  SDL_DestroyTexture(copy);
  return texels;
}

struct Held {
  std::vector<Uint32> texels;
  int width = 0, height = 0;
  SDL_Rect window{};  // in raster pixels
};

class PictureWindow : public testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(art.file("grid.svg")) << gridPicture();
    std::ofstream(art.file("small.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
        << R"(<rect x="8" y="8" width="48" height="48" fill="#f0c040"/></svg>)";
    screen.reset(SDL_CreateRGBSurfaceWithFormat(0, kScreen, kScreen, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(screen, nullptr);
    renderer = SDL_CreateSoftwareRenderer(screen.get());
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    windowed.reset();
    whole.reset();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  }
  std::unique_ptr<PictureCache> makeCache(bool windows, std::size_t budget = PictureCache::kDefaultBudgetBytes,
                                          const std::string& store = {}) {
    auto cache = std::make_unique<PictureCache>(renderer, art.path(), 2, budget, store);
    if (windows) cache->windowPicturesBeyond(kScreen, kScreen);
    return cache;
  }
  // One frame of `pictures` showing `shown` of the grid, as the backend names and draws it.
  PictureView show(PictureCache& pictures, const PictureArea& shown) {
    pictures.nextFrame();
    pictures.want("grid", kRaster, kRaster, shown);
    pictures.rasteriseWanted();
    return pictures.view("grid", kRaster, kRaster, shown);
  }
  Held held(const PictureView& view) {
    Held result;
    if (view.texture == nullptr) return result;
    result.texels = texelsOf(renderer, view.texture, result.width, result.height);
    result.window = {static_cast<int>(std::lround(view.part.x * static_cast<float>(view.width))),
                     static_cast<int>(std::lround(view.part.y * static_cast<float>(view.height))),
                     static_cast<int>(std::lround(view.part.w * static_cast<float>(view.width))),
                     static_cast<int>(std::lround(view.part.h * static_cast<float>(view.height)))};
    return result;
  }
  // Texels of `area` (raster pixels) for which `wrong(held, x, y)` holds, counting those the
  // window does not hold at all as wrong too.
  template <class Wrong>
  static int countWrong(const Held& window, const SDL_Rect& area, Wrong wrong) {
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
      for (int x = area.x; x < area.x + area.w; ++x) {
        const int wx = x - window.window.x, wy = y - window.window.y;
        if (wx < 0 || wy < 0 || wx >= window.width || wy >= window.height) {
          ++count;
          continue;
        }
        const std::size_t at = static_cast<std::size_t>(wy) * static_cast<std::size_t>(window.width) + static_cast<std::size_t>(wx);
        count += wrong(window.texels[at], x, y) ? 1 : 0;
      }
    }
    return count;
  }
  // Texels of `area` (raster pixels) that differ between a window and the whole raster.
  static int differing(const Held& window, const Held& all, const SDL_Rect& area) {
    return countWrong(window, area, [&](Uint32 held, int x, int y) {
      return held != all.texels[static_cast<std::size_t>(y) * kRaster + static_cast<std::size_t>(x)];
    });
  }
  // Texels of `area` in a window that are not the picture's own there (drawn whole, straight from
  // its file), beyond what cutting it in parts moves at an edge.
  int wrongFromFile(const Held& window, const SDL_Rect& area) {
    if (file.empty()) {
      const SvgDocument document(gridPicture());
      SDL_Surface* drawn = document.rasterise({0, 0, kRaster, kRaster}, kRaster, kRaster);
      SDL_Surface* converted = drawn == nullptr ? nullptr : SDL_ConvertSurfaceFormat(drawn, PictureCache::kPixelFormat, 0);
      if (drawn != nullptr) SDL_FreeSurface(drawn);
      if (converted == nullptr) return area.w * area.h;
      file.resize(static_cast<std::size_t>(kRaster) * kRaster);
      for (int y = 0; y < kRaster; ++y) {
        std::memcpy(&file[static_cast<std::size_t>(y) * kRaster], static_cast<const Uint8*>(converted->pixels) + y * converted->pitch,
                    kRaster * 4);
      }
      SDL_FreeSurface(converted);
    }
    return countWrong(window, area, [&](Uint32 a, int x, int y) {
      const Uint32 b = file[static_cast<std::size_t>(y) * kRaster + static_cast<std::size_t>(x)];
      int most = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
      }
      return most > 3;
    });
  }
  // The raster pixels of `shown`, as the cache widens them for smooth scaling.
  static SDL_Rect pixelsOf(const PictureArea& shown) {
    const int left = std::max(0, static_cast<int>(std::floor(shown.left * kRaster)) - 2);
    const int top = std::max(0, static_cast<int>(std::floor(shown.top * kRaster)) - 2);
    const int right = std::min(kRaster, static_cast<int>(std::ceil(shown.right * kRaster)) + 2);
    const int bottom = std::min(kRaster, static_cast<int>(std::ceil(shown.bottom * kRaster)) + 2);
    return {left, top, right - left, bottom - top};
  }

  TestFolder art{"window-art"};
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen{nullptr, &SDL_FreeSurface};
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<PictureCache> windowed, whole;
  std::vector<Uint32> file;  // the picture drawn whole from its file, once asked for
};

TEST_F(PictureWindow, APictureMuchBiggerThanTheScreenHoldsOnlyTheWindowAroundWhatShows) {
  windowed = makeCache(true);
  whole = makeCache(false);
  const PictureArea shown{0.3f, 0.4f, 0.55f, 0.62f};
  const PictureView view = show(*windowed, shown);
  const PictureView all = show(*whole, shown);
  ASSERT_NE(view.texture, nullptr);
  ASSERT_TRUE(all.whole());
  EXPECT_FALSE(view.whole());
  EXPECT_EQ(view.width, kRaster) << "the picture's own texels, not the window's";
  const Held window = held(view), raster = held(all);
  ASSERT_EQ(raster.width, kRaster);
  // The tiles that show and two more each side, no more.
  const SDL_Rect needed = pixelsOf(shown);
  const int tilesAcross = (needed.x + needed.w - 1) / kTile - needed.x / kTile + 1 + 2 * PictureCache::kWindowMarginTiles;
  const int tilesDown = (needed.y + needed.h - 1) / kTile - needed.y / kTile + 1 + 2 * PictureCache::kWindowMarginTiles;
  EXPECT_EQ(window.width, tilesAcross * kTile);
  EXPECT_EQ(window.height, tilesDown * kTile);
  EXPECT_EQ(window.window.x % kTile, 0);
  EXPECT_EQ(window.window.y % kTile, 0);
  EXPECT_EQ(window.window.w, window.width);
  EXPECT_EQ(window.window.h, window.height);
  EXPECT_EQ(windowed->textureBytes(), static_cast<std::size_t>(window.width) * window.height * 4);
  EXPECT_EQ(whole->textureBytes(), static_cast<std::size_t>(kRaster) * kRaster * 4);
  // What shows is the whole raster's texels, at the window's place.
  EXPECT_EQ(differing(window, raster, needed), 0);
  EXPECT_LE(wrongFromFile(window, needed), needed.w * needed.h / 50);
  EXPECT_EQ(windowed->pixelsRasterised(), whole->pixelsRasterised());
  // A picture that fits the screen and its margins is held whole, however little of it shows.
  auto fits = makeCache(true);
  fits->want("grid", 300, 300, shown);
  fits->rasteriseWanted();
  const PictureView fitting = fits->view("grid", 300, 300, shown);
  EXPECT_TRUE(fitting.whole());
  int width = 0, height = 0;
  SDL_QueryTexture(fitting.texture, nullptr, nullptr, &width, &height);
  EXPECT_EQ(width, fitting.width);
  EXPECT_EQ(height, fitting.height);
  EXPECT_GE(width, 300);
}

TEST_F(PictureWindow, PanningGrowsTheWindowReadingBackWhatItHeldAndLeavesTheRendererAsItWas) {
  TestFolder windowedStore{"window-store"}, wholeStore{"whole-store"};
  windowed = makeCache(true, PictureCache::kDefaultBudgetBytes, windowedStore.path());
  whole = makeCache(false, PictureCache::kDefaultBudgetBytes, wholeStore.path());
  // The frame is being drawn into a texture of its own, inside a clip and a viewport.
  SDL_Texture* frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreen, kScreen);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(SDL_SetRenderTarget(renderer, frame), 0);
  const SDL_Rect viewport{4, 8, 240, 200}, clip{10, 12, 100, 90};
  SDL_RenderSetViewport(renderer, &viewport);
  SDL_RenderSetClipRect(renderer, &clip);
  // A quarter of the picture across at a time, in steps of a little less than a tile, along
  // rows there and back, down the whole picture.
  std::vector<PictureArea> steps;
  for (int row = 0; row < 5; ++row) {
    for (int step = 0; step <= 12; ++step) {
      const float x = 0.0595f * static_cast<float>(row % 2 == 0 ? step : 12 - step);
      const float y = 0.19f * static_cast<float>(row);
      steps.push_back({x, y, x + 0.25f, y + 0.24f});
    }
  }
  int grown = 0;
  for (const PictureArea& shown : steps) {
    const PictureView view = show(*windowed, shown);
    const PictureView all = show(*whole, shown);
    ASSERT_NE(view.texture, nullptr);
    EXPECT_EQ(SDL_GetRenderTarget(renderer), frame);
    SDL_Rect nowViewport{}, nowClip{};
    SDL_RenderGetViewport(renderer, &nowViewport);
    SDL_RenderGetClipRect(renderer, &nowClip);
    EXPECT_TRUE(SDL_RectEquals(&nowViewport, &viewport)) << nowViewport.x << "," << nowViewport.y << " " << nowViewport.w;
    EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer));
    EXPECT_TRUE(SDL_RectEquals(&nowClip, &clip)) << nowClip.x << "," << nowClip.y << " " << nowClip.w;
    SDL_SetRenderTarget(renderer, nullptr);
    const Held window = held(view), raster = held(all);
    SDL_SetRenderTarget(renderer, frame);
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetClipRect(renderer, &clip);
    ASSERT_EQ(differing(window, raster, pixelsOf(shown)), 0) << shown.left << "," << shown.top;
    const SDL_Rect needed = pixelsOf(shown);
    ASSERT_LE(wrongFromFile(window, needed), needed.w * needed.h / 50) << shown.left << "," << shown.top;
    EXPECT_EQ(windowed->textureBytes(), static_cast<std::size_t>(window.width) * window.height * 4);
    grown = windowed->windowGrowths();
  }
  EXPECT_GE(grown, 4) << "the window grew as the picture was panned across";
  // Nothing was drawn twice: the window drew what the whole raster drew, part for part, and
  // read back from the store what an earlier window held as it showed again.
  EXPECT_EQ(windowed->partsRasterised(), whole->partsRasterised());
  EXPECT_GT(windowed->partsFromStore(), 0);
  EXPECT_EQ(whole->partsFromStore(), 0);
  // Panned over all of it, the window is the whole raster, every texel where it belongs.
  const PictureView last = show(*windowed, {0, 0, 1, 1});
  const PictureView lastAll = show(*whole, {0, 0, 1, 1});
  EXPECT_TRUE(last.whole());
  SDL_SetRenderTarget(renderer, nullptr);
  const Held all = held(last);
  EXPECT_EQ(differing(all, held(lastAll), {0, 0, kRaster, kRaster}), 0);
  EXPECT_LE(wrongFromFile(all, {0, 0, kRaster, kRaster}), kRaster * kRaster / 50);
  // Back to where it started: nothing left to draw.
  const std::int64_t drawn = windowed->pixelsRasterised();
  show(*windowed, steps.front());
  EXPECT_EQ(windowed->pixelsRasterised(), drawn);
  SDL_DestroyTexture(frame);
}

TEST_F(PictureWindow, TheBudgetCountsTheWindowsBytes) {
  const PictureArea shown{0.4f, 0.4f, 0.6f, 0.6f};
  std::size_t windowBytes = 0;
  {
    // How big the window for `shown` is.
    auto probe = makeCache(true);
    const Held window = held(show(*probe, shown));
    ASSERT_LT(window.width, kRaster);
    windowBytes = static_cast<std::size_t>(window.width) * window.height * 4;
  }
  constexpr std::size_t kSmallBytes = 64 * 64 * 4;
  // Room for the window or the small picture, not both; the whole raster would not fit at all.
  windowed = makeCache(true, windowBytes + kSmallBytes / 2);
  PictureCache& pictures = *windowed;
  ASSERT_NE(show(pictures, shown).texture, nullptr);
  EXPECT_EQ(pictures.textureBytes(), windowBytes);
  EXPECT_EQ(pictures.evictions(), 0);
  pictures.nextFrame();
  ASSERT_NE(pictures.texture("small", 64, 64), nullptr);
  EXPECT_EQ(pictures.evictions(), 1) << "the window made room";
  EXPECT_EQ(pictures.textureBytes(), kSmallBytes);
  // Back, it evicts the small one; panned, it grows past the budget for the frame that shows it.
  ASSERT_NE(show(pictures, shown).texture, nullptr);
  EXPECT_EQ(pictures.evictions(), 2);
  EXPECT_EQ(pictures.textureBytes(), windowBytes);
  const Held grown = held(show(pictures, {0.55f, 0.4f, 0.75f, 0.6f}));
  EXPECT_EQ(pictures.windowGrowths(), 1);
  EXPECT_EQ(pictures.textureBytes(), static_cast<std::size_t>(grown.width) * grown.height * 4);
  EXPECT_GT(pictures.textureBytes(), windowBytes);
  // The renderer lost its textures: nothing is counted, and the window comes back when shown.
  pictures.releaseTextures();
  EXPECT_EQ(pictures.textureBytes(), 0u);
  const PictureView back = show(pictures, shown);
  ASSERT_NE(back.texture, nullptr);
  EXPECT_EQ(pictures.textureBytes(), windowBytes);
  whole = makeCache(false);
  EXPECT_EQ(differing(held(back), held(show(*whole, shown)), pixelsOf(shown)), 0);
}

// Parts kept by an earlier start are keyed in the whole raster's pixels; a start holding a window
// puts them at their place in it, whether they were read ahead or read when asked for.
TEST_F(PictureWindow, PartsKeptByAnEarlierStartLandAtTheirPlaceInTheWindow) {
  const PictureArea shown{0.52f, 0.31f, 0.77f, 0.55f};
  for (const bool readAhead : {true, false}) {
    SCOPED_TRACE(readAhead ? "read ahead" : "read when asked for");
    TestFolder store{"window-store"};
    Held earlier;
    {
      auto first = makeCache(false, PictureCache::kDefaultBudgetBytes, store.path());
      earlier = held(show(*first, shown));
      ASSERT_GT(first->partsRasterised(), 0);
      first->settleBeforeExit();
    }
    if (!readAhead) std::remove((store.path() + "/first.parts").c_str());
    auto next = makeCache(true, PictureCache::kDefaultBudgetBytes, store.path());
    const PictureView view = show(*next, shown);
    ASSERT_FALSE(view.whole());
    EXPECT_EQ(next->partsRasterised(), 0) << "every part came from the store";
    EXPECT_GT(next->partsFromStore(), 0);
    EXPECT_EQ(next->partsReadAhead() > 0, readAhead);
    const Held window = held(view);
    EXPECT_EQ(differing(window, earlier, pixelsOf(shown)), 0);
    EXPECT_LE(wrongFromFile(window, pixelsOf(shown)), pixelsOf(shown).w * pixelsOf(shown).h / 50);
  }
}

}  // namespace
}  // namespace engine

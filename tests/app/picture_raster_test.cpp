// Rasterising pictures in parts: the raster size ladder, reading an SVG's frame, parts that
// match the whole picture pixel for pixel, and the batch that runs parts on several threads.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/picture_cache.hpp"
#include "engine/sdl/svg_document.hpp"
#include "engine/sdl/worker_batch.hpp"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr wrap(SDL_Surface* surface) { return SurfacePtr(surface, &SDL_FreeSurface); }

SurfacePtr rasteriseWhole(const std::string& svg, int width) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SurfacePtr surface = wrap(IMG_LoadSizedSVG_RW(source, width, 0));
  SDL_RWclose(source);
  return surface;
}

const Uint8* pixel(const SDL_Surface& surface, int x, int y) {
  return static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4;
}

struct Difference {
  int largest = 0;  // of any channel
  int pixels = 0;   // that differ by more than rounding
};

// How `part` differs from the same pixels of `whole`.
Difference compare(const SDL_Surface& whole, const SDL_Surface& part, const SDL_Rect& area) {
  Difference difference;
  for (int y = 0; y < area.h; ++y) {
    for (int x = 0; x < area.w; ++x) {
      const Uint8* a = pixel(whole, area.x + x, area.y + y);
      const Uint8* b = pixel(part, x, y);
      int most = 0;
      for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(a[c] - b[c]));
      difference.largest = std::max(difference.largest, most);
      difference.pixels += most > 3 ? 1 : 0;
    }
  }
  return difference;
}

std::string readContent(const std::string& relative) {
  std::ifstream file(std::string(DUCKISLE_CONTENT_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Shapes of every kind the parts must keep or leave out correctly: filled and stroked paths
// far apart, an arc, a relative path, a group with a transform, a shape bleeding off the edge.
const std::string kBusyPicture =
    R"~(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="10 20 300 200">)~"
    R"~(<rect x="10" y="20" width="300" height="200" fill="#8ccced"/>)~"
    R"~(<path d="M20 30C60 10 120 60 90 110Z" fill="#ff0000"/>)~"
    R"~(<path d="M200 150L290 210L220 215Z" fill="none" stroke="#223344" stroke-width="9" stroke-linejoin="miter"/>)~"
    R"~(<path d="M150 40A30 30 0 0 1 210 40Z" fill="#00aa00"/>)~"
    R"~(<path d="m40 180 l40 -30 l30 35 z" fill="#aa00aa"/>)~"
    R"~(<g transform="translate(120 100)"><path d="M0 0H60V50H0Z" fill="#ffcc00" opacity="0.8"/></g>)~"
    R"~(<path d="M-20 100L40 120L-20 140Z" fill="#000000"/>)~"
    R"~(<circle cx="260" cy="70" r="25" fill="#ffffff" stroke="#775e49" stroke-width="4"/>)~"
    R"~(</svg>)~";

TEST(PictureBuckets, EachStepIsAQuarterOfADoublingAndCoversTheNeed) {
  struct Case {
    float needed;
    int largest;
    int bucket;
  };
  const Case cases[] = {{0.5f, 4096, 16}, {16, 4096, 16},   {16.5f, 4096, 20}, {21, 4096, 23},
                        {30, 4096, 32},   {33, 4096, 39},   {555, 4096, 609},  {2048, 4096, 2048},
                        {2049, 4096, 2436}, {2356, 4096, 2436}, {5000, 4096, 4096}, {3000, 2500, 2500}};
  for (const Case& c : cases) EXPECT_EQ(PictureCache::bucketFor(c.needed, c.largest), c.bucket) << c.needed;
  // Never fewer pixels than needed, never a fifth more across (so under half as many again).
  for (float needed = 16; needed < 4000; needed *= 1.037f) {
    const int bucket = PictureCache::bucketFor(needed, 16384);
    EXPECT_GE(static_cast<float>(bucket), needed);
    EXPECT_LE(static_cast<float>(bucket), needed * 1.19f + 1) << needed;
  }
}

TEST(SvgDocumentFrame, ComesFromTheViewBoxOrTheSize) {
  struct Case {
    const char* root;
    bool framed;
    SvgFrame frame;
  };
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="654.6" height="531.6" viewBox="0 0 654.6 531.6">)", true, {0, 0, 654.6f, 531.6f}},
      {R"(<svg viewBox="-5,10 200 100" width="50%">)", true, {-5, 10, 200, 100}},
      {R"(<svg width="120px" height='60'>)", true, {0, 0, 120, 60}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg">)", false, {}},
      {R"(<svg width="10em" height="5em">)", false, {}},
  };
  for (const Case& c : cases) {
    const SvgDocument document(std::string(c.root) + R"(<rect width="1" height="1"/></svg>)");
    EXPECT_EQ(document.framed(), c.framed) << c.root;
    if (!c.framed) continue;
    EXPECT_FLOAT_EQ(document.frame().x, c.frame.x) << c.root;
    EXPECT_FLOAT_EQ(document.frame().y, c.frame.y) << c.root;
    EXPECT_FLOAT_EQ(document.frame().width, c.frame.width) << c.root;
    EXPECT_FLOAT_EQ(document.aspect(), c.frame.width / c.frame.height) << c.root;
  }
}

TEST(SvgDocumentParts, MatchTheWholePictureHoweverItIsCut) {
  struct Case {
    std::string svg;
    int width;
  };
  const Case cases[] = {{kBusyPicture, 450}, {readContent("art/world/island1.svg"), 700}, {readContent("art/ui/panel.svg"), 609}};
  for (const Case& c : cases) {
    ASSERT_FALSE(c.svg.empty());
    const SvgDocument document(c.svg);
    ASSERT_TRUE(document.framed());
    const SurfacePtr whole = rasteriseWhole(c.svg, c.width);
    ASSERT_NE(whole, nullptr);
    const int height = whole->h;
    // Bands, tiles and odd slices; every one must give the whole picture's pixels.
    const SDL_Rect areas[] = {{0, 0, c.width, height},          {0, 0, c.width, 64},
                              {0, height / 3, c.width, 37},     {c.width / 2, height / 2, 128, 64},
                              {c.width - 50, height - 30, 50, 30}, {13, 7, 1, 90}};
    for (const SDL_Rect& area : areas) {
      const SurfacePtr part = wrap(document.rasterise(area, c.width, height));
      ASSERT_NE(part, nullptr);
      ASSERT_EQ(part->w, area.w);
      ASSERT_EQ(part->h, area.h);
      // Curves are cut into lines a little differently from another origin, which moves a
      // smoothed edge pixel by a fraction; a shifted or missing shape differs everywhere.
      const Difference difference = compare(*whole, *part, area);
      EXPECT_LE(difference.largest, 48) << c.width << " at " << area.x << "," << area.y;
      EXPECT_LE(difference.pixels, 2 + area.w * area.h / 20) << c.width << " at " << area.x << "," << area.y;
    }
  }
}

TEST(SvgDocumentParts, LeaveOutOnlyPathsTheyCannotReach) {
  const SvgDocument document(kBusyPicture);
  // The top-left corner: the red curve is in, the stroked triangle far to the bottom right is
  // not; what cannot be bounded simply (relative data, groups, other shapes) always stays.
  const std::string corner = document.partText({0, 0, 60, 60}, 300);
  EXPECT_NE(corner.find("#ff0000"), std::string::npos);
  EXPECT_EQ(corner.find("#223344"), std::string::npos);
  EXPECT_EQ(corner.find("#00aa00"), std::string::npos);
  EXPECT_NE(corner.find("#aa00aa"), std::string::npos);
  EXPECT_NE(corner.find("#ffcc00"), std::string::npos);
  EXPECT_NE(corner.find("<circle"), std::string::npos);
  EXPECT_NE(corner.find("</svg>"), std::string::npos);
  // The stroke reaches past the triangle's points: a part just beyond them still draws it.
  EXPECT_NE(document.partText({294, 195, 6, 5}, 300).find("#223344"), std::string::npos);
}

TEST(SvgDocumentParts, APictureWithoutAFrameIsRasterisedWhole) {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="40" height="20" fill="#ff0000"/></svg>)";
  const SvgDocument document(svg);
  EXPECT_FALSE(document.framed());
  const SurfacePtr surface = wrap(document.rasterise({0, 0, 80, 80}, 80, 80));
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->w, 80);
  EXPECT_EQ(surface->h, 40);  // its own proportions
}

TEST(SvgDocumentParts, NotAPictureGivesNothing) {
  const SvgDocument document("this is not a picture");
  EXPECT_FALSE(document.framed());
  EXPECT_EQ(wrap(document.rasterise({0, 0, 10, 10}, 10, 10)), nullptr);
}

TEST(WorkerBatchRun, RunsEveryJobExactlyOnce) {
  for (const int workers : {1, 3, 8}) {
    const WorkerBatch batch(workers);
    std::vector<std::atomic<int>> runs(500);
    batch.run(runs.size(), [&](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].load(), 1) << workers << " workers, job " << i;
    bool ran = false;
    batch.run(0, [&](std::size_t) { ran = true; });
    EXPECT_FALSE(ran);
  }
  EXPECT_GE(WorkerBatch(0).workers(), 1);
}

}  // namespace
}  // namespace engine

// The atlas that small pictures share: entries never overlap (frames included), freed room is
// used again, an empty page goes back to the renderer, and each entry's frame repeats its edge
// texels so smooth scaling at its border reads what a texture of its own would have.
#include "engine/sdl/texture_atlas.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ABGR8888;
constexpr int kPad = TextureAtlas::kPadding;

class AtlasTest : public testing::Test {
 protected:
  void SetUp() override {
    screen.reset(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ABGR8888));
    ASSERT_NE(screen, nullptr);
    renderer = SDL_CreateSoftwareRenderer(screen.get());
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    atlas.reset();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  }
  TextureAtlas& make(int pageSize, int largest, int maxPages) {
    atlas = std::make_unique<TextureAtlas>(renderer, kFormat, pageSize, largest, maxPages);
    return *atlas;
  }
  // The page's texels as they are now, read back by drawing the page 1:1 without blending.
  std::vector<Uint32> readPage(const AtlasSlot& slot) {
    SDL_Texture* page = atlas->texture(slot);
    const SDL_Point extent = atlas->pageExtent(slot);
    const SDL_Rect all{0, 0, extent.x, extent.y};
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, page, nullptr, &all);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    std::vector<Uint32> texels(static_cast<std::size_t>(extent.x * extent.y));
    SDL_RenderReadPixels(renderer, &all, kFormat, texels.data(), extent.x * 4);
    return texels;
  }
  // A surface of `w` x `h` whose every texel differs, from `seed` on.
  static std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pattern(int w, int h, Uint32 seed) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat), &SDL_FreeSurface);
    auto* texels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) texels[y * (surface->pitch / 4) + x] = 0xff000000u | (seed + static_cast<Uint32>(y * w + x) * 2654435761u) >> 8;
    return surface;
  }

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen{nullptr, &SDL_FreeSurface};
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<TextureAtlas> atlas;
};

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
  // Frames included: an entry's extruded edge is its own.
  const SDL_Rect fa{a.x - kPad, a.y - kPad, a.w + 2 * kPad, a.h + 2 * kPad};
  const SDL_Rect fb{b.x - kPad, b.y - kPad, b.w + 2 * kPad, b.h + 2 * kPad};
  return SDL_HasIntersection(&fa, &fb) == SDL_TRUE;
}

TEST_F(AtlasTest, EntriesOfMixedSizesShareAPageWithoutTouching) {
  TextureAtlas& pages = make(256, 64, 1);
  const SDL_Point sizes[] = {{20, 30}, {64, 64}, {5, 5}, {33, 17}, {40, 30}, {64, 10}, {12, 60}, {1, 1}, {30, 28}};
  std::vector<AtlasSlot> slots;
  for (int round = 0; round < 3; ++round) {
    for (const SDL_Point& size : sizes) {
      const AtlasSlot slot = pages.allocate(size.x, size.y);
      ASSERT_TRUE(slot.valid()) << size.x << "x" << size.y << " in round " << round;
      EXPECT_EQ(slot.page, 0);
      EXPECT_EQ(slot.area.w, size.x);
      EXPECT_EQ(slot.area.h, size.y);
      EXPECT_GE(slot.area.x, kPad);
      EXPECT_GE(slot.area.y, kPad);
      EXPECT_LE(slot.area.x + slot.area.w + kPad, 256);
      EXPECT_LE(slot.area.y + slot.area.h + kPad, 256);
      for (const AtlasSlot& other : slots) EXPECT_FALSE(overlap(slot.area, other.area));
      slots.push_back(slot);
    }
  }
  EXPECT_EQ(pages.pages(), 1);
  EXPECT_EQ(pages.entries(), static_cast<int>(slots.size()));
  // Texture coordinates are the entry's texels over the page's.
  const SDL_FRect uv = pages.uv(slots[1]);
  EXPECT_FLOAT_EQ(uv.x * 256, static_cast<float>(slots[1].area.x));
  EXPECT_FLOAT_EQ(uv.w * 256, 64);
}

TEST_F(AtlasTest, TooBigForTheAtlasOrNoRoomLeftGivesNoSlot) {
  TextureAtlas& pages = make(128, 64, 1);
  EXPECT_FALSE(pages.fits(65, 10));
  EXPECT_TRUE(pages.fitsWide(65, 10)) << "a line of text may be as wide as a page";
  EXPECT_FALSE(pages.fitsWide(125, 10));
  EXPECT_FALSE(pages.allocate(10, 65).valid());
  EXPECT_FALSE(pages.allocate(125, 10).valid());
  EXPECT_FALSE(pages.allocate(0, 10).valid());
  int placed = 0;
  while (pages.allocate(60, 60).valid()) ++placed;
  EXPECT_EQ(placed, 4) << "four 64 x 64 framed entries fill a 128 page";
  EXPECT_EQ(pages.pages(), 1) << "no second page beyond the limit";
}

TEST_F(AtlasTest, FreedRoomIsUsedAgainAndAnEmptyPageGoesBack) {
  TextureAtlas& pages = make(128, 64, 2);
  AtlasSlot a = pages.allocate(60, 60), b = pages.allocate(60, 60), c = pages.allocate(60, 60),
            d = pages.allocate(60, 60);
  ASSERT_TRUE(a.valid() && b.valid() && c.valid() && d.valid());
  const SDL_Rect wasB = b.area;
  pages.release(b);
  EXPECT_FALSE(b.valid());
  const AtlasSlot again = pages.allocate(50, 58);
  ASSERT_TRUE(again.valid());
  EXPECT_EQ(again.page, a.page) << "the freed room on the first page, not a new page";
  EXPECT_EQ(again.area.x, wasB.x);
  EXPECT_EQ(again.area.y, wasB.y);
  // A full page sends the next entry to a second one; releasing all of the second gives it back.
  AtlasSlot extra = pages.allocate(60, 60);
  ASSERT_TRUE(extra.valid());
  EXPECT_EQ(extra.page, 1);
  EXPECT_EQ(pages.pages(), 2);
  EXPECT_EQ(pages.pageBytes(), (128u * 128 + 128u * 64) * 4) << "the second page only as tall as its shelf";
  pages.release(extra);
  EXPECT_EQ(pages.pages(), 1);
  for (AtlasSlot* slot : {&a, &c, &d}) pages.release(*slot);
  AtlasSlot last = again;
  pages.release(last);
  EXPECT_EQ(pages.pages(), 0);
  EXPECT_EQ(pages.entries(), 0);
  EXPECT_EQ(pages.pageBytes(), 0u);
  EXPECT_TRUE(pages.allocate(64, 64).valid()) << "a page is opened again when needed";
}

TEST_F(AtlasTest, EachEntrySitsInAFrameOfItsOwnEdgeTexels) {
  TextureAtlas& pages = make(256, 64, 1);
  // Two 3 x 2 entries side by side, every texel different.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, kFormat), &SDL_FreeSurface);
  auto* texels = static_cast<Uint32*>(picture->pixels);
  const int stride = picture->pitch / 4;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) texels[y * stride + x] = 0xff000000u | static_cast<Uint32>((y * 3 + x + 1) * 0x101010);
  const AtlasSlot first = pages.allocate(3, 2), second = pages.allocate(3, 2);
  ASSERT_TRUE(first.valid() && second.valid());
  ASSERT_TRUE(pages.upload(first, *picture));
  for (int i = 0; i < 6; ++i) texels[(i / 3) * stride + i % 3] ^= 0x00ffffffu;  // the second differs everywhere
  ASSERT_TRUE(pages.upload(second, *picture));
  const std::vector<Uint32> page = readPage(first);
  auto at = [&](int x, int y) { return page[static_cast<std::size_t>(y * 256 + x)]; };
  for (const AtlasSlot* slot : {&first, &second}) {
    const int left = slot->area.x, top = slot->area.y;
    for (int y = -kPad; y < 2 + kPad; ++y) {
      for (int x = -kPad; x < 3 + kPad; ++x) {
        const int fromX = std::clamp(x, 0, 2), fromY = std::clamp(y, 0, 1);
        EXPECT_EQ(at(left + x, top + y), at(left + fromX, top + fromY)) << "texel " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(at(first.area.x, first.area.y) & 0xffffffu, 0x101010u);
  EXPECT_EQ(at(second.area.x, second.area.y) & 0xffffffu, 0xefefefu);
  // A surface of another size or format is refused.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> wrong(
      SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, kFormat), &SDL_FreeSurface);
  EXPECT_FALSE(pages.upload(first, *wrong));
}

// A page after the first starts a quarter of a page tall; a shelf past its bottom moves it to a
// taller texture with everything it held copied over, while the frame being drawn (its target,
// viewport and clip) goes on untouched.
TEST_F(AtlasTest, ALaterPageGrowsKeepingItsTexelsAndTheRenderersState) {
  TextureAtlas& pages = make(128, 60, 2);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(pages.allocate(60, 60).page, 0);
  std::vector<SDL_Texture*> released;
  int grown = 0;
  pages.setBeforeRelease([&](SDL_Texture* texture) { released.push_back(texture); });
  pages.setAfterGrowth([&] { ++grown; });

  const AtlasSlot first = pages.allocate(60, 20);
  ASSERT_EQ(first.page, 1);
  EXPECT_EQ(pages.pageExtent(first).y, 32);
  const auto firstTexels = pattern(60, 20, 7);
  ASSERT_TRUE(pages.upload(first, *firstTexels));
  SDL_Texture* before = pages.texture(first);

  // The frame being drawn: into a texture of its own, in a viewport, clipped.
  SDL_Texture* frame = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, 64, 64);
  ASSERT_EQ(SDL_SetRenderTarget(renderer, frame), 0);
  const SDL_Rect viewport{3, 4, 40, 30}, clip{5, 6, 10, 12};
  SDL_RenderSetViewport(renderer, &viewport);
  SDL_RenderSetClipRect(renderer, &clip);

  const AtlasSlot second = pages.allocate(60, 40);
  ASSERT_EQ(second.page, 1) << "the page grows instead of refusing the entry";
  EXPECT_EQ(pages.growths(), 1);
  EXPECT_EQ(grown, 1);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0], before) << "told before the old texture goes";
  EXPECT_NE(pages.texture(first), before);
  EXPECT_EQ(pages.texture(first), pages.texture(second));
  EXPECT_EQ(pages.pageExtent(first).y, 128);
  EXPECT_EQ(pages.pageBytes(), 2u * 128 * 128 * 4);

  EXPECT_EQ(SDL_GetRenderTarget(renderer), frame);
  SDL_Rect nowViewport{}, nowClip{};
  SDL_RenderGetViewport(renderer, &nowViewport);
  SDL_RenderGetClipRect(renderer, &nowClip);
  EXPECT_TRUE(SDL_RectEquals(&nowViewport, &viewport));
  EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer));
  EXPECT_TRUE(SDL_RectEquals(&nowClip, &clip));
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(frame);

  // The first entry's texels, frame included, where they were; its coordinates follow the page.
  const SDL_FRect uv = pages.uv(first);
  EXPECT_FLOAT_EQ(uv.y * 128, static_cast<float>(first.area.y));
  EXPECT_FLOAT_EQ(uv.h * 128, 20.0f);
  const std::vector<Uint32> page = readPage(first);
  const auto* source = static_cast<const Uint32*>(firstTexels->pixels);
  for (int y = -kPad; y < 20 + kPad; ++y) {
    for (int x = -kPad; x < 60 + kPad; ++x) {
      const Uint32 expected = source[std::clamp(y, 0, 19) * (firstTexels->pitch / 4) + std::clamp(x, 0, 59)];
      ASSERT_EQ(page[static_cast<std::size_t>((first.area.y + y) * 128 + first.area.x + x)], expected)
          << "texel " << x << "," << y;
    }
  }
  // The records above end with this test; the atlas outlives it.
  pages.setBeforeRelease(nullptr);
  pages.setAfterGrowth(nullptr);
}

// The first page is made whole: every screen fills it, and growing it would copy it twice.
TEST_F(AtlasTest, TheFirstPageIsWholeFromTheStart) {
  TextureAtlas& pages = make(128, 60, 2);
  const AtlasSlot only = pages.allocate(4, 4);
  EXPECT_EQ(pages.pageExtent(only).y, 128);
  EXPECT_EQ(pages.pageBytes(), 128u * 128 * 4);
}

}  // namespace
}  // namespace engine

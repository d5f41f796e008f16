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
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, page, nullptr, nullptr);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    const int size = atlas->pageSize();
    std::vector<Uint32> texels(static_cast<std::size_t>(size * size));
    SDL_RenderReadPixels(renderer, nullptr, kFormat, texels.data(), size * 4);
    return texels;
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
  EXPECT_EQ(pages.pageBytes(), 2u * 128 * 128 * 4);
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

}  // namespace
}  // namespace engine

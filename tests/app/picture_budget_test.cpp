// The picture cache keeps its textures within a budget of bytes: the picture unused the longest
// goes first, one the current frame draws never does, and an evicted picture comes back when it
// is drawn again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "app_test_folder.hpp"
#include "engine/sdl/picture_cache.hpp"

namespace engine {
namespace {

constexpr std::size_t kTextureBytes = 64 * 64 * 4;  // what one 64 × 64 picture holds

class PictureBudget : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a", "b", "c"}) {
      std::ofstream(folder.file(std::string(name) + ".svg"))
          << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
          << R"(<rect x="8" y="8" width="48" height="48" fill="#f0c040"/></svg>)";
    }
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface.get());
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    cache.reset();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  }
  // A cache that holds two such pictures, not three.
  PictureCache& makeCache() {
    cache = std::make_unique<PictureCache>(renderer, folder.path(), 1, 2 * kTextureBytes + kTextureBytes / 2);
    return *cache;
  }
  SDL_Texture* draw(PictureCache& pictures, const char* name) { return pictures.texture(name, 64, 64); }

  TestFolder folder{"budget"};
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, &SDL_FreeSurface};
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<PictureCache> cache;
};

TEST_F(PictureBudget, TheLeastRecentlyDrawnPictureMakesRoom) {
  PictureCache& pictures = makeCache();
  ASSERT_NE(draw(pictures, "a"), nullptr);
  pictures.nextFrame();
  ASSERT_NE(draw(pictures, "b"), nullptr);
  pictures.nextFrame();
  draw(pictures, "a");  // a is used again, so b is now the oldest
  pictures.nextFrame();
  ASSERT_NE(draw(pictures, "c"), nullptr);
  EXPECT_EQ(pictures.evictions(), 1);
  EXPECT_EQ(pictures.textureBytes(), 2 * kTextureBytes);
  EXPECT_LE(pictures.textureBytes(), pictures.budgetBytes());

  // b comes back from its file when drawn again, and a (now the oldest) makes room.
  const int made = pictures.rasterisations();
  pictures.nextFrame();
  EXPECT_NE(draw(pictures, "b"), nullptr);
  EXPECT_EQ(pictures.rasterisations(), made + 1);
  EXPECT_EQ(pictures.evictions(), 2);
  pictures.nextFrame();
  EXPECT_NE(draw(pictures, "c"), nullptr);
  EXPECT_EQ(pictures.rasterisations(), made + 1) << "c was kept";
}

TEST_F(PictureBudget, AFrameThatNeedsMoreThanTheBudgetKeepsAllItDraws) {
  PictureCache& pictures = makeCache();
  SDL_Texture* a = draw(pictures, "a");
  SDL_Texture* b = draw(pictures, "b");
  SDL_Texture* c = draw(pictures, "c");
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(pictures.evictions(), 0);
  EXPECT_EQ(pictures.textureBytes(), 3 * kTextureBytes);
  // The next frame that makes a texture brings the cache back within its budget.
  pictures.nextFrame();
  draw(pictures, "c");
  EXPECT_EQ(pictures.rasterisations(), 3);
  EXPECT_EQ(pictures.evictions(), 0) << "nothing new was made";
}

TEST_F(PictureBudget, LosingTheTexturesEmptiesTheCount) {
  PictureCache& pictures = makeCache();
  draw(pictures, "a");
  draw(pictures, "b");
  pictures.releaseTextures();
  EXPECT_EQ(pictures.textureBytes(), 0u);
  pictures.nextFrame();
  EXPECT_NE(draw(pictures, "a"), nullptr);
  EXPECT_EQ(pictures.textureBytes(), kTextureBytes);
}

// With an atlas the budget counts its pages in full: an evicted picture frees its place, and a
// page whose last picture went is given back. A 128 page holds one 64 x 64 picture (its frame of
// edge texels makes it 68 x 68), so here every picture takes a page of its own.
TEST_F(PictureBudget, AtlasPagesCountInFullAndAPageEmptiedByEvictionGoesBack) {
  constexpr std::size_t kPageBytes = 128 * 128 * 4;
  cache = std::make_unique<PictureCache>(renderer, folder.path(), 1, kPageBytes + kPageBytes / 2);
  PictureCache& pictures = *cache;
  pictures.useAtlas(128, 64, 4);
  ASSERT_NE(draw(pictures, "a"), nullptr);
  const TextureAtlas& atlas = *pictures.atlas();
  EXPECT_EQ(atlas.pages(), 1);
  EXPECT_EQ(pictures.textureBytes(), kPageBytes);
  pictures.nextFrame();
  SDL_Texture* b = draw(pictures, "b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(pictures.evictions(), 1) << "a was unused the longest";
  EXPECT_EQ(atlas.pages(), 1) << "a's page went back";
  EXPECT_EQ(atlas.entries(), 1);
  EXPECT_EQ(pictures.textureBytes(), kPageBytes);
  EXPECT_EQ(pictures.view("b", 64, 64).texture, b);
  EXPECT_EQ(pictures.view("b", 64, 64).width, 64);
  // A frame that shows both (named first, as the backend does) keeps both, over the budget; the
  // next frame that makes a picture trims it again.
  const int made = pictures.rasterisations();
  pictures.nextFrame();
  pictures.want("a", 64, 64);
  pictures.want("b", 64, 64);
  pictures.rasteriseWanted();
  EXPECT_NE(draw(pictures, "a"), nullptr);
  EXPECT_NE(draw(pictures, "b"), nullptr);
  EXPECT_EQ(pictures.rasterisations(), made + 1) << "a came back from its file";
  EXPECT_EQ(atlas.pages(), 2);
  EXPECT_EQ(pictures.peakTextureBytes(), 2 * kPageBytes);
  pictures.nextFrame();
  EXPECT_NE(draw(pictures, "c"), nullptr);
  EXPECT_EQ(pictures.evictions(), 3);
  EXPECT_EQ(atlas.pages(), 1);
  EXPECT_LE(pictures.textureBytes(), pictures.budgetBytes());
  pictures.releaseTextures();
  EXPECT_EQ(pictures.textureBytes(), 0u);
  EXPECT_EQ(atlas.pages(), 0);
}

}  // namespace
}  // namespace engine

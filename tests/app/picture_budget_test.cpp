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

}  // namespace
}  // namespace engine

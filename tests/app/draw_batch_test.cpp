// The draw batch: runs of draws with one texture, blending and clip go out as one call, and
// anything that differs sends the run first, so what is drawn later still lands on top.
#include "engine/sdl/draw_batch.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Draws with SDL's software renderer into a 64 by 64 surface in memory, so the tests need no
// window and can read back single pixels.
class DrawBatchTest : public testing::Test {
 protected:
  void SetUp() override {
    screen.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ABGR8888));
    ASSERT_NE(screen, nullptr);
    renderer = SDL_CreateSoftwareRenderer(screen.get());
    ASSERT_NE(renderer, nullptr);
    // The texels are 0xAABBGGRR in this format, so the first colour is opaque red and the second
    // opaque blue.
    red = solid(0xff0000ffu);
    blue = solid(0xffff0000u);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  // Textures go before the renderer that made them. The surface is freed later, with the fixture's
  // members, so it outlives the renderer drawing into it.
  void TearDown() override {
    for (SDL_Texture* texture : {red, blue})
      if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  }
  SDL_Texture* solid(Uint32 abgr) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    std::vector<Uint32> texels(16, abgr);
    // The pitch is in bytes: 4 texels of 4 bytes make 16.
    SDL_UpdateTexture(texture, nullptr, texels.data(), 16);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
  }
  // Adds a 16 by 16 square that shows the whole texture.
  static void square(DrawBatch& batch, SDL_Texture* texture, float x, float y, SDL_Color color = {255, 255, 255, 255}) {
    const SDL_FPoint corners[4] = {{x, y}, {x + 16, y}, {x + 16, y + 16}, {x, y + 16}};
    batch.addQuad(texture, corners, color, {0, 0, 1, 1});
  }
  static void flat(DrawBatch& batch, float x, float y, SDL_Color color) {
    // The same square as two triangles without a texture, so the texture coordinates are all zero.
    const SDL_Vertex v[6] = {{{x, y}, color, {0, 0}},           {{x + 16, y}, color, {0, 0}},
                             {{x + 16, y + 16}, color, {0, 0}}, {{x, y}, color, {0, 0}},
                             {{x + 16, y + 16}, color, {0, 0}}, {{x, y + 16}, color, {0, 0}}};
    batch.addTriangles(nullptr, v, 6);
  }
  // SDL queues its draws, so they are flushed before the surface is read. Rows are stepped by the
  // pitch, which is in bytes, and the mask drops alpha and leaves 0xBBGGRR.
  Uint32 pixel(int x, int y) const {
    SDL_RenderFlush(renderer);
    const auto* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0xffffffu;
  }

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen{nullptr, &SDL_FreeSurface};
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* red = nullptr;
  SDL_Texture* blue = nullptr;
};

TEST_F(DrawBatchTest, WhatBreaksARunAndWhatDoesNot) {
  struct Case {
    std::string name;
    // A plain function pointer, so the lambdas below cannot capture and get the textures as
    // arguments.
    void (*draw)(DrawBatch&, SDL_Texture* red, SDL_Texture* blue);
    int draws, changes;
  };
  // The two numbers are draws sent and texture changes. The first run counts as a change, and no
  // texture counts as a texture of its own: flat, flat, square, flat gives three runs and three
  // changes. A new clip or blend mode splits the run but keeps the texture, so changes stay at 1.
  const Case cases[] = {
      {"one texture, any tint, turned or not",
       [](DrawBatch& b, SDL_Texture* r, SDL_Texture*) {
         square(b, r, 0, 0);
         square(b, r, 8, 8, {10, 20, 30, 128});
         const SDL_FPoint turned[4] = {{20, 0}, {36, 4}, {32, 20}, {16, 16}};
         b.addQuad(r, turned, {255, 255, 255, 255}, {0.25f, 0, 0.5f, 1}, true);
       },
       1, 1},
      {"texture changes",
       [](DrawBatch& b, SDL_Texture* r, SDL_Texture* u) {
         square(b, r, 0, 0);
         square(b, u, 8, 8);
         square(b, r, 16, 16);
       },
       3, 3},
      {"flat shapes join each other, not a texture",
       [](DrawBatch& b, SDL_Texture* r, SDL_Texture*) {
         flat(b, 0, 0, {0, 255, 0, 255});
         flat(b, 4, 4, {0, 0, 255, 255});
         square(b, r, 8, 8);
         flat(b, 12, 12, {0, 255, 0, 255});
       },
       3, 3},
      {"clip change",
       [](DrawBatch& b, SDL_Texture* r, SDL_Texture*) {
         square(b, r, 0, 0);
         const SDL_Rect clip{0, 0, 32, 32};
         b.setClip(&clip);
         square(b, r, 8, 8);
         b.setClip(nullptr);
         square(b, r, 16, 16);
       },
       3, 1},
      {"blend change",
       [](DrawBatch& b, SDL_Texture* r, SDL_Texture*) {
         square(b, r, 0, 0);
         // Changed on the texture itself while the first square still waits, so the batch has to
         // notice it when the next quad arrives.
         SDL_SetTextureBlendMode(r, SDL_BLENDMODE_ADD);
         square(b, r, 8, 8);
         // Put back because the cases share this texture.
         SDL_SetTextureBlendMode(r, SDL_BLENDMODE_BLEND);
       },
       2, 1},
      {"a texture destroyed while its run waits",
       [](DrawBatch& b, SDL_Texture* r, SDL_Texture*) {
         square(b, r, 0, 0);
         b.forget(r);
         square(b, r, 8, 8);
       },
       2, 1},
  };
  for (const Case& c : cases) {
    // A new batch for each case, so no run, clip or count carries over from the one before.
    DrawBatch batch(renderer);
    c.draw(batch, red, blue);
    batch.flush();
    const DrawStats stats = batch.takeStats();
    EXPECT_EQ(stats.draws, c.draws) << c.name;
    EXPECT_EQ(stats.textureChanges, c.changes) << c.name;
    EXPECT_EQ(batch.takeStats().draws, 0) << c.name << ": counting starts afresh";
  }
}

TEST_F(DrawBatchTest, LaterDrawsLandOnTopWithinARunAndAcrossRuns) {
  DrawBatch batch(renderer);
  square(batch, red, 0, 0);
  square(batch, blue, 8, 8);   // another texture: sent after the red one
  square(batch, red, 12, 12);  // back to red, on top of the blue
  flat(batch, 30, 30, {0, 255, 0, 255});
  flat(batch, 34, 34, {255, 255, 255, 255});  // same run, later: on top
  batch.flush();
  // The points are chosen by overlap: (4, 4) lies only in the first red square, (10, 10) also in
  // the blue one, and (14, 14) in all three, where the last red must win. (32, 32) lies in the
  // green square before the white one starts at 34, and (40, 40) in both.
  EXPECT_EQ(pixel(4, 4), 0x0000ffu);
  EXPECT_EQ(pixel(10, 10), 0xff0000u);
  EXPECT_EQ(pixel(14, 14), 0x0000ffu);
  EXPECT_EQ(pixel(32, 32), 0x00ff00u);
  EXPECT_EQ(pixel(40, 40), 0xffffffu);
  // Only the three textured squares count as quads; the flat ones were added as triangles.
  EXPECT_EQ(batch.takeStats().quads, 3);
}

// Flushing, changing the clip and forgetting a texture may each send a waiting run, but with
// nothing waiting none of them may cause a draw.
TEST_F(DrawBatchTest, NothingGatheredSendsNothing) {
  DrawBatch batch(renderer);
  batch.flush();
  batch.setClip(nullptr);
  batch.forget(red);
  EXPECT_EQ(batch.takeStats().draws, 0);
}

}  // namespace
}  // namespace engine

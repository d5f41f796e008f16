// What reaches the backend: sprites in draw order, the camera, particles, sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.hpp"

namespace {

using testsupport::EngineFixture;

// Each test arranges objects in the scene that SetUp makes, runs a frame, and then reads the
// recorded last frame, so the checks are on plain data and not on pixels.
class DrawingTest : public EngineFixture {
 protected:
  void SetUp() override { makeScene(); }
  // The name doubles as the picture, which is how drawnPictures() tells the sprites apart
  // afterwards.
  engine::SpriteRenderer& sprite(const std::string& name, int layer, int order) {
    auto& o = scene().createObject(name);
    auto& s = o.addComponent<engine::SpriteRenderer>(name);
    s.sortingLayer = layer;
    s.sortingOrder = order;
    return s;
  }
  std::vector<std::string> drawnPictures() const {
    std::vector<std::string> out;
    for (const auto& s : lastFrame().sprites) out.push_back(s.picture);
    return out;
  }
};

TEST_F(DrawingTest, SpritesAreSortedByLayerThenOrderKeepingCreationOrderOnTies) {
  // The layer outranks the order: this sprite has the lowest order of all and is made first, yet
  // it comes out last.
  sprite("ui", engine::kSortingUi, -100);
  sprite("front", 0, 50);
  sprite("tieA", 0, 10);
  sprite("back", 0, -5);
  sprite("tieB", 0, 10);
  auto& hidden = sprite("hidden", 0, 0);
  // A hidden object and a disabled component are separate ways to drop a sprite, and neither may
  // leave an entry in the frame.
  hidden.gameObject().setActive(false);
  auto& disabled = sprite("disabled", 0, 0);
  disabled.setEnabled(false);
  frame();
  EXPECT_EQ(drawnPictures(), (std::vector<std::string>{"back", "tieA", "tieB", "front", "ui"}));
}

TEST_F(DrawingTest, ASpriteDrawsAtItsWorldRectWithFlipTintAndPivot) {
  auto& parent = scene().createObject("parent");
  parent.setLocalPosition({1, 1, 0});
  parent.setLocalEulerAngles({0, 180, 0});
  auto& o = scene().createObject("duck", &parent);
  // The parent's half turn about Y negates this x, so the world x is 1 - 1 = 0.
  o.setLocalPosition({1, 0, 0});
  o.setLocalScale({2, 2, 1});
  auto& s = o.addComponent<engine::SpriteRenderer>("ducks/duck01", engine::Vec2{1, 0.5f});
  // The unit size {1, 0.5} scaled by 2 gives a 2 × 1 rect. With the pivot on the bottom edge at y
  // = 1, the centre lies half a height above it, at 1.5.
  s.pivot = {0.5f, 0};
  s.color = {1, 0, 0, 0.5f};
  frame();
  const auto* drawn = lastFrame().findSprite("ducks/duck01");
  ASSERT_NE(drawn, nullptr);
  EXPECT_NEAR(drawn->rect.cx, 0, 1e-5f);   // mirrored about the parent
  EXPECT_NEAR(drawn->rect.cy, 1.5f, 1e-5f); // pivot at the bottom edge
  EXPECT_FLOAT_EQ(drawn->rect.w, 2);
  EXPECT_FLOAT_EQ(drawn->rect.h, 1);
  EXPECT_TRUE(drawn->flipX);
  EXPECT_FLOAT_EQ(drawn->tint.a, 0.5f);
}

TEST_F(DrawingTest, TheCameraViewIsPassedOn) {
  scene().mainCamera()->gameObject().setLocalPosition({3, -2, -10});
  scene().mainCamera()->orthographicSize = 7;
  frame();
  EXPECT_FLOAT_EQ(lastFrame().camera.x, 3);
  EXPECT_FLOAT_EQ(lastFrame().camera.y, -2);
  EXPECT_FLOAT_EQ(lastFrame().camera.size, 7);
}

TEST_F(DrawingTest, ParticlesStayWithinTheirBufferAndCanBeMovedThroughIt) {
  auto& o = scene().createObject("coins");
  auto& p = o.addComponent<engine::ParticleSystem>();
  p.maxParticles = 8;
  // The burst asks for more than maxParticles, so the count must stop at 8.
  p.burst = 20;
  p.startLifetime = 1;
  p.picture = "fx/coin";
  p.play();
  EXPECT_EQ(p.particleCount(), 8);
  std::vector<engine::Particle> buffer(8);
  const int n = p.getParticles(buffer);
  ASSERT_EQ(n, 8);
  // The buffer holds copies, so moving them has no effect until setParticles() hands them back.
  for (auto& particle : buffer) particle.position = {4, 4, 0};
  p.setParticles(buffer);
  frame();
  EXPECT_EQ(lastFrame().sprites.size(), 8u);
  EXPECT_NEAR(lastFrame().sprites[0].rect.cx, 4, 0.1f);
  // This outlasts the one-second lifetime, after which the system also stops playing without being
  // told to.
  advance(1.2f);
  EXPECT_EQ(p.particleCount(), 0) << "lifetimes ran out";
  EXPECT_FALSE(p.isPlaying());
}

TEST_F(DrawingTest, SoundsPlayOnlyFromShownObjectsAndAreRecorded) {
  auto& shown = scene().createObject("a").addComponent<engine::Sound>("click");
  auto& hidden = scene().createObject("b").addComponent<engine::Sound>("coin");
  hidden.gameObject().setActive(false);
  shown.play();
  hidden.play();
  // A second play() of the same sound gets its own entry, while the hidden one in between leaves
  // none.
  shown.play();
  EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"click", "click"}));
}

}  // namespace

// Tweens (easing end values, loops, ownership) and the animator's parameters and triggers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.hpp"

namespace {

using engine::Ease;
using testsupport::EngineFixture;

// One row per curve: atHalf is the value expected for an input of 0.5. For a plain power n an
// ease-in gives 0.5 to the n and its ease-out gives one minus that, so InCubic expects 0.125 and
// OutCubic 0.875.
struct EaseCase {
  Ease curve;
  float atHalf;
};

class EasingTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTest, StartsAtZeroEndsAtOneAndPassesTheMidpointValue) {
  const EaseCase c = GetParam();
  EXPECT_NEAR(engine::ease(c.curve, 0), 0, 1e-6f);
  EXPECT_NEAR(engine::ease(c.curve, 1), 1, 1e-6f);
  EXPECT_NEAR(engine::ease(c.curve, 0.5f), c.atHalf, 1e-4f);
  // An input past the end has to hold the end value; unclamped, InQuad at 2 would give 4.
  EXPECT_NEAR(engine::ease(c.curve, 2), 1, 1e-6f) << "clamped";
}

// OutBack is expected above 1 at the midpoint, so callers cannot assume that eased values stay
// within 0 to 1 between the two ends.
INSTANTIATE_TEST_SUITE_P(Curves, EasingTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InQuad, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InCubic, 0.125f},
                                           EaseCase{Ease::OutCubic, 0.875f}, EaseCase{Ease::InQuart, 0.0625f},
                                           EaseCase{Ease::OutQuart, 0.9375f}, EaseCase{Ease::InOutQuad, 0.5f},
                                           EaseCase{Ease::InOutQuart, 0.5f}, EaseCase{Ease::OutSine, 0.70711f},
                                           EaseCase{Ease::OutBack, 1.0877f}, EaseCase{Ease::OutBounce, 0.765625f}));

class TweenTest : public EngineFixture {
 protected:
  void SetUp() override { makeScene(); }
};

// A tween made between frames runs from the next frame; one made during a frame's update
// waits for the frame after.
TEST_F(TweenTest, ReachesItsEndValueAfterItsDurationWithTheChosenEase) {
  auto& page = scene().createObject("page");
  page.setLocalScale({0, 0, 0});
  bool done = false;
  // The callback writes to a local through a reference, so it must not run after the test body
  // returns; the four frames below finish the tween before that.
  engine::tweenScale(page, {1, 1, 1}, 0.2f).setEase(Ease::Linear).onComplete([&] { done = true; });
  frame(0.05f);
  EXPECT_NEAR(page.localScale().x, 0.25f, 1e-5f);
  // Now 0.15 s of 0.2 s have passed, hence 0.75, and the completion callback must still be
  // pending.
  frames(2, 0.05f);
  EXPECT_NEAR(page.localScale().x, 0.75f, 1e-5f);
  EXPECT_FALSE(done);
  frame(0.05f);
  EXPECT_FLOAT_EQ(page.localScale().x, 1);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, CameraSizeWithQuarticEaseOut) {
  auto* camera = scene().mainCamera();
  ASSERT_NE(camera, nullptr);
  camera->orthographicSize = 9;
  engine::tweenCameraSize(*camera, 5, 0.3f).setEase(Ease::OutQuart);
  frames(3, 0.05f);  // half way
  // Six frames fill the 0.3 s, so after three t is 0.5, where OutQuart has covered 0.9375 of the
  // way from 9 to 5, giving 5.25.
  EXPECT_NEAR(camera->orthographicSize, 9 - 4 * 0.9375f, 1e-4f);
  frames(3, 0.05f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
}

TEST_F(TweenTest, LoopsRestartOrPingPong) {
  auto& spinner = scene().createObject("spinner");
  // Angles of 0 and 360 are the same orientation, so a shortest-way rotation would not move at
  // all; FullTurn makes the tween sweep the whole range.
  engine::tweenRotation(spinner, {0, 0, 360}, 1, engine::RotateMode::FullTurn)
      .setEase(Ease::Linear)
      .setLoops(-1, engine::LoopType::Restart);
  auto& bob = scene().createObject("bob");
  // With PingPong each direction counts as one loop, so two loops are one trip up and one back, 2
  // s in all.
  engine::tweenLocalY(bob, 1, 1).setEase(Ease::Linear).setLoops(2, engine::LoopType::PingPong);
  frames(5, 0.1f);
  EXPECT_NEAR(spinner.localEulerAngles().z, 180, 1e-3f) << "a full turn, not the shortest way";
  frames(10, 0.1f);  // 1.5 s in
  EXPECT_NEAR(spinner.localEulerAngles().z, 180, 1e-3f) << "each loop starts again from the start";
  EXPECT_NEAR(bob.localPosition().y, 0.5f, 1e-4f) << "on the way back";
  // This brings the total to 2.1 s, one frame past the end of the second loop.
  frames(6, 0.1f);
  EXPECT_FLOAT_EQ(bob.localPosition().y, 0) << "two loops of ping-pong end where they began";
  // Only the endless spinner is left; a tween that has run out of loops no longer counts as
  // active.
  EXPECT_EQ(scene().tweens().activeCount(), 1u);
}

TEST_F(TweenTest, ATweenGoesWithItsTargetAndCanBeKilled) {
  auto& a = scene().createObject("a");
  auto& b = scene().createObject("b");
  engine::tweenLocalPosition(a, {5, 0, 0}, 1);
  auto tween = engine::tweenLocalPosition(b, {5, 0, 0}, 1);
  frame(0.1f);
  scene().destroy(a);
  // No frame runs between the kill and the check, so the jump from near the start to x = 5 has to
  // happen inside the call itself.
  tween.kill(true);
  EXPECT_FLOAT_EQ(b.localPosition().x, 5) << "killed with completion jumps to the end";
  EXPECT_FALSE(tween.isActive());
  frame(0.1f);
  EXPECT_EQ(scene().tweens().activeCount(), 0u);
}

TEST_F(TweenTest, PopInRestartsFromZeroEvenWhileRunning) {
  auto& page = scene().createObject("page");
  engine::popIn(page);
  frame(0.1f);
  EXPECT_GT(page.localScale().x, 0);
  // The scale must drop to zero within the call, not at the next frame, or the page would show at
  // its old size until then.
  engine::popIn(page);
  EXPECT_EQ(page.localScale().x, 0);
  frame(0.1f);
  // Had the first pop-in kept running it would have finished at 1 in this frame.
  EXPECT_FLOAT_EQ(page.localScale().x, engine::ease(engine::kDefaultEase, 0.5f));
  frame(0.1f);
  EXPECT_FLOAT_EQ(page.localScale().x, 1);
}

class AnimatorTest : public EngineFixture {
 protected:
  // GoogleTest builds a new fixture object for each test, so these pointers start null and SetUp
  // fills them for that test's scene.
  engine::GameObject* duck = nullptr;
  engine::SpriteRenderer* body = nullptr;
  engine::Animator* animator = nullptr;

  void SetUp() override {
    makeScene();
    duck = &scene().createObject("duck");
    auto& bodyObject = scene().createObject("body", duck);
    body = &bodyObject.addComponent<engine::SpriteRenderer>("ducks/duck01_stand");
    animator = &duck->addComponent<engine::Animator>();
    animator->addClip(clip("stand", true, {{0, "ducks/duck01_stand"}}));
    // The second key splits the 0.5 s clip in half: walk1 shows from 0 and walk2 from 0.25 until
    // the loop wraps.
    animator->addClip(clip("walk", true, {{0, "ducks/duck01_walk1"}, {0.25f, "ducks/duck01_walk2"}}));
    // Not looping, so the clip has an end at 0.5 s at which control can return to the integer
    // rules.
    animator->addClip(clip("happy", false, {{0, "ducks/duck01_happy"}}, 0.5f));
    engine::AnimationClip flip{"walkLeft", 1, true, {}};
    // The empty path addresses the animator's own object, unlike the picture tracks, which name
    // the child "body". The flip is set on the duck and the body inherits it.
    flip.tracks.push_back({"", engine::ClipProperty::FlipX, {{0, {}, true, {}}}});
    animator->addClip(flip);
    animator->setDefaultClip("stand");
    animator->whenInteger("moveint", 1, "walk");
    animator->whenInteger("moveint", 2, "walkLeft");
    animator->onTrigger("happy", "happy");
  }

  static engine::AnimationClip clip(std::string name, bool loop, std::vector<std::pair<float, std::string>> pictures,
                                    float length = 0.5f) {
    engine::AnimationClip c{std::move(name), length, loop, {}};
    engine::ClipTrack track{"body", engine::ClipProperty::Picture, {}};
    // Only the time and the picture matter on a Picture track; the boolean is the field the FlipX
    // track above uses.
    for (auto& [time, picture] : pictures) track.keys.push_back({time, {}, false, picture});
    c.tracks.push_back(track);
    return c;
  }
};

TEST_F(AnimatorTest, IntegerParameterChoosesTheClipAndItsKeysSwapPictures) {
  frame(0.1f);
  EXPECT_EQ(animator->currentClip(), "stand");
  animator->setInteger("moveint", 1);
  frame(0.1f);
  EXPECT_EQ(animator->currentClip(), "walk");
  EXPECT_EQ(body->picture, "ducks/duck01_walk1");
  // The frame that switched clips already counted 0.1 s, so two more reach 0.3 s, past the key at
  // 0.25.
  frames(2, 0.1f);
  EXPECT_EQ(body->picture, "ducks/duck01_walk2");
  // At 0.6 s the looping clip is 0.1 s into its second round, back on its first key.
  frames(3, 0.1f);
  EXPECT_EQ(body->picture, "ducks/duck01_walk1") << "looped";
  animator->setInteger("moveint", 2);
  frame(0.1f);
  EXPECT_TRUE(duck->worldFlippedX());
  EXPECT_TRUE(body->gameObject().worldFlippedX());
  animator->setInteger("moveint", 5);
  frame(0.1f);
  EXPECT_EQ(animator->currentClip(), "stand") << "no rule: the default clip";
}

TEST_F(AnimatorTest, ATriggerPlaysItsClipOnceThenHandsBack) {
  animator->setInteger("moveint", 1);
  frame(0.1f);
  // The integer stays at 1 throughout, which is why "walk" and not the default clip takes over
  // afterwards.
  animator->setTrigger("happy");
  frame(0.1f);
  EXPECT_EQ(animator->currentClip(), "happy");
  EXPECT_EQ(body->picture, "ducks/duck01_happy");
  EXPECT_FALSE(animator->isTriggerSet("happy")) << "used up";
  // Four frames make 0.4 s of the 0.5 s clip, so it still plays; the fifth ends it.
  frames(3, 0.1f);
  EXPECT_EQ(animator->currentClip(), "happy");
  frame(0.1f);
  EXPECT_EQ(animator->currentClip(), "walk");
}

}  // namespace

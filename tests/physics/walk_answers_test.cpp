// A walking sensor keeps each exact answer about a nearby body for as long as the clearance found
// with it allows, and a resting sensor that nothing came near keeps its pairs without a look.
// A world rebuilt from nothing at every step remembers nothing, so its first step's Enters are
// the exact answers: every case here walks, turns, rests and changes things around the sensors,
// and compares the pairs with such a world at every step.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/physics_world.hpp"
#include "physics/piece_world.hpp"
#include "physics/shape_builders.hpp"

namespace {

using namespace physics_test;
using engine::physics::BodyId;
using engine::physics::PhysicsWorld;
using engine::physics::TriggerEvent;
using engine::physics::TriggerPhase;

constexpr float kStep = 0.02f;

Pairs freshOverlaps(const std::vector<Piece>& pieces) {
  PhysicsWorld fresh;
  build(fresh, pieces);
  fresh.step(kStep);
  return overlapsOf(fresh, true);
}

struct NamedShape {
  const char* name;
  ShapeDef shape;
};

// A sensor walks straight through another body and out again, in strides down to a ten-
// thousandth of a unit, stopping now and then: an answer kept one stride too long shows as a
// pair on the wrong side of a touching line.
TEST(WalkAnswersTest, StridesAcrossTouchingLinesAgreeWithAFreshWorld) {
  const std::vector<NamedShape> walkers{
      {"circle", asSensor(circle(0.4f, {0, 0.3f}))},
      {"capsule", asSensor(capsule({0.4f, 0.9f}))},
      {"turned box", asSensor(box({0.6f, 0.3f}, 30))},
      {"pebble", asSensor(circle(0.02f))},  // its centre is inside an outline for most of an overlap
  };
  const std::vector<NamedShape> others{
      {"box", box({1.0f, 0.6f})},
      {"turned box", box({1.0f, 0.6f}, 37)},
      {"circle", circle(0.35f)},
      {"triangle", polygon({{-0.6f, -0.4f}, {0.6f, -0.4f}, {0, 0.7f}}, 12)},
      {"diamond", polygon({{0, -0.65f}, {0.9f, 0}, {0, 0.65f}, {-0.9f, 0}})},
  };
  const std::vector<Vec2> headings{{1, 0}, {0.8f, 0.6f}, {0.6f, -0.8f}};
  for (const NamedShape& walker : walkers) {
    for (const NamedShape& other : others) {
      for (Vec2 heading : headings) {
        SCOPED_TRACE(std::string(walker.name) + " through " + other.name + " heading " + std::to_string(heading.x));
        std::vector<Piece> pieces(2);
        pieces[0].at = {-3 * heading.x, -3 * heading.y + 0.1f};
        pieces[0].shapes.push_back(walker.shape);
        pieces[1].at = {0, 0};
        pieces[1].angle = 20;
        pieces[1].shapes.push_back(other.shape);
        PhysicsWorld world;
        build(world, pieces);
        bool inside = false;
        int crossings = 0;
        for (int step = 0; step < 2000 && pieces[0].at.x * heading.x + pieces[0].at.y * heading.y < 3; ++step) {
          // Strides of a ten-thousandth and of a hundredth of a unit take turns, twenty steps
          // each, so lines are crossed both ways; every seventh step the walker rests.
          const Pairs expected = freshOverlaps(pieces);
          world.step(kStep);
          ASSERT_EQ(overlapsOf(world, false), expected) << "step " << step;
          const bool now = !expected.empty();
          if (now != inside) ++crossings;
          inside = now;
          if (step % 7 == 6) continue;
          const float stride = std::fmod(static_cast<float>(step), 40.0f) < 20 ? 1e-4f : 0.013f;
          pieces[0].at = {pieces[0].at.x + heading.x * stride, pieces[0].at.y + heading.y * stride};
          world.setTransform(1, pieces[0].at, pieces[0].angle);
        }
        EXPECT_GE(crossings, 2) << "the walk went in and came out";
      }
    }
  }
}

// Many walkers over a crowd of resting bodies, for a long time, with everything that can make a
// kept answer wrong: walkers turning, resting and going on, gaining shapes, going dark or away;
// bodies near them nudged by a hair, jumping next to them, gaining shapes, going dark, coming
// back, being destroyed or made under them; resting sensors among them. Rays and points are
// asked between the placements and the step, where the world has not yet moved anything.
TEST(WalkAnswersTest, WalkersAndRestingSensorsAgreeWithAFreshWorldWhileEverythingChanges) {
  std::mt19937 random(20261225);
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };

  auto tile = [&](Vec2 at) {
    Piece piece;
    piece.at = at;
    piece.angle = uniform(-180, 180);
    switch (random() % 4) {
      case 0: piece.shapes.push_back(polygon({{0, -0.4f}, {0.6f, 0}, {0, 0.4f}, {-0.6f, 0}})); break;
      case 1: piece.shapes.push_back(circle(uniform(0.1f, 0.3f))); break;
      case 2: piece.shapes.push_back(asSensor(circle(uniform(0.2f, 0.4f)))); break;  // a resting sensor
      default: piece.shapes.push_back(box({uniform(0.2f, 0.8f), uniform(0.2f, 0.8f)})); break;
    }
    return piece;
  };

  std::vector<Piece> pieces;
  std::vector<float> headings;
  std::vector<int> resting;
  constexpr std::size_t kWalkers = 8;
  for (std::size_t i = 0; i < kWalkers; ++i) {
    Piece walker;
    walker.at = {uniform(-3, 3), uniform(-3, 3)};
    switch (i % 4) {
      case 0: walker.shapes.push_back(asSensor(circle(uniform(0.3f, 0.5f), {0, 0.4f}))); break;
      case 1: walker.shapes.push_back(asSensor(capsule({0.4f, 0.9f}))); break;
      case 2: walker.shapes.push_back(asSensor(box({0.5f, 0.3f}, 15))); break;
      default: walker.shapes.push_back(asSensor(circle(0.35f))); break;
    }
    pieces.push_back(walker);
    headings.push_back(uniform(0, 6.283f));
    resting.push_back(0);
  }
  for (int i = 0; i < 60; ++i) pieces.push_back(tile({uniform(-4, 4), uniform(-4, 4)}));
  PhysicsWorld world;
  build(world, pieces);

  auto live = [&](std::size_t i) { return !pieces[i].destroyed; };
  auto nearWalker = [&](float spread) {
    const Piece& walker = pieces[random() % kWalkers];
    return Vec2{walker.at.x + uniform(-spread, spread), walker.at.y + uniform(-spread, spread)};
  };
  int changes = 0;
  for (int step = 0; step < 1500; ++step) {
    for (std::size_t i = 0; i < kWalkers; ++i) {
      Piece& walker = pieces[i];
      const auto body = static_cast<BodyId>(i + 1);
      if (!live(i)) continue;
      if (chance(0.0005)) {
        walker.destroyed = true;
        world.destroyBody(body);
        ++changes;
        continue;
      }
      if (resting[i] > 0) {
        --resting[i];
        continue;
      }
      if (chance(0.01)) resting[i] = static_cast<int>(random() % 5) + 1;
      if (chance(0.02)) headings[i] = uniform(0, 6.283f);
      if (chance(0.01)) walker.angle = uniform(-180, 180);  // a turn: no answer may be kept
      const float pace = chance(0.3) ? uniform(1e-5f, 1e-3f) : uniform(0.005f, 0.03f);
      walker.at = {walker.at.x + std::cos(headings[i]) * pace, walker.at.y + std::sin(headings[i]) * pace};
      if (std::fabs(walker.at.x) > 4 || std::fabs(walker.at.y) > 4) headings[i] += 3.1416f;
      world.setTransform(body, walker.at, walker.angle);
      // Changes made right after a placement, before any step: they act where it was placed.
      if (chance(0.003) && walker.shapes.size() < 3) {
        walker.shapes.push_back(asSensor(circle(0.2f, {uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f)})));
        world.addShape(body, walker.shapes.back());
        ++changes;
      }
      if (chance(0.005)) {
        walker.enabled = !walker.enabled;
        world.setEnabled(body, walker.enabled);
        ++changes;
      }
    }
    for (std::size_t i = kWalkers; i < pieces.size(); ++i) {
      Piece& piece = pieces[i];
      const auto body = static_cast<BodyId>(i + 1);
      if (!live(i)) continue;
      if (chance(0.001)) {
        piece.destroyed = true;
        world.destroyBody(body);
        ++changes;
      } else if (chance(0.004)) {
        piece.at = nearWalker(0.9f);  // a jump into a walker's way
        world.setTransform(body, piece.at, piece.angle);
        ++changes;
      } else if (chance(0.01)) {
        // A hair's move: a kept answer of a walker nearby must not outlive it.
        piece.at = {piece.at.x + uniform(-2e-3f, 2e-3f), piece.at.y + uniform(-2e-3f, 2e-3f)};
        world.setTransform(body, piece.at, piece.angle);
        ++changes;
      } else if (chance(0.006)) {
        piece.enabled = !piece.enabled;
        world.setEnabled(body, piece.enabled);
        ++changes;
      } else if (chance(0.002) && piece.shapes.size() < 3) {
        piece.shapes.push_back(box({0.3f, 0.3f}, 0, {uniform(-0.6f, 0.6f), uniform(-0.6f, 0.6f)}));
        world.addShape(body, piece.shapes.back());
        ++changes;
      }
    }
    if (chance(0.02)) {
      pieces.push_back(tile(nearWalker(0.7f)));
      const Piece& born = pieces.back();
      const BodyId body = world.createBody(nullptr, born.at, born.angle, false);
      ASSERT_EQ(body, pieces.size());
      world.addShape(body, born.shapes[0]);
      ++changes;
    }
    // Rays and points, between placements and the step, see everything where it was placed.
    if (step % 3 == 0) {
      PhysicsWorld fresh;
      build(fresh, pieces);
      for (int probe = 0; probe < 4; ++probe) {
        const Vec2 at = nearWalker(0.6f);
        if (probe % 2 == 0) {  // the first question of the step is a ray
          const Vec2 towards{uniform(-1, 1), uniform(-1, 1)};
          const auto ray = world.raycast(at, towards, 1.5f), freshRay = fresh.raycast(at, towards, 1.5f);
          ASSERT_EQ(ray.has_value(), freshRay.has_value()) << "step " << step;
          if (ray) {
            EXPECT_EQ(ray->body, freshRay->body);
            EXPECT_EQ(ray->fraction, freshRay->fraction);
          }
        } else {
          std::vector<engine::physics::RayHit> hits, freshHits;
          world.overlapPointAll(at, hits);
          fresh.overlapPointAll(at, freshHits);
          ASSERT_EQ(hits.size(), freshHits.size()) << "step " << step;
          for (std::size_t h = 0; h < hits.size(); ++h) EXPECT_EQ(hits[h].body, freshHits[h].body);
        }
      }
    }
    world.step(kStep);
    ASSERT_EQ(overlapsOf(world, false), freshOverlaps(pieces)) << "step " << step;
  }
  EXPECT_GT(changes, 200);
}

// A walker's kept answers and the box its list covers were found with the shapes it had: a shape
// it gains while walking reaches whatever it reaches on that very step, however far away.
TEST(WalkAnswersTest, AShapeAWalkerGainsReachesAtOnce) {
  for (const bool placedFirst : {true, false}) {
    SCOPED_TRACE(placedFirst ? "placed, then grown" : "grown, then placed");
    PhysicsWorld world;
    const BodyId walker = world.createBody(nullptr, {0, 0}, 0, false);
    world.addShape(walker, asSensor(circle(0.3f)));
    const BodyId post = world.createBody(nullptr, {3.05f, 0}, 0, false);
    world.addShape(post, box({0.4f, 0.4f}));
    float x = 0;
    for (int step = 0; step < 10; ++step) {
      x += 0.01f;
      world.setTransform(walker, {x, 0}, 0);
      world.step(kStep);
      ASSERT_TRUE(world.events().empty()) << "step " << step;
    }
    x += 0.01f;
    if (placedFirst) world.setTransform(walker, {x, 0}, 0);
    world.addShape(walker, asSensor(circle(0.3f, {2.8f, 0})));  // an arm out to the post
    if (!placedFirst) world.setTransform(walker, {x, 0}, 0);
    world.step(kStep);
    EXPECT_EQ(overlapsOf(world, true), (Pairs{{walker, post}}));
    x += 0.01f;
    world.setTransform(walker, {x, 0}, 0);
    world.step(kStep);
    EXPECT_EQ(overlapsOf(world, false), (Pairs{{walker, post}}));
    EXPECT_TRUE(world.changes().empty());
  }
}

// A resting sensor among many resting ones keeps its pairs untouched by a look only while nothing
// that changed reaches it: each way a partner can leave ends the pair on that very step, and a
// sensor that goes away takes its pairs with it, while the others' pairs go on.
TEST(WalkAnswersTest, RestingSensorsHearEveryWayAPartnerLeaves) {
  struct Leave {
    const char* how;
    void (*act)(PhysicsWorld&, BodyId partner, BodyId sensor);
  };
  // The middle sensor (3) rests at x 1.2 with its rim at 1.7; its post (4) spans 1.6 to 2.8.
  const std::vector<Leave> leaves{
      {"partner jumps far away", [](PhysicsWorld& w, BodyId p, BodyId) { w.setTransform(p, {40, 40}, 0); }},
      {"partner slides a hair out", [](PhysicsWorld& w, BodyId p, BodyId) { w.setTransform(p, {2.31f, 0}, 0); }},
      {"partner goes dark", [](PhysicsWorld& w, BodyId p, BodyId) { w.setEnabled(p, false); }},
      {"partner is destroyed", [](PhysicsWorld& w, BodyId p, BodyId) { w.destroyBody(p); }},
      {"sensor goes dark", [](PhysicsWorld& w, BodyId, BodyId s) { w.setEnabled(s, false); }},
      {"sensor is destroyed", [](PhysicsWorld& w, BodyId, BodyId s) { w.destroyBody(s); }},
  };
  for (const Leave& leave : leaves) {
    SCOPED_TRACE(leave.how);
    PhysicsWorld world;
    // Sensors 1, 3 and 5 in a row, each over its own post (2, 4, 6), far apart from each other.
    std::vector<BodyId> sensors, posts;
    for (int i = 0; i < 3; ++i) {
      const float x = 10.0f * static_cast<float>(i - 1);
      sensors.push_back(world.createBody(nullptr, {x + 1.2f, 0}, 0, false));
      world.addShape(sensors.back(), asSensor(circle(0.5f)));
      posts.push_back(world.createBody(nullptr, {x + 2.2f, 0}, 0, false));
      world.addShape(posts.back(), box({1.2f, 1.2f}));
    }
    world.step(kStep);
    world.step(kStep);
    ASSERT_EQ(overlapsOf(world, false), (Pairs{{1, 2}, {3, 4}, {5, 6}}));
    leave.act(world, posts[1], sensors[1]);
    world.step(kStep);
    std::vector<std::string> exits;
    for (const TriggerEvent& event : world.events())
      if (event.phase == TriggerPhase::Exit) exits.push_back(std::to_string(event.sensorBody) + ">" + std::to_string(event.otherBody));
    EXPECT_EQ(exits, std::vector<std::string>{"3>4"});
    EXPECT_EQ(overlapsOf(world, false), (Pairs{{1, 2}, {5, 6}}));
    world.step(kStep);
    EXPECT_EQ(overlapsOf(world, false), (Pairs{{1, 2}, {5, 6}}));
    EXPECT_TRUE(world.changes().empty());
  }
}

}  // namespace

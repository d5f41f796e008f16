// Pairs of bodies that stand still keep their last overlap answer without a new exact test, so
// these cases pin down that nothing a resting pair reports differs from a pair that moves:
// Stay while both rest, Exit on the very step one of them leaves, and every change that is not
// a move (enabling, disabling, a new shape, a new body) still counts.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/physics_world.hpp"
#include "physics/piece_world.hpp"
#include "physics/shape_builders.hpp"
#include "physics/trigger_lines.hpp"

namespace {

using namespace physics_test;
using engine::physics::BodyId;
using engine::physics::PhysicsWorld;
using engine::physics::TriggerEvent;
using engine::physics::TriggerPhase;

constexpr float kStep = 0.02f;

Lines stepAndDescribe(PhysicsWorld& world) { return physics_test::stepAndDescribe(world, kStep); }

// Body 1 is a 2 × 2 box at the origin, body 2 a sensor circle of radius 0.5 resting over it.
struct RestingPair {
  PhysicsWorld world;
  BodyId wall = 0, sensor = 0;
  Lines firstStep;
  RestingPair() {
    wall = world.createBody(nullptr, {0, 0}, 0, false);
    world.addShape(wall, box({2, 2}));
    sensor = world.createBody(nullptr, {0.5f, 0}, 0, false);
    world.addShape(sensor, asSensor(circle(0.5f)));
    firstStep = stepAndDescribe(world);
  }
};

TEST(RestingPairTest, KeepsReportingStayWhileNeitherMoves) {
  RestingPair pair;
  PhysicsWorld& world = pair.world;
  ASSERT_EQ(pair.firstStep, Lines{"Enter 2>1"});
  for (int step = 0; step < 5; ++step) EXPECT_EQ(stepAndDescribe(world), Lines{"Stay 2>1"});
  // Placing a body exactly where it already is does not count as a move, and changes nothing.
  world.setTransform(pair.sensor, {0.5f, 0}, 0);
  EXPECT_EQ(stepAndDescribe(world), Lines{"Stay 2>1"});
}

TEST(RestingPairTest, ExitsOnTheStepEitherBodyLeaves) {
  struct Leave {
    const char* who;
    std::function<void(RestingPair&)> move;
  };
  const std::vector<Leave> leaves{
      {"sensor moves off", [](RestingPair& p) { p.world.setTransform(p.sensor, {5, 0}, 0); }},
      {"wall moves off", [](RestingPair& p) { p.world.setTransform(p.wall, {-5, 0}, 0); }},
      // Just past touching: the sensor's rim ends 0.005 beyond the wall's side.
      {"sensor slips a hair away", [](RestingPair& p) { p.world.setTransform(p.sensor, {1.505f, 0}, 0); }},
      {"wall turns away", [](RestingPair& p) {
         p.world.setTransform(p.sensor, {1.45f, 0.0f}, 0);
         ASSERT_EQ(stepAndDescribe(p.world), Lines{"Stay 2>1"});
         p.world.setTransform(p.wall, {-0.5f, 0}, 45);  // the corner swings in, the side away
       }},
      {"wall is destroyed", [](RestingPair& p) { p.world.destroyBody(p.wall); }},
      {"sensor is disabled", [](RestingPair& p) { p.world.setEnabled(p.sensor, false); }},
      {"wall is disabled", [](RestingPair& p) { p.world.setEnabled(p.wall, false); }},
  };
  for (const Leave& leave : leaves) {
    SCOPED_TRACE(leave.who);
    RestingPair pair;
    ASSERT_EQ(pair.firstStep, Lines{"Enter 2>1"});
    EXPECT_EQ(stepAndDescribe(pair.world), Lines{"Stay 2>1"});  // both at rest now
    leave.move(pair);
    EXPECT_EQ(stepAndDescribe(pair.world), Lines{"Exit 2>1"});
    EXPECT_EQ(stepAndDescribe(pair.world), Lines{});
  }
}

TEST(RestingPairTest, ReEnablingAtTheSamePlaceEntersAgain) {
  RestingPair pair;
  PhysicsWorld& world = pair.world;
  const BodyId wall = pair.wall;
  world.setEnabled(wall, false);
  EXPECT_EQ(stepAndDescribe(world), Lines{"Exit 2>1"});
  EXPECT_EQ(stepAndDescribe(world), Lines{});
  world.setEnabled(wall, true);
  EXPECT_EQ(stepAndDescribe(world), Lines{"Enter 2>1"});
  EXPECT_EQ(stepAndDescribe(world), Lines{"Stay 2>1"});
}

TEST(RestingBodiesTest, AShapeAddedToARestingBodyIsNoticed) {
  PhysicsWorld world;
  const BodyId post = world.createBody(nullptr, {0, 0}, 0, false);
  world.addShape(post, box({1, 1}));
  const BodyId sensor = world.createBody(nullptr, {3, 0}, 0, false);
  world.addShape(sensor, asSensor(circle(0.5f)));
  const BodyId lamp = world.createBody(nullptr, {6, 0}, 0, false);
  world.addShape(lamp, box({1, 1}));
  EXPECT_EQ(stepAndDescribe(world), Lines{});
  EXPECT_EQ(stepAndDescribe(world), Lines{});

  world.addShape(post, box({1, 1}, 0, {2.2f, 0}));  // the post grows a wing under the sensor
  EXPECT_EQ(stepAndDescribe(world), Lines{"Enter 2>1"});
  world.addShape(sensor, asSensor(circle(0.5f, {2.4f, 0})));  // the sensor reaches the lamp
  EXPECT_EQ(stepAndDescribe(world), (Lines{"Stay 2>1", "Enter 2>3"}));
  EXPECT_EQ(stepAndDescribe(world), (Lines{"Stay 2>1", "Stay 2>3"}));
}

TEST(RestingBodiesTest, ANewBodyUnderARestingSensorEnters) {
  PhysicsWorld world;
  const BodyId sensor = world.createBody(nullptr, {0, 0}, 0, false);
  world.addShape(sensor, asSensor(circle(1)));
  EXPECT_EQ(stepAndDescribe(world), Lines{});
  const BodyId egg = world.createBody(nullptr, {0.5f, 0}, 0, false);
  EXPECT_EQ(stepAndDescribe(world), Lines{}) << "a body without shapes overlaps nothing";
  world.addShape(egg, circle(0.2f));
  EXPECT_EQ(stepAndDescribe(world), Lines{"Enter 1>2"});
  EXPECT_EQ(stepAndDescribe(world), Lines{"Stay 1>2"});
}

// A world rebuilt from nothing at every step can remember nothing, so its first step's Enters are
// the true overlaps. A long random walk where most bodies rest most of the time must agree with
// it at every step.
TEST(RestingBodiesTest, AgreesWithAFreshWorldOverALongRandomWalk) {
  std::mt19937 random(20261222);
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };

  std::vector<Piece> pieces;
  for (int i = 0; i < 24; ++i) {
    Piece piece;
    piece.at = {uniform(-3, 3), uniform(-3, 3)};
    piece.dynamic = i % 5 == 0;
    switch (i % 4) {
      case 0: piece.shapes.push_back(asSensor(circle(uniform(0.3f, 0.8f)))); break;
      case 1: piece.shapes.push_back(box({uniform(0.4f, 1.5f), uniform(0.4f, 1.5f)}, uniform(0, 90))); break;
      case 2: piece.shapes.push_back(asSensor(capsule({0.5f, 1.2f}, uniform(0, 90)))); break;
      default: piece.shapes.push_back(polygon({{-0.6f, -0.4f}, {0.6f, -0.4f}, {0, 0.7f}})); break;
    }
    pieces.push_back(piece);
  }
  PhysicsWorld world;
  build(world, pieces);

  for (int step = 0; step < 400; ++step) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      Piece& piece = pieces[i];
      const auto body = static_cast<BodyId>(i + 1);
      if (piece.destroyed) continue;
      if (chance(0.001)) {
        piece.destroyed = true;
        world.destroyBody(body);
        continue;
      }
      if (chance(0.15)) {
        // Small moves keep pairs near their touching lines, where a stale answer would show.
        piece.at = {piece.at.x + uniform(-0.3f, 0.3f), piece.at.y + uniform(-0.3f, 0.3f)};
        if (chance(0.3)) piece.angle = uniform(-180, 180);
        world.setTransform(body, piece.at, piece.angle);
      }
      if (chance(0.02)) {
        piece.enabled = !piece.enabled;
        world.setEnabled(body, piece.enabled);
      }
      if (chance(0.005) && piece.shapes.size() < 3) {
        const ShapeDef extra = circle(0.3f, {uniform(-1, 1), uniform(-1, 1)});
        piece.shapes.push_back(extra);
        world.addShape(body, extra);
      }
    }
    world.step(kStep);
    PhysicsWorld fresh;
    build(fresh, pieces);
    fresh.step(kStep);
    ASSERT_EQ(overlapsOf(world, false), overlapsOf(fresh, true)) << "step " << step;
  }
}

}  // namespace

namespace {

// Walkers move a little on every step, like ducks crossing the farm, while the bodies around
// them mostly rest and now and then jump into their way, appear under them, go dark or go away.
// A walker that keeps moving tests only the bodies it found near it, so anything arriving in
// that neighbourhood by any route must still be seen, on the very step it arrives.
TEST(RestingBodiesTest, WalkersAgreeWithAFreshWorldWhileThingsArriveAroundThem) {
  std::mt19937 random(20261225);
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };

  std::vector<Piece> pieces;
  std::vector<float> headings;
  constexpr std::size_t kWalkers = 6;
  for (std::size_t i = 0; i < kWalkers; ++i) {
    Piece walker;
    walker.at = {uniform(-3, 3), uniform(-3, 3)};
    walker.shapes.push_back(asSensor(i % 3 == 2 ? capsule({0.4f, 0.9f}) : circle(uniform(0.3f, 0.5f), {0, 0.4f})));
    pieces.push_back(walker);
    headings.push_back(uniform(0, 6.283f));
  }
  auto restingPiece = [&](Vec2 at) {
    Piece piece;
    piece.at = at;
    piece.angle = uniform(-180, 180);
    switch (random() % 3) {
      case 0: piece.shapes.push_back(polygon({{0, -0.4f}, {0.6f, 0}, {0, 0.4f}, {-0.6f, 0}})); break;
      case 1: piece.shapes.push_back(circle(uniform(0.1f, 0.3f))); break;
      default: piece.shapes.push_back(box({uniform(0.2f, 0.8f), uniform(0.2f, 0.8f)})); break;
    }
    return piece;
  };
  for (int i = 0; i < 40; ++i) pieces.push_back(restingPiece({uniform(-4, 4), uniform(-4, 4)}));
  PhysicsWorld world;
  build(world, pieces);

  int arrivals = 0;
  for (int step = 0; step < 600; ++step) {
    for (std::size_t i = 0; i < kWalkers; ++i) {
      Piece& walker = pieces[i];
      if (chance(0.02)) headings[i] = uniform(0, 6.283f);
      const float pace = uniform(0.005f, 0.03f);
      walker.at = {walker.at.x + std::cos(headings[i]) * pace, walker.at.y + std::sin(headings[i]) * pace};
      if (std::fabs(walker.at.x) > 4 || std::fabs(walker.at.y) > 4) headings[i] += 3.1416f;
      world.setTransform(static_cast<BodyId>(i + 1), walker.at, 0);
    }
    for (std::size_t i = kWalkers; i < pieces.size(); ++i) {
      Piece& piece = pieces[i];
      const auto body = static_cast<BodyId>(i + 1);
      if (piece.destroyed) continue;
      if (chance(0.002)) {
        piece.destroyed = true;
        world.destroyBody(body);
      } else if (chance(0.01)) {
        // A jump to just beside a walker: into its neighbourhood, maybe into its outline.
        const Piece& walker = pieces[random() % kWalkers];
        piece.at = {walker.at.x + uniform(-0.9f, 0.9f), walker.at.y + uniform(-0.9f, 0.9f)};
        world.setTransform(body, piece.at, piece.angle);
        ++arrivals;
      } else if (chance(0.01)) {
        piece.enabled = !piece.enabled;
        world.setEnabled(body, piece.enabled);
      }
    }
    if (chance(0.02)) {
      const Piece& walker = pieces[random() % kWalkers];
      pieces.push_back(restingPiece({walker.at.x + uniform(-0.7f, 0.7f), walker.at.y + uniform(-0.7f, 0.7f)}));
      const Piece& born = pieces.back();
      const BodyId body = world.createBody(nullptr, born.at, born.angle, false);
      ASSERT_EQ(body, pieces.size());
      world.addShape(body, born.shapes[0]);
      ++arrivals;
    }
    world.step(kStep);
    PhysicsWorld fresh;
    build(fresh, pieces);
    fresh.step(kStep);
    ASSERT_EQ(overlapsOf(world, false), overlapsOf(fresh, true)) << "step " << step;
  }
  EXPECT_GT(arrivals, 50);
}

}  // namespace

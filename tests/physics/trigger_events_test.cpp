// Trigger overlaps: the same-step Enter, Stay while it lasts, Exit when it ends, for sensors
// moved by hand between steps, destroyed and disabled bodies, and the order of the reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics_world.hpp"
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

TEST(TriggerTest, SensorPassingOverABodyEntersStaysAndExits) {
  PhysicsWorld world;
  int wallOwner = 0, sensorOwner = 0;
  const BodyId wall = world.createBody(&wallOwner, {0, 0}, 0, false);
  world.addShape(wall, box({2, 2}));
  const BodyId sensor = world.createBody(&sensorOwner, {-5, 0}, 0, false);
  world.addShape(sensor, asSensor(circle(0.5f)));
  ASSERT_EQ(wall, 1u);
  ASSERT_EQ(sensor, 2u);

  struct Stop {
    float x;
    Lines expected;
  };
  const std::vector<Stop> path{
      {-5, {}},
      {-1.4f, {"Enter 2>1"}},  // the rim reaches in by 0.1
      {0, {"Stay 2>1"}},
      {1.5f, {"Stay 2>1"}},    // rim exactly on the wall's side: touching still counts
      {1.505f, {"Exit 2>1"}},  // a hair away: the box's collision skin must not keep it in
      {3, {}},
      {0.5f, {"Enter 2>1"}},
  };
  for (const Stop& stop : path) {
    world.setTransform(sensor, {stop.x, 0}, 0);
    EXPECT_EQ(stepAndDescribe(world), stop.expected) << "sensor at x = " << stop.x;
  }
  ASSERT_EQ(world.events().size(), 1u);
  EXPECT_EQ(world.events()[0].sensorUser, &sensorOwner);
  EXPECT_EQ(world.events()[0].otherUser, &wallOwner);
}

TEST(TriggerTest, RotationOfTheSensorDecidesTheOverlap) {
  // A long thin sensor next to a post: lying down it misses, turned upright it touches.
  PhysicsWorld world;
  const BodyId post = world.createBody(nullptr, {0, 1.5f}, 0, false);
  world.addShape(post, circle(0.3f));
  const BodyId sensor = world.createBody(nullptr, {0, 0}, 0, false);
  world.addShape(sensor, asSensor(capsule({2.5f, 0.4f})));

  EXPECT_EQ(stepAndDescribe(world), Lines{});
  world.setTransform(sensor, {0, 0}, 90);
  EXPECT_EQ(stepAndDescribe(world), Lines{"Enter 2>1"});
  world.setTransform(sensor, {0, 0}, 180);
  EXPECT_EQ(stepAndDescribe(world), Lines{"Exit 2>1"});
}

TEST(TriggerTest, EveryPairIsReportedOnceInBodyCreationOrder) {
  // Two sensors (1, 3) and two plain bodies (2, 4), all on top of each other. Two sensors see
  // each other from both sides; plain bodies never report among themselves; a sensor with two
  // shapes over the same body still makes one pair.
  PhysicsWorld world;
  std::vector<BodyId> bodies;
  for (int i = 0; i < 4; ++i) bodies.push_back(world.createBody(nullptr, {0, 0}, 0, false));
  world.addShape(bodies[0], asSensor(circle(1)));
  world.addShape(bodies[0], asSensor(box({1, 1}, 30)));
  world.addShape(bodies[1], box({1, 1}));
  world.addShape(bodies[2], asSensor(circle(0.5f)));
  world.addShape(bodies[3], circle(0.5f));
  world.addShape(bodies[3], box({1, 1}));

  EXPECT_EQ(stepAndDescribe(world),
            (Lines{"Enter 1>2", "Enter 1>3", "Enter 1>4", "Enter 3>1", "Enter 3>2", "Enter 3>4"}));

  world.setTransform(bodies[1], {10, 0}, 0);
  EXPECT_EQ(stepAndDescribe(world),
            (Lines{"Exit 1>2", "Stay 1>3", "Stay 1>4", "Stay 3>1", "Exit 3>2", "Stay 3>4"}));
}

TEST(TriggerTest, AQueryOnlyShapeIsFoundByAPointButOverlapsNothing) {
  // A tap area (2) lies over a sensor (1), a plain body (3) and a moving dynamic body (4): it is
  // what a point finds, yet no pair with it is ever reported and nothing is pushed by it.
  PhysicsWorld world;
  int tapOwner = 0;
  const BodyId sensor = world.createBody(nullptr, {0, 0}, 0, false);
  world.addShape(sensor, asSensor(circle(1)));
  const BodyId tapArea = world.createBody(&tapOwner, {0, 0}, 0, false);
  ShapeDef area = asSensor(box({3, 3}));
  area.queryOnly = true;
  world.addShape(tapArea, area);
  const BodyId plain = world.createBody(nullptr, {0, 0.5f}, 0, false);
  world.addShape(plain, box({0.5f, 0.5f}));
  const BodyId moving = world.createBody(nullptr, {0.5f, -0.5f}, 0, true);
  world.addShape(moving, circle(0.3f));

  EXPECT_EQ(stepAndDescribe(world), (Lines{"Enter 1>3", "Enter 1>4"}));
  world.setTransform(moving, {-0.5f, -0.5f}, 0);
  EXPECT_EQ(stepAndDescribe(world), (Lines{"Stay 1>3", "Stay 1>4"}));
  world.setTransform(sensor, {1.2f, 0}, 0);  // still inside the tap area, away from the others
  EXPECT_EQ(stepAndDescribe(world), (Lines{"Stay 1>3", "Exit 1>4"}));

  std::vector<engine::physics::RayHit> hits;
  world.overlapPointAll({1.4f, 1.4f}, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].body, tapArea);
  EXPECT_EQ(hits[0].user, &tapOwner);
}

TEST(TriggerTest, DestroyingEitherSideEndsItsOverlapsOnTheNextStep) {
  PhysicsWorld world;
  int ownerA = 0, ownerB = 0, ownerC = 0;
  const BodyId sensorA = world.createBody(&ownerA, {0, 0}, 0, false);
  const BodyId rock = world.createBody(&ownerB, {0, 0}, 0, false);
  const BodyId sensorC = world.createBody(&ownerC, {0, 0}, 0, true);
  world.addShape(sensorA, asSensor(circle(1)));
  world.addShape(rock, box({1, 1}));
  world.addShape(sensorC, asSensor(box({1, 1})));
  EXPECT_EQ(stepAndDescribe(world),
            (Lines{"Enter 1>2", "Enter 1>3", "Enter 3>1", "Enter 3>2"}));

  world.destroyBody(rock);
  EXPECT_EQ(stepAndDescribe(world), (Lines{"Exit 1>2", "Stay 1>3", "Stay 3>1", "Exit 3>2"}));
  EXPECT_EQ(world.events()[0].otherUser, &ownerB) << "the Exit still names who left";

  world.destroyBody(sensorA);
  EXPECT_EQ(stepAndDescribe(world), (Lines{"Exit 1>3", "Exit 3>1"}));
  EXPECT_EQ(world.events()[0].sensorUser, &ownerA);

  EXPECT_EQ(stepAndDescribe(world), Lines{});
  world.destroyBody(sensorA);  // a second destroy of the same id changes nothing
  EXPECT_EQ(stepAndDescribe(world), Lines{});
}

TEST(TriggerTest, DisablingEndsOverlapsAndEnablingStartsThemAgain) {
  PhysicsWorld world;
  const BodyId sensor = world.createBody(nullptr, {0, 0}, 0, false);
  const BodyId crate = world.createBody(nullptr, {0.5f, 0}, 0, false);
  world.addShape(sensor, asSensor(box({1, 1})));
  world.addShape(crate, box({1, 1}));
  EXPECT_EQ(stepAndDescribe(world), Lines{"Enter 1>2"});

  world.setEnabled(crate, false);
  EXPECT_EQ(stepAndDescribe(world), Lines{"Exit 1>2"});
  world.setEnabled(crate, true);
  EXPECT_EQ(stepAndDescribe(world), Lines{"Enter 1>2"});

  world.setEnabled(sensor, false);
  EXPECT_EQ(stepAndDescribe(world), Lines{"Exit 1>2"});
  world.setTransform(sensor, {0.2f, 0}, 0);  // moving a hidden body is allowed
  EXPECT_EQ(stepAndDescribe(world), Lines{});
  world.setEnabled(sensor, true);
  EXPECT_EQ(stepAndDescribe(world), Lines{"Enter 1>2"});
}

TEST(TriggerTest, DynamicBodiesStayWhereTheyArePlaced) {
  // An object held in edit mode is dynamic and solid; it must not be shoved out of the
  // building it is dragged over, or "is this place free?" would be answered wrongly.
  PhysicsWorld world;
  const BodyId building = world.createBody(nullptr, {0, 0}, 0, false);
  world.addShape(building, box({2, 2}));
  const BodyId held = world.createBody(nullptr, {0.5f, 0}, 0, true);
  world.addShape(held, box({2, 2}));
  world.addShape(held, asSensor(box({1.8f, 1.8f})));

  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(stepAndDescribe(world), Lines{i == 0 ? "Enter 2>1" : "Stay 2>1"}) << "step " << i;
  }
  const auto hit = world.overlapPoint({1.45f, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->body, held);

  world.setDynamic(held, false);
  world.setTransform(held, {3.5f, 0}, 0);
  EXPECT_EQ(stepAndDescribe(world), Lines{"Exit 2>1"});
  world.setDynamic(held, true);
  world.setTransform(held, {1.5f, 0.5f}, 0);
  EXPECT_EQ(stepAndDescribe(world), Lines{"Enter 2>1"});
}

}  // namespace

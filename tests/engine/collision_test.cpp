// Colliders on objects: queries on every shape, layers, trigger notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.hpp"

namespace {

using engine::Collider;
using engine::ColliderShape;
using engine::Vec2;
using testsupport::EngineFixture;

// Every shape is placed with its object at (5, 2) and covers about one unit around it.
Collider& addShape(engine::GameObject& o, ColliderShape shape) {
  switch (shape) {
    case ColliderShape::Circle: return Collider::addCircle(o, 0.5f);
    case ColliderShape::Box: return Collider::addBox(o, {1, 1});
    case ColliderShape::Capsule: return Collider::addCapsule(o, {1, 2});
    // A triangle with its point upwards, so its width shrinks with height and a ray at mid-height
    // meets a sloping side.
    case ColliderShape::Polygon: return Collider::addPolygon(o, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
  }
  // Reached only for a value that matches none of the enumerators; it gives every path a return.
  return Collider::addBox(o, {1, 1});
}

struct ShapeCase {
  const char* name;
  ColliderShape shape;
  Vec2 inside, outside;   // world points
  float rayHitX;          // where a ray from the left along y = 2 first touches the shape
};

// The engine fixture already brings in the GoogleTest base class, so the parameter support comes
// from WithParamInterface; TestWithParam would add a second copy of that base.
class ShapeQueryTest : public EngineFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeQueryTest, PointTestAndRaycastFindTheObject) {
  const ShapeCase& c = GetParam();
  auto& s = makeScene();
  auto& target = s.createObject("target");
  target.setLocalPosition({5, 2, 0});
  Collider& collider = addShape(target, c.shape);

  auto inside = s.physics().overlapPoint(c.inside);
  // ASSERT rather than EXPECT, because the next lines dereference the result and must not run on
  // an empty one.
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->gameObject, &target);
  EXPECT_EQ(inside->collider, &collider);
  EXPECT_FALSE(s.physics().overlapPoint(c.outside));

  // The ray starts at x = 0 with a direction of length one along x, so the hit's x and its
  // distance are the same number and both compare with rayHitX.
  auto hit = s.physics().raycast({0, 2}, {1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &target);
  EXPECT_NEAR(hit->point.x, c.rayHitX, 0.02f);
  EXPECT_NEAR(hit->distance, c.rayHitX, 0.02f);
  EXPECT_FALSE(s.physics().raycast({0, 2}, {1, 0}, c.rayHitX - 0.1f)) << "too short to reach";
  EXPECT_FALSE(s.physics().raycast({0, 2}, {-1, 0}, 20)) << "pointing away";

  // The collider follows its object.
  target.setPosition({-5, 2, 0});
  // No physics step runs between the move and these queries, so a query has to see the new
  // position by itself. The object moved 10 to the left, hence the inside point shifted by 10.
  EXPECT_FALSE(s.physics().overlapPoint(c.inside));
  EXPECT_TRUE(s.physics().overlapPoint({c.inside.x - 10, c.inside.y}));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeQueryTest,
    ::testing::Values(ShapeCase{"circle", ColliderShape::Circle, {5.3f, 2.3f}, {5.45f, 2.45f}, 4.5f},
                      ShapeCase{"box", ColliderShape::Box, {5.45f, 2.45f}, {5.55f, 2}, 4.5f},
                      // A capsule 1 wide and 2 tall: round ends, so a corner of its box is outside.
                      ShapeCase{"capsule", ColliderShape::Capsule, {5, 2.9f}, {5.45f, 2.95f}, 4.5f},
                      ShapeCase{"polygon", ColliderShape::Polygon, {5, 2.3f}, {5.4f, 2.4f}, 4.75f}),
    [](const ::testing::TestParamInfo<ShapeCase>& param) { return std::string(param.param.name); });

class CollisionTest : public EngineFixture {
 protected:
  void SetUp() override { makeScene(); }
};

TEST_F(CollisionTest, ScaleAndParentsApplyToTheShape) {
  auto& parent = scene().createObject("parent");
  parent.setLocalPosition({1, 0, 0});
  parent.setLocalScale({2, 2, 1});
  auto& box = scene().createObject("box", &parent);
  box.setLocalPosition({1, 0, 0});  // world (3, 0), 2 × 2
  Collider::addBox(box, {1, 1});
  // The parent's scale of 2 stretches both the offset and the size: the centre is at 1 + 2 × 1 = 3
  // and the box spans x from 2 to 4.
  EXPECT_TRUE(scene().physics().overlapPoint({3.9f, 0.9f}));
  EXPECT_FALSE(scene().physics().overlapPoint({4.1f, 0}));
  parent.setLocalScale({1, 1, 1});  // now 1 × 1 at (2, 0)
  // The box now spans 1.5 to 2.5. The point 2.7 was inside the old box, so a shape that kept its
  // former scale would be caught here.
  EXPECT_FALSE(scene().physics().overlapPoint({2.7f, 0}));
  EXPECT_TRUE(scene().physics().overlapPoint({2.4f, 0}));
}

TEST_F(CollisionTest, TurningAndMirroringTheObjectMovesTheShapeWithIt) {
  auto& o = scene().createObject("o");
  // A 2 × 0.2 bar reaching from x = 0 to x = 2.
  Collider::addBox(o, {2, 0.2f}, {1, 0});
  EXPECT_TRUE(scene().physics().overlapPoint({1.8f, 0}));
  // The quarter turn swings the offset from (1, 0) to (0, 1), so the bar now stands along y from 0
  // to 2.
  o.setLocalEulerAngles({0, 0, 90});
  EXPECT_FALSE(scene().physics().overlapPoint({1.8f, 0}));
  EXPECT_TRUE(scene().physics().overlapPoint({0, 1.8f}));
  // This sets all three angles, so the earlier z turn is gone and the bar lies along x again, from
  // -2 to 0.
  o.setLocalEulerAngles({0, 180, 0});
  EXPECT_TRUE(scene().physics().overlapPoint({-1.8f, 0})) << "a y half-turn mirrors the offset";
  EXPECT_FALSE(scene().physics().overlapPoint({1.8f, 0}));
}

TEST_F(CollisionTest, LayerMasksFilterBothQueries) {
  const int rayLayer = engine::layerIndex("duckRay");
  // Asking again for the same name must give the same index, since masks and objects look the
  // layer up separately.
  EXPECT_EQ(engine::layerIndex("duckRay"), rayLayer);
  EXPECT_NE(rayLayer, 0);
  auto& wall = scene().createObject("wall");
  wall.setLayer(rayLayer);
  wall.setLocalPosition({2, 0, 0});
  Collider::addBox(wall, {1, 1});
  // No layer is set here; the ground is found through the "Default" mask, the layer a new object
  // starts on.
  auto& ground = scene().createObject("ground");
  ground.setLocalPosition({4, 0, 0});
  Collider::addBox(ground, {1, 1});

  const auto rayMask = engine::layerMask({"duckRay"});
  const auto defaultMask = engine::layerMask({"Default"});
  EXPECT_EQ(scene().physics().raycast({0, 0}, {1, 0}, 10, rayMask)->gameObject, &wall);
  // The wall's face at x = 1.5 stands before the ground's at 3.5, so the mask has to be applied
  // while looking for the nearest hit. Filtering only the nearest one afterwards would return
  // nothing.
  EXPECT_EQ(scene().physics().raycast({0, 0}, {1, 0}, 10, defaultMask)->gameObject, &ground);
  EXPECT_TRUE(scene().physics().overlapPoint({2, 0}, rayMask));
  EXPECT_FALSE(scene().physics().overlapPoint({2, 0}, defaultMask));
}

TEST_F(CollisionTest, HiddenAndRemovedCollidersAreOutOfQueries) {
  auto& a = scene().createObject("a");
  Collider::addCircle(a, 1);
  // Hiding and showing act on queries at once, with no step between; destroying, in contrast, is
  // checked after a frame, because the removal happens at the frame's end.
  a.setActive(false);
  EXPECT_FALSE(scene().physics().overlapPoint({0, 0}));
  a.setActive(true);
  EXPECT_TRUE(scene().physics().overlapPoint({0, 0}));
  scene().destroy(a);
  frame();
  EXPECT_FALSE(scene().physics().overlapPoint({0, 0}));
}

// A box three levels down follows every kind of change above it, including changes made after
// its position was read and changes made while it was hidden or switched off.
struct FollowCase {
  const char* name;
  // A plain function pointer is enough because the lambdas below capture nothing; each gets the
  // whole chain and changes the part it needs.
  void (*change)(engine::Scene& scene, engine::GameObject& root, engine::GameObject& mid,
                 engine::GameObject& leaf);
  Vec2 nowAt;
};

class ColliderFollowTest : public EngineFixture, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(ColliderFollowTest, TheBodyIsWhereTheObjectIsNow) {
  makeScene();
  auto& root = scene().createObject("root");
  auto& mid = scene().createObject("mid", &root);
  auto& leaf = scene().createObject("leaf", &mid);
  mid.setLocalPosition({1, 0, 0});
  leaf.setLocalPosition({1, 0, 0});  // world (2, 0)
  Collider::addBox(leaf, {0.5f, 0.5f});
  // The step settles the body at its first position, so the change that follows has to move an
  // existing body and not merely place a new one.
  fixedSteps(1);
  ASSERT_TRUE(scene().physics().overlapPoint({2, 0}));
  EXPECT_EQ(leaf.position(), (engine::Vec3{2, 0, 0}));  // every world matrix is fresh now

  // The object's own position and the body are checked separately afterwards, which tells a wrong
  // transform from a body that did not follow a right one.
  GetParam().change(scene(), root, mid, leaf);
  fixedSteps(1);
  const Vec2 at = GetParam().nowAt;
  EXPECT_NEAR(leaf.position().x, at.x, 1e-5f);
  EXPECT_NEAR(leaf.position().y, at.y, 1e-5f);
  const auto hit = scene().physics().overlapPoint(at);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &leaf);
  // The old spot must be empty as well, or a body left behind would go unnoticed. The guard skips
  // this for a case that ends where it began.
  if (at.x != 2 || at.y != 0) {
    EXPECT_FALSE(scene().physics().overlapPoint({2, 0}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ColliderFollowTest,
    ::testing::Values(
        FollowCase{"RootMoves", [](engine::Scene&, engine::GameObject& root, engine::GameObject&,
                                   engine::GameObject&) { root.setLocalPosition({0, 3, 0}); },
                   {2, 3}},
        FollowCase{"RootMovesTwiceWithAReadBetween",
                   [](engine::Scene&, engine::GameObject& root, engine::GameObject&, engine::GameObject& leaf) {
                     // The read in between brings the leaf's matrix up to date again, so the
                     // second move must mark it stale a second time; otherwise the leaf would stay
                     // at y = 1.
                     root.setLocalPosition({0, 1, 0});
                     (void)leaf.position();
                     root.setLocalPosition({0, 4, 0});
                   },
                   {2, 4}},
        FollowCase{"MiddleTurnsAQuarter",
                   [](engine::Scene&, engine::GameObject&, engine::GameObject& mid, engine::GameObject&) {
                     // The middle object stays at (1, 0) and the leaf's offset (1, 0) turns into
                     // (0, 1), which adds up to (1, 1).
                     mid.setLocalEulerAngles({0, 0, 90});
                   },
                   {1, 1}},
        FollowCase{"MiddleScalesUp",
                   [](engine::Scene&, engine::GameObject&, engine::GameObject& mid, engine::GameObject&) {
                     // Scaling leaves the middle object's own position at 1 but stretches the
                     // leaf's offset to 3, so the leaf lands at 4.
                     mid.setLocalScale({3, 3, 1});
                   },
                   {4, 0}},
        FollowCase{"LeafMovesToAnotherParent",
                   [](engine::Scene& scene, engine::GameObject&, engine::GameObject&, engine::GameObject& leaf) {
                     auto& other = scene.createObject("other");
                     other.setLocalPosition({-5, 0, 0});
                     // The leaf keeps its local position and not its world one: -5 + 1 = -4.
                     leaf.setParent(&other);
                   },
                   {-4, 0}},
        FollowCase{"RootMovesWhileTheLeafIsHidden",
                   [](engine::Scene&, engine::GameObject& root, engine::GameObject& mid, engine::GameObject&) {
                     // The move comes while the leaf is inactive through its parent, so showing it
                     // again must pick up a change that happened in the meantime.
                     mid.setActive(false);
                     root.setLocalPosition({0, -2, 0});
                     mid.setActive(true);
                   },
                   {2, -2}},
        FollowCase{"RootMovesWhileTheColliderIsOff",
                   [](engine::Scene&, engine::GameObject& root, engine::GameObject&, engine::GameObject& leaf) {
                     // Here the object stays active and only its component is off, a different
                     // route to the same risk of returning at the old place.
                     leaf.getComponent<Collider>()->setEnabled(false);
                     root.setLocalPosition({3, 0, 0});
                     leaf.getComponent<Collider>()->setEnabled(true);
                   },
                   {5, 0}}),
    [](const ::testing::TestParamInfo<FollowCase>& param) { return std::string(param.param.name); });

TEST_F(CollisionTest, ANewLayerTakesEffectWithoutAMove) {
  auto& wall = scene().createObject("wall");
  Collider::addBox(wall, {1, 1});
  const auto rayMask = engine::layerMask({"duckRay"});
  fixedSteps(1);
  // The step has already given the body its first layer, so the query after the change tests an
  // update, not the initial setup.
  ASSERT_FALSE(scene().physics().overlapPoint({0, 0}, rayMask));
  wall.setLayer(engine::layerIndex("duckRay"));
  EXPECT_TRUE(scene().physics().overlapPoint({0, 0}, rayMask));
}

// Writes each trigger call as "<own name>:<phase>:<other name>".
struct TriggerLog : engine::Component {
  // Must be set before the first step that can report an overlap, since note() uses it unchecked.
  // The list belongs to the fixture, so several logs can share it and keep the order of calls.
  std::vector<std::string>* out = nullptr;
  void note(const char* phase, engine::Collider& other) {
    out->push_back(gameObject().name() + ":" + phase + ":" + other.gameObject().name());
  }
  void onTriggerEnter(engine::Collider& other) override { note("enter", other); }
  void onTriggerStay(engine::Collider& other) override { note("stay", other); }
  void onTriggerExit(engine::Collider& other) override { note("exit", other); }
};

TEST_F(CollisionTest, ASensorMovingOverAndOffABodyGivesEnterStayExitToBoth) {
  auto& held = scene().createObject("held");
  held.setLocalPosition({-3, 0, 0});
  Collider::addBox(held, {1, 1}).setTrigger(true);
  held.addComponent<TriggerLog>().out = &notes();
  auto& tree = scene().createObject("tree");
  Collider::addCircle(tree, 0.5f);
  tree.addComponent<TriggerLog>().out = &notes();

  // The sensor spans x from -3.5 to -2.5 and the circle starts at -0.5, so they are apart and
  // nothing may be reported yet.
  fixedSteps(1);
  EXPECT_TRUE(notes().empty());
  held.setPosition({0.2f, 0, 0});
  fixedSteps(1);
  // Only the held box is a trigger, yet both sides are told. The first overlapping step gives
  // enter alone, without a stay.
  EXPECT_EQ(notes(), (std::vector<std::string>{"held:enter:tree", "tree:enter:held"}));
  notes().clear();
  fixedSteps(1);
  EXPECT_EQ(notes(), (std::vector<std::string>{"held:stay:tree", "tree:stay:held"}));
  notes().clear();
  held.setPosition({3, 0, 0});
  fixedSteps(1);
  EXPECT_EQ(notes(), (std::vector<std::string>{"held:exit:tree", "tree:exit:held"}));
  notes().clear();
  // Exit is reported once; further steps apart stay silent.
  fixedSteps(2);
  EXPECT_TRUE(notes().empty());
}

TEST_F(CollisionTest, RemovingAnOverlappingObjectEndsTheOverlapForThePartner) {
  auto& sensor = scene().createObject("sensor");
  Collider::addCircle(sensor, 1).setTrigger(true);
  sensor.addComponent<TriggerLog>().out = &notes();
  auto& crop = scene().createObject("crop");
  Collider::addBox(crop, {1, 1});
  fixedSteps(1);
  // Drops the enter call, so that the list holds just what the removal causes.
  notes().clear();
  scene().destroy(crop);
  frame(0.001f);  // no step in this frame; the removal at its end ends the overlap
  EXPECT_EQ(notes(), (std::vector<std::string>{"sensor:exit:crop"}));
  notes().clear();
  // The overlap already ended with the removal, so later steps must not report the exit again.
  fixedSteps(2);
  EXPECT_TRUE(notes().empty());
}

TEST_F(CollisionTest, HidingASensorEndsItsOverlapsAtTheNextStep) {
  auto& sensor = scene().createObject("sensor");
  Collider::addCircle(sensor, 1).setTrigger(true);
  sensor.addComponent<TriggerLog>().out = &notes();
  auto& fence = scene().createObject("fence");
  Collider::addBox(fence, {1, 1});
  fence.addComponent<TriggerLog>().out = &notes();
  fixedSteps(1);
  notes().clear();
  sensor.setActive(false);
  fixedSteps(1);
  EXPECT_EQ(notes(), (std::vector<std::string>{"sensor:exit:fence", "fence:exit:sensor"}));
  notes().clear();
  // Hiding closed the old overlap, so showing the sensor in the same place begins a new one with
  // enter rather than stay.
  sensor.setActive(true);
  fixedSteps(1);
  EXPECT_EQ(notes(), (std::vector<std::string>{"sensor:enter:fence", "fence:enter:sensor"}));
}

TEST_F(CollisionTest, TwoSensorsHearEachOtherOnce) {
  auto& a = scene().createObject("a");
  Collider::addCircle(a, 1).setTrigger(true);
  a.addComponent<TriggerLog>().out = &notes();
  auto& b = scene().createObject("b");
  Collider::addCircle(b, 1).setTrigger(true);
  b.addComponent<TriggerLog>().out = &notes();
  fixedSteps(1);
  // Sorting leaves the order of the two calls open. The comparison still fails if either side is
  // told twice or not at all.
  std::sort(notes().begin(), notes().end());
  EXPECT_EQ(notes(), (std::vector<std::string>{"a:enter:b", "b:enter:a"}));
}

}  // namespace

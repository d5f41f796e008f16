// Object model: transforms through parents, Ref handles, prefabs, lookups.
#include <gtest/gtest.h>

#include <cmath>

#include "support/engine_fixture.hpp"

namespace {

using engine::Vec3;
using testsupport::EngineFixture;

// The tolerance covers rounding from the sines and cosines of turned parents. Tests that need
// exact equality compare the fields themselves.
void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ObjectsTest : public EngineFixture {
 protected:
  void SetUp() override { makeScene(); }
};

struct TransformCase {
  const char* name;
  Vec3 parentPosition, parentEuler, parentScale, childLocal, expectedWorld;
};

// The parameter comes through WithParamInterface because EngineFixture already brings the test
// base class; TestWithParam would add a second one.
class TransformTest : public EngineFixture, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TransformTest, WorldPositionComposesThroughTheParent) {
  const TransformCase& c = GetParam();
  auto& s = makeScene();
  auto& parent = s.createObject("parent");
  parent.setLocalPosition(c.parentPosition);
  parent.setLocalEulerAngles(c.parentEuler);
  parent.setLocalScale(c.parentScale);
  auto& child = s.createObject("child", &parent);
  child.setLocalPosition(c.childLocal);
  // The local point is scaled first, then turned, then moved. In the scaled case (1, 1) becomes
  // (2, 3) and, with the parent at x = 1, ends at (3, 3).
  expectNear(child.position(), c.expectedWorld);
  // And back: placing the child at a world point gives the local point again.
  child.setPosition(c.expectedWorld);
  expectNear(child.localPosition(), c.childLocal);
  // Once the parent has moved on, placing the child again lands it where it was asked to go.
  parent.setLocalPosition({c.parentPosition.x + 5, c.parentPosition.y - 2, c.parentPosition.z});
  // The parent's move makes any world value worked out earlier out of date. If setPosition() used
  // such a value, the child would land off by the parent's (5, -2).
  child.setPosition(c.expectedWorld);
  expectNear(child.position(), c.expectedWorld);
}

// A quarter turn about Z takes (1, 0) to (0, 1). A half turn about Y negates x and leaves y alone,
// which is how objects are mirrored. Depth adds up like the other axes: -10 + 2 = -8.
INSTANTIATE_TEST_SUITE_P(
    Parents, TransformTest,
    ::testing::Values(
        TransformCase{"moved", {2, 3, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 0}, {3, 4, 0}},
        TransformCase{"scaled", {1, 0, 0}, {0, 0, 0}, {2, 3, 1}, {1, 1, 0}, {3, 3, 0}},
        TransformCase{"turnedQuarter", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        TransformCase{"mirroredByY180", {0, 0, 0}, {0, 180, 0}, {1, 1, 1}, {1, 2, 0}, {-1, 2, 0}},
        TransformCase{"depthKept", {0, 0, -10}, {0, 0, 0}, {1, 1, 1}, {0, 0, 2}, {0, 0, -8}}),
    [](const ::testing::TestParamInfo<TransformCase>& param) { return std::string(param.param.name); });

TEST_F(ObjectsTest, AYRotationOfHalfATurnFlipsAndZRotationTurns) {
  auto& duck = scene().createObject("duck");
  EXPECT_FALSE(duck.worldFlippedX());
  duck.setLocalEulerAngles({0, 180, 0});
  EXPECT_TRUE(duck.worldFlippedX());
  auto& part = scene().createObject("part", &duck);
  EXPECT_TRUE(part.worldFlippedX()) << "children flip with their parent";
  // This replaces all three angles, so the half turn about Y goes away and the child's flip with
  // it.
  duck.setLocalEulerAngles({0, 0, 30});
  EXPECT_FALSE(part.worldFlippedX());
  EXPECT_NEAR(part.worldRotationZ(), 30, 1e-3f);
}

// A walker's world values are kept between moves and only the moved part is worked out again;
// what it reads must be exactly, not nearly, what an object placed there from the start reads,
// under turned, scaled and mirrored parents, after its parent turns, and for its own children.
TEST_F(ObjectsTest, AnObjectMovedStepByStepReadsExactlyWhatAFreshOneReads) {
  struct Chain {
    engine::GameObject* top;
    engine::GameObject* middle;
    engine::GameObject* walker;
    engine::GameObject* part;
  };
  // Both chains share these fixed values and differ only in the arguments. The top is mirrored,
  // tilted and scaled unevenly, so a shortcut that holds only for simple parents would show.
  auto chain = [&](Vec3 walkerLocal, float middleTurn) {
    auto& top = scene().createObject("top");
    top.setLocalPosition({1.7f, -0.3f, 0.25f});
    top.setLocalEulerAngles({0, 180, 13});
    top.setLocalScale({1.3f, 0.7f, 1});
    auto& middle = scene().createObject("middle", &top);
    middle.setLocalPosition({0.4f, 2.1f, 0});
    middle.setLocalEulerAngles({0, 0, middleTurn});
    auto& walker = scene().createObject("walker", &middle);
    walker.setLocalPosition(walkerLocal);
    walker.setLocalEulerAngles({0, 0, 7});
    auto& part = scene().createObject("part", &walker);
    part.setLocalPosition({0.05f, 0.2f, 0});
    return Chain{&top, &middle, &walker, &part};
  };
  // Plain equality is meant here: float results depend on the order of the operations, so a kept
  // value has to be built by the same sums as a fresh one. The two point checks cover the mapping
  // in both directions.
  auto expectSame = [](const engine::GameObject& a, const engine::GameObject& b) {
    const Vec3 pa = a.position(), pb = b.position();
    EXPECT_EQ(pa.x, pb.x);
    EXPECT_EQ(pa.y, pb.y);
    EXPECT_EQ(pa.z, pb.z);
    EXPECT_EQ(a.worldRotationZ(), b.worldRotationZ());
    EXPECT_EQ(a.worldFlippedX(), b.worldFlippedX());
    const Vec3 ta = a.transformPoint({0.3f, -0.2f, 0}), tb = b.transformPoint({0.3f, -0.2f, 0});
    EXPECT_EQ(ta.x, tb.x);
    EXPECT_EQ(ta.y, tb.y);
    const Vec3 ia = a.inverseTransformPoint({1, 1, 0}), ib = b.inverseTransformPoint({1, 1, 0});
    EXPECT_EQ(ia.x, ib.x);
    EXPECT_EQ(ia.y, ib.y);
  };
  const Chain walked = chain({0, 0, 0}, 25);
  for (int step = 0; step < 240; ++step) {
    engine::GameObject& walker = *walked.walker;
    (void)walker.worldRotationZ();  // everything read between moves, as a collider's sync does
    (void)walked.part->position();
    // The turn comes right after the reads above, when world values for the walker and its part
    // have just been worked out. Step 120 is also a multiple of 3, so walker.position() is asked
    // for at once and must already follow the new angle.
    if (step == 120) walked.middle->setLocalEulerAngles({0, 0, -40});
    // A third of the moves go through world space and the rest through local space, so both
    // setters have to keep the stored values right.
    if (step % 3 == 0) {
      const Vec3 at = walker.position();
      walker.setPosition({at.x + 0.0076f, at.y - 0.0054f, at.z});
    } else {
      const Vec3 local = walker.localPosition();
      walker.setLocalPosition({local.x - 0.0031f, local.y + 0.0089f, local.z});
    }
  }
  // Built with the walker's final local position and the middle's final angle, this chain is the
  // reference: it ends in the same pose without any steps on the way.
  const Chain fresh = chain(walked.walker->localPosition(), -40);
  {
    SCOPED_TRACE("walker");
    expectSame(*walked.walker, *fresh.walker);
  }
  {
    SCOPED_TRACE("its part");
    expectSame(*walked.part, *fresh.part);
  }
}

TEST_F(ObjectsTest, ActiveInHierarchyFollowsEveryAncestor) {
  auto& a = scene().createObject("a");
  auto& b = scene().createObject("b", &a);
  auto& c = scene().createObject("c", &b);
  b.setActive(false);
  EXPECT_TRUE(a.activeInHierarchy());
  EXPECT_FALSE(c.activeInHierarchy());
  // Hiding an ancestor leaves the object's own flag untouched, so it comes back as it was once the
  // ancestor is shown.
  EXPECT_TRUE(c.activeSelf());
  b.setActive(true);
  a.setActive(false);
  EXPECT_FALSE(c.activeInHierarchy());
  // Its parent chain still leads to the hidden a, so only leaving that chain can show it again.
  c.setParent(nullptr);
  EXPECT_TRUE(c.activeInHierarchy()) << "a root is shown by its own flag alone";
}

TEST_F(ObjectsTest, ChildrenKeepInsertionOrderAndReparentingGoesLast) {
  auto& list = scene().createObject("list");
  auto& other = scene().createObject("other");
  auto& x = scene().createObject("x", &list);
  scene().createObject("y", &list);
  auto& z = scene().createObject("z", &other);
  // The object leaves its old parent and joins the end of the new list, at index 2 behind x and y.
  z.setParent(&list);
  ASSERT_EQ(list.childCount(), 3u);
  EXPECT_EQ(list.child(2), &z);
  EXPECT_EQ(x.siblingIndex(), 0);
  EXPECT_EQ(list.findChild("y")->name(), "y");
  // The path starts at a root object and goes down by child names.
  EXPECT_EQ(scene().find("list/z"), &z);
  // An index past the end gives null, so callers may probe without checking the count first.
  EXPECT_EQ(list.child(3), nullptr);
}

TEST_F(ObjectsTest, RefReadsNullOnlyOnceTheTargetIsRemoved) {
  struct Duck : engine::Component {};
  auto& object = scene().createObject("duck");
  auto& duck = object.addComponent<Duck>();
  engine::Ref<engine::GameObject> objectRef(object);
  engine::Ref<Duck> duckRef(duck);
  // A handle to the base type made from another handle must follow the same target and go null
  // together with it.
  engine::Ref<engine::Component> asBase(duckRef);
  scene().destroy(object);
  // Being marked for removal does not empty a Ref. Code that must skip dying objects has to ask
  // isDestroyed() as well.
  EXPECT_EQ(objectRef.get(), &object) << "still there until the frame ends";
  EXPECT_EQ(duckRef.get(), &duck);
  frame();
  EXPECT_FALSE(objectRef);
  EXPECT_EQ(duckRef.get(), nullptr);
  EXPECT_EQ(asBase.get(), nullptr);
  EXPECT_FALSE(engine::Ref<Duck>());
}

struct EggKind {
  int code = 0;
  int hatchSeconds = 0;
};

// Counts the wakings, since an instance must be woken exactly once however it is built.
struct EggMarker : engine::Component {
  int woken = 0;
  void awake() override { ++woken; }
};

TEST_F(ObjectsTest, InstantiateBuildsAFreshTreeAtTheWorldPointUnderTheParent) {
  // The builder runs anew for each instance, so the copies share no objects. It receives the
  // prefab too, and the check inside shows that the data can already be read while building.
  auto prefab = engine::makePrefab("egg", "duckEgg",
                                   [](engine::GameObject& root, const engine::Prefab& p) {
                                     root.addComponent<EggMarker>();
                                     auto& shell = root.scene().createObject("shell", &root);
                                     shell.setLocalPosition({0, 0.5f, 0});
                                     EXPECT_EQ(p.data<EggKind>()->code, 3);
                                   },
                                   EggKind{3, 60});
  auto& field = scene().createObject("field");
  field.setLocalPosition({10, 0, 0});
  // The point is in world space: with the field at x = 10, x = 12 becomes a local 2. The shell
  // sits 0.5 above its root, at 3.5.
  auto& first = engine::instantiate(prefab, field, {12, 3, -1});
  auto& second = engine::instantiate(prefab, field, {0, 0, 0});
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first.parent(), &field);
  EXPECT_EQ(field.child(1), &second);
  EXPECT_EQ(first.tag(), "duckEgg");
  expectNear(first.position(), {12, 3, -1});
  expectNear(first.localPosition(), {2, 3, -1});
  expectNear(first.findChild("shell")->position(), {12, 3.5f, -1});
  EXPECT_EQ(first.prefab(), prefab);
  // Objects that the builder makes below the root remember the prefab too.
  EXPECT_EQ(first.findChild("shell")->prefab(), prefab);
  EXPECT_EQ(first.getComponent<EggMarker>()->woken, 1);
  EXPECT_EQ(first.prefab()->data<EggKind>()->hatchSeconds, 60);
  // The data is looked up by its type, and asking for another type gives null instead of a misread
  // value.
  EXPECT_EQ(first.prefab()->data<int>(), nullptr);
  // "A new copy of that one" goes through the remembered prefab.
  auto& third = engine::instantiate(first.prefab(), field, {1, 1, 0});
  EXPECT_EQ(third.tag(), "duckEgg");
}

TEST_F(ObjectsTest, FindWithTagSkipsHiddenObjects) {
  auto& hidden = scene().createObject("a");
  hidden.setTag("duck");
  // The hidden object is made first, so a search that ignored visibility would find it before the
  // shown one.
  hidden.setActive(false);
  auto& shown = scene().createObject("b");
  shown.setTag("duck");
  EXPECT_EQ(scene().findWithTag("duck"), &shown);
}

}  // namespace

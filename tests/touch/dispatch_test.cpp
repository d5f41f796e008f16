// Where a tap goes: the object in front under the finger, then the row of its tag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/collision/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "touch/field_rig.hpp"

namespace testsupport {
namespace {

// Most tests stack their objects at this x and y and change only the depth, so that one tap
// reaches the whole stack.
constexpr engine::Vec3 kPoint{-3, 0.5f, -3};

class DispatchTest : public FieldRig {};

// What one tap must cause for one tag: the exact calls in order, then the side effects. PrintTo
// makes a failing case show its tag.
struct RowCase {
  const char* tag;
  std::vector<std::string> calls;
  bool cameraHome;  // the camera is zoomed back to size 5
  bool farmSound;
  bool removed;     // the tapped object goes
  friend void PrintTo(const RowCase& c, std::ostream* out) { *out << c.tag; }
};

class DispatchRowTest : public FieldRig, public ::testing::WithParamInterface<RowCase> {};

TEST_P(DispatchRowTest, EachTagRunsItsOwnRow) {
  const RowCase c = GetParam();
  RecordingTarget& hit = target(c.tag, kPoint);
  hit.code = 4;
  engine::GameObject& hatcherObject = scene().createObject("EggManager");
  struct Hatcher : engine::Component, game::EggHatcher {
    // Points at the fixture's own list, so the hatcher's call is recorded in order with those of
    // the tapped object.
    std::vector<std::string>* calls = nullptr;
    bool runDuckEgg(std::int32_t code, engine::Vec3 at) override {
      calls->push_back("runDuckEgg:" + std::to_string(code) + "," + std::to_string(static_cast<int>(at.z)));
      return true;
    }
  };
  hatcherObject.addComponent<Hatcher>().calls = &calls;
  dispatcher().EggManager = &hatcherObject;
  // Starting at 7 tells the rows apart: one that zooms home ends at 5, one that leaves the camera
  // alone stays at 7.
  scene().mainCamera()->orthographicSize = 7;
  // The tapped object may be destroyed by its row; the Ref can still be tested afterwards, where
  // the plain reference `hit` could not.
  engine::Ref<engine::GameObject> alive(&hit.gameObject());

  tapWorld(kPoint);
  // Longer than the 0.3 s camera move, so the size has settled before it is compared.
  advance(0.4f);

  EXPECT_EQ(calls, c.calls);
  EXPECT_FLOAT_EQ(cameraSize(), c.cameraHome ? 5.0f : 7.0f);
  EXPECT_EQ(soundCount("farm"), c.farmSound ? 1 : 0);
  EXPECT_EQ(!alive, c.removed);
}

// The hatching egg is the one row that removes its object, and the hatcher gets code 4 and a depth
// of -4, one less than the tapped -3. The last row stands for a tag with no row of its own, which
// must do nothing.
INSTANTIATE_TEST_SUITE_P(
    Tags, DispatchRowTest,
    ::testing::Values(
        RowCase{"item", {}, false, false, false},
        RowCase{"building", {"build"}, true, false, false},
        RowCase{"shop", {"pricedef", "shopIslandLockCheck", "build", "checkItemLock"}, true, false, false},
        RowCase{"crop", {"UItrue", "UIbool:true"}, true, true, false},
        RowCase{"duckEgg", {"eggUITrue"}, true, true, false},
        RowCase{"duckEggHatch", {"runDuckEgg:4,-4"}, false, false, true},
        RowCase{"box", {"boxdef"}, true, false, false},
        RowCase{"tree", {"UIbool:true", "UIdef"}, true, false, false},
        RowCase{"something else", {}, false, false, false}));

// The camera looks from z -10, so the crop at -3 is nearest, ahead of the wet ground at -2 and the
// tile at -1. Only the crop's calls may appear, and the stored position must carry its depth.
TEST_F(DispatchTest, TheObjectInFrontWinsOverTheOlderOnesBehindIt) {
  tile({kPoint.x, kPoint.y});                                   // depth −1, made first
  RecordingTarget& wet = target("wetbottom", {kPoint.x, kPoint.y, -2});
  RecordingTarget& crop = target("crop", {kPoint.x, kPoint.y, -3});
  tapWorld(kPoint);
  EXPECT_EQ(calls, (std::vector<std::string>{"UItrue", "UIbool:true"}));
  EXPECT_EQ(dispatcher().target.get(), &crop.gameObject());
  EXPECT_EQ(dispatcher().MousePosition2.z, -3.0f);
  (void)wet;

  // Everything under the finger takes part in the next query again.
  calls.clear();
  // With the crop gone the wet ground is next in line, which shows that the first pick left the
  // objects behind it touchable.
  scene().destroy(crop.gameObject());
  frame();
  dispatcher().Playeritem = 1;
  tapWorld(kPoint);
  frame();
  EXPECT_EQ(childCount(itemparent), 0);  // the tool removed the watered ground, made none
  // One sound from the crop tap and one from the tool.
  EXPECT_EQ(soundCount("farm"), 2);
}

class OverlapCounter : public engine::Component {
 public:
  int enters = 0, exits = 0;
  void onTriggerEnter(engine::Collider&) override { ++enters; }
  void onTriggerExit(engine::Collider&) override { ++exits; }
};

TEST_F(DispatchTest, PickingUnderAFingerLeavesTriggerOverlapsAlone) {
  engine::GameObject& ground = tile({kPoint.x, kPoint.y});
  auto& counter = ground.addComponent<OverlapCounter>();
  target("item", {kPoint.x, kPoint.y, -3});
  fixedSteps(3);
  // The item already overlaps the tile, so enters may be above zero here; the tap must not add to
  // that count.
  const int enters = counter.enters;
  tapWorld(kPoint);
  fixedSteps(3);
  EXPECT_EQ(counter.enters, enters);
  EXPECT_EQ(counter.exits, 0);
}

// The crop at (1, 1) would answer a normal tap with its own calls. In move mode it stays silent,
// and the later tile tap produces the single call, made on the building chosen beforehand.
TEST_F(DispatchTest, BuildingMoveModeOnlyMovesTheBuildingOnATileTap) {
  RecordingTarget& moved = target("building", {5, 3, -3});
  dispatcher().buildingmovecondition = true;
  dispatcher().building = &moved.gameObject();
  tile({kPoint.x, kPoint.y});
  target("crop", {1, 1, -3});
  tapWorld({1, 1, 0});  // not a tile: nothing at all
  tapWorld(kPoint);
  ASSERT_EQ(calls.size(), 1u);
  // Compares the start of the text only, leaving whatever follows "movedef:" open.
  EXPECT_EQ(calls[0].rfind("movedef:", 0), 0u);
}

TEST_F(DispatchTest, TapOnNothingChangesNothing) {
  tapWorld(kPoint);
  EXPECT_FALSE(dispatcher().target);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace testsupport

namespace testsupport {
namespace {

// The camera moves take 0.3 s with a quartic ease-out: most of the way is done early.
class CameraMoveTest : public FieldRig {};

TEST_F(CameraMoveTest, ZoomGoesBackToSize5) {
  scene().mainCamera()->orthographicSize = 8;
  dispatcher().returnCamSize();
  advance(0.15f, 0.01f);
  // The size travels 3 units, from 8 to 5. At half time a quartic ease-out has covered 1 - 0.5^4 =
  // 0.9375 of it, a size of about 5.19.
  const float progress = (8 - cameraSize()) / 3;
  // Half the time gone: a quartic ease-out is at about 0.94 (a quadratic would be at 0.75).
  EXPECT_GT(progress, 0.89f);
  EXPECT_LT(progress, 0.945f);
  // Brings the total to 0.35 s, just past the end of the move.
  advance(0.2f, 0.01f);
  EXPECT_FLOAT_EQ(cameraSize(), 5.0f);
}

TEST_F(CameraMoveTest, SetCamPosMovesTheDispatchersCamera) {
  engine::GameObject& camera = scene().mainCamera()->gameObject();
  dispatcher().setCamPos({4, 2, -10});
  advance(0.15f, 0.01f);
  // Dividing by 4 gives the share covered because the camera starts at x 0; about 3.75 is expected
  // here.
  const float progress = camera.position().x / 4;
  EXPECT_GT(progress, 0.89f);
  EXPECT_LT(progress, 0.945f);
  advance(0.2f, 0.01f);
  EXPECT_FLOAT_EQ(camera.position().x, 4.0f);
  EXPECT_FLOAT_EQ(camera.position().y, 2.0f);
  EXPECT_FLOAT_EQ(camera.position().z, -10.0f);
}

}  // namespace
}  // namespace testsupport

namespace testsupport {
namespace {

class PickTest : public FieldRig {
 protected:
  // Sets draw order and depth separately, so a test can hold one equal and let the other decide.
  RecordingTarget& drawnAt(const std::string& tag, int order, float depth) {
    RecordingTarget& made = target(tag, {kPoint.x, kPoint.y, depth});
    made.gameObject().addComponent<engine::SpriteRenderer>("items/item020").sortingOrder = order;
    return made;
  }
};

// Both sit at depth -1, so order 190 against 101 alone decides.
TEST_F(PickTest, TheObjectDrawnInFrontWinsWhateverWasMadeFirst) {
  RecordingTarget& crop = drawnAt("crop", 190, -1);  // made first, drawn over the tile
  drawnAt("bottom", 101, -1);
  tapWorld(kPoint);
  EXPECT_EQ(dispatcher().target.get(), &crop.gameObject());
}

// The nearest object is made second of three, so neither the first made nor the last made would
// pass by chance.
TEST_F(PickTest, OnEqualOrderTheNearerOneWins) {
  drawnAt("building", 150, -1);
  RecordingTarget& nearer = drawnAt("box", 150, -3);
  drawnAt("shop", 150, -2);
  tapWorld(kPoint);
  EXPECT_EQ(dispatcher().target.get(), &nearer.gameObject());
}

// Being drawn counts before depth: the crop at -1 beats the item at -5.
TEST_F(PickTest, ADrawnObjectWinsOverAnUndrawnCollider) {
  RecordingTarget& drawn = drawnAt("crop", 120, -1);
  target("item", {kPoint.x, kPoint.y, -5});  // a collider with no picture, nearer the camera
  tapWorld(kPoint);
  EXPECT_EQ(dispatcher().target.get(), &drawn.gameObject());
}

}  // namespace
}  // namespace testsupport

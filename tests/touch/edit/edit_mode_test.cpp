// Edit mode in the real farm scene: entering and leaving, picking up, stepping across the
// lattice, turning, putting down only on a free footprint, returning to the inventory.
#include <gtest/gtest.h>

#include <cmath>

#include "ducks/duck.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/selectable.hpp"
#include "field/draw_order.hpp"
#include "field/jsonfielddata.hpp"
#include "field/placed_items.hpp"
#include "items/catalogue_icon.hpp"
#include "items/inven_director.hpp"
#include "items/slot.hpp"
#include "touch/edit/edit_farm.hpp"
#include "touch/ray_camera.hpp"

namespace edittest {
namespace {

using game::objectDrag;

game::rayCamera& dispatcherOf(game::FarmScene& farm) {
  return *farm.camera->gameObject().getComponent<game::rayCamera>();
}

engine::Color pictureTint(engine::GameObject& object) {
  return object.child(1)->getComponent<engine::SpriteRenderer>()->color;
}

bool isRed(engine::Color c) {
  return std::abs(c.r - 209.0f / 255) < 1e-4f && std::abs(c.g - 53.0f / 255) < 1e-4f &&
         std::abs(c.b - 62.0f / 255) < 1e-4f;
}

bool isWhite(engine::Color c) { return c.r == 1 && c.g == 1 && c.b == 1; }

void expectAt(const engine::GameObject& object, engine::Vec3 at) {
  EXPECT_NEAR(object.position().x, at.x, 1e-4f);
  EXPECT_NEAR(object.position().y, at.y, 1e-4f);
}

// ---- entering and leaving -------------------------------------------------------------------

TEST_F(EditFarm, EnteringClosesTheDispatcherStopsTheDucksAndShowsItsStateLeavingUndoesIt) {
  game::rayCamera& dispatcher = dispatcherOf(farm());
  std::vector<bool> walking;
  for (engine::GameObject* member : farm().chickobjlist->children())
    walking.push_back(!member->getComponent<game::duck>()->touchOX);
  enterEditMode();
  EXPECT_EQ(dispatcher.inventoryOn, 3);
  EXPECT_TRUE(editMode().raybool);
  EXPECT_TRUE(farm().inventoryButton->dragbool);
  EXPECT_TRUE(editMode().editBanner->activeSelf());
  EXPECT_TRUE(editMode().endbutton->activeSelf());
  EXPECT_FALSE(editMode().duckui->activeSelf());
  EXPECT_TRUE(editMode().level[0]->activeSelf());  // level 1's outline
  for (engine::GameObject* member : farm().chickobjlist->children())
    EXPECT_TRUE(member->getComponent<game::duck>()->touchOX);

  leaveEditMode();
  EXPECT_EQ(dispatcher.inventoryOn, 0);
  EXPECT_FALSE(editMode().raybool);
  EXPECT_FALSE(farm().inventoryButton->dragbool);
  EXPECT_FALSE(editMode().editBanner->activeSelf());
  EXPECT_FALSE(editMode().endbutton->activeSelf());
  EXPECT_TRUE(editMode().duckui->activeSelf());
  EXPECT_FALSE(editMode().level[0]->activeSelf());
  // Every duck that walked before walks again (a hungry one locks itself, edit mode or not).
  for (std::size_t i = 0; i < walking.size(); ++i)
    if (walking[i]) {
      EXPECT_FALSE(farm().chickobjlist->child(i)->getComponent<game::duck>()->touchOX);
    }
}

TEST_F(EditFarm, TheOutlineShownIsTheIslandLevelsAndAnyOtherLevelShowsTheLast) {
  for (int now : {1, 3, 4, 5, 0}) {
    farm().fieldGrid->nowlevel = now;
    enterEditMode();
    const std::size_t expected = now >= 1 && now <= 4 ? static_cast<std::size_t>(now - 1) : 4;
    for (std::size_t i = 0; i < 5; ++i)
      EXPECT_EQ(editMode().level[i]->activeSelf(), i == expected) << "level " << now;
    leaveEditMode();
    EXPECT_FALSE(editMode().level[expected]->activeSelf());
  }
}

TEST_F(EditFarm, StoppingTheDucksTouchesOnlyMembersTaggedDuck) {
  // The list holds eggs too; an egg that happens to carry a walker must be left alone.
  engine::GameObject& egg = scene().createObject("egg", farm().chickobjlist);
  egg.setTag("duckEgg");
  auto& eggWalker = egg.addComponent<game::duck>();
  enterEditMode();
  EXPECT_FALSE(eggWalker.touchOX);
  EXPECT_TRUE(farm().chickobjlist->child(0)->getComponent<game::duck>()->touchOX);
}

// ---- picking up and stepping ----------------------------------------------------------------

TEST_F(EditFarm, ATapPicksUpTheDecorationUnderTheFingerAndShowsTheHoldControls) {
  enterEditMode();
  engine::GameObject& bench = decoration(2);
  tapObject(bench);
  EXPECT_EQ(editMode().obj.get(), &bench);
  EXPECT_TRUE(editMode().dragbool);
  EXPECT_FALSE(editMode().raybool);
  EXPECT_TRUE(editMode().dragUI->activeSelf());
  EXPECT_FALSE(editMode().endbutton->activeSelf());
  EXPECT_FALSE(farm().quickBar->activeSelf());
  EXPECT_FALSE(farm().cameraDrag->activeSelf());
  EXPECT_TRUE(editMode().editBanner->activeSelf());  // still plainly in edit mode
  EXPECT_TRUE(footprintOf(bench).movebool);
}

TEST_F(EditFarm, ATapOnTheUpperPartOfAPictureAlsoPicksItUp) {
  enterEditMode();
  engine::GameObject& bench = decoration(2);
  tapWorld(bench.position() + engine::Vec3{0, 0.7f, 0});
  EXPECT_EQ(editMode().obj.get(), &bench);
  editMode().checkClick();
  engine::GameObject& well = placeAt(30, 1, 6);
  tapWorld(well.position() + engine::Vec3{0, 0.62f, 0});  // above its footprint, on its roof
  ASSERT_NE(editMode().obj.get(), nullptr);
  EXPECT_EQ(editMode().obj.get(), &well) << editMode().obj->name();
}

// In edit mode a tap is what it is on the field: under 0.1 s at any frame rate, with one finger.
struct EditTapCase {
  const char* what;
  float dt;             // the frame length
  int heldFrames;       // frames between the touch-down's frame and the lift
  bool secondFinger;    // a second finger comes and goes while the first rests
  bool picked;
  friend void PrintTo(const EditTapCase& c, std::ostream* out) { *out << c.what; }
};

class EditTapTest : public EditFarm, public ::testing::WithParamInterface<EditTapCase> {};

TEST_P(EditTapTest, OnlyAShortOneFingerTouchPicksUp) {
  const EditTapCase& c = GetParam();
  enterEditMode();
  engine::GameObject& bench = decoration(2);
  const engine::Vec2 at = worldToScreen(bench.position());
  touchDownScreen(at);
  frame(c.dt);
  for (int i = 0; i < c.heldFrames; ++i) {
    if (c.secondFinger && i == 0) touchDownScreen({at.x + 200, at.y}, 1);
    if (c.secondFinger && i == 1) touchUpScreen({at.x + 200, at.y}, 1);
    frame(c.dt);
  }
  touchUpScreen(at);
  frames(3, c.dt);
  EXPECT_EQ(editMode().obj.get() == &bench, c.picked) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Touches, EditTapTest,
    ::testing::Values(EditTapCase{"four frames at 50 fps", 0.02f, 4, false, true},
                      EditTapCase{"five frames at 50 fps make 0.1 s", 0.02f, 5, false, false},
                      EditTapCase{"three frames at 30 fps make 0.1 s", 1.0f / 30, 3, false, false},
                      EditTapCase{"twelve frames at 120 fps make 0.1 s", 1.0f / 120, 12, false, false},
                      EditTapCase{"a second finger came and went", 0.02f, 3, true, false}));

struct StepCase {
  const char* what;
  engine::Vec2 drag;
  engine::Vec3 step;  // zero: no step
};

class StepTest : public EditFarm, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, TheAccumulatedDragStepsByTheFirstDirectionWhoseThresholdItPasses) {
  const StepCase c = GetParam();
  ASSERT_EQ(editMode().x, 100);
  enterEditMode();
  engine::GameObject& bench = decoration(2);
  tapObject(bench);
  const engine::Vec3 before = bench.position();
  dragBy(c.drag);
  expectAt(bench, before + c.step);
  EXPECT_EQ(editMode().horizon, c.step.x == 0 ? c.drag.x : 0.0f);
  EXPECT_EQ(editMode().vertical, c.step.x == 0 ? c.drag.y : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, StepTest,
    ::testing::Values(StepCase{"92 right 66 up steps up", {92, 66}, objectDrag::kUp},
                      StepCase{"91 right 66 up does nothing", {91, 66}, {}},
                      StepCase{"96 left 61 up steps left", {-96, 61}, objectDrag::kLeft},
                      StepCase{"95 left 61 up does nothing", {-95, 61}, {}},
                      StepCase{"92 left 66 down steps down", {-92, -66}, objectDrag::kDown},
                      StepCase{"96 right 61 down steps right", {96, -61}, objectDrag::kRight},
                      StepCase{"96 right 60 down does nothing", {96, -60}, {}},
                      StepCase{"a long drag up steps once per frame", {300, 200}, objectDrag::kUp}),
    startuptest::ByWhat{});

TEST_F(EditFarm, FramesWithTwoFixedStepsOrNoneStepAndPickUpExactlyOnce) {
  enterEditMode();
  engine::GameObject& bench = decoration(2);
  // A tap whose frames run no fixed step at all is kept for the next step, not lost.
  touchDownScreen(worldToScreen(bench.position()));
  frame(0.001f);
  touchUpScreen(worldToScreen(bench.position()));
  frame(0.001f);
  EXPECT_FALSE(editMode().dragbool);
  frame(0.02f);
  ASSERT_EQ(editMode().obj.get(), &bench);

  // A drag read in a frame of two fixed steps steps once, and not again in the second step.
  const engine::Vec3 before = bench.position();
  dragBy({92, 66}, 0.04f);
  expectAt(bench, before + objectDrag::kUp);
}

TEST_F(EditFarm, PlacingTheChosenItemOnATileInEditModePlacesOneAndHoldsIt) {
  game::rayCamera& dispatcher = dispatcherOf(farm());
  enterEditMode();
  // Three benches in the first free slot, chosen.
  engine::GameObject* icon = game::catalogueIconOf(*game::catalogueEntryOf(*farm().itemdatalist, 7));
  for (int i = 0; i < 3; ++i) (void)dispatcher.Additem(7, icon, 3);
  dispatcher.setChoice(3, 1);
  const std::size_t before = farm().itemlistobj->childCount();
  const engine::Vec3 tile = game::latticePoint(6, 8);
  // Both frames of the tap run two fixed steps: still one unit placed.
  touchDownScreen(worldToScreen(tile));
  frame(0.04f);
  touchUpScreen(worldToScreen(tile));
  frame(0.04f);
  frame(0.04f);
  ASSERT_EQ(farm().itemlistobj->childCount(), before + 1);
  engine::GameObject& placed = *farm().itemlistobj->child(before);
  EXPECT_EQ(placed.tag(), "item");
  expectAt(placed, tile);
  EXPECT_EQ(editMode().obj.get(), &placed);  // held at once: it goes through the footprint check
  EXPECT_TRUE(editMode().dragbool);
  EXPECT_EQ(dispatcher.itembox[1]->itemNum, 2);
}

TEST_F(EditFarm, APlacedItemAsTheFirstTapOutsideEditModeIsARealObjectHeldInEditMode) {
  game::rayCamera& dispatcher = dispatcherOf(farm());
  engine::GameObject* icon = game::catalogueIconOf(*game::catalogueEntryOf(*farm().itemdatalist, 30));
  (void)dispatcher.Additem(30, icon, 9);
  dispatcher.setChoice(9, 1);
  const engine::Vec3 tile = game::latticePoint(1, 7);
  tapWorld(tile);
  frame();
  engine::GameObject& placed = *farm().itemlistobj->children().back();
  EXPECT_EQ(placed.tag(), "bigitem");
  EXPECT_EQ(placed.child(1)->getComponent<engine::SpriteRenderer>()->picture, "items/item030");
  EXPECT_EQ(editMode().obj.get(), &placed);
  EXPECT_EQ(dispatcher.inventoryOn, 3);
  EXPECT_TRUE(editMode().editBanner->activeSelf());
}

TEST_F(EditFarm, TwoFingersZoomWhileSomethingIsHeldAndTheObjectStaysPut) {
  enterEditMode();
  engine::GameObject& bench = decoration(2);
  tapObject(bench);
  const engine::Vec3 at = bench.position();
  engine::Camera& camera = *farm().camera;
  camera.orthographicSize = 5;
  // Fingers 300 apart spread to 700 over a few frames, read in the fixed step: the first moment
  // (350 apart) pulls the target from its starting 60 into the range, each later one lowers it
  // by the growth of the squared distance.
  const engine::Vec2 middle{900, 360};
  touchDownScreen(middle + engine::Vec2{-150, 0}, 1);
  touchDownScreen(middle + engine::Vec2{150, 0}, 2);
  frame();
  for (int i = 1; i <= 8; ++i) {
    const float half = 150 + 25.0f * static_cast<float>(i);
    touchMoveScreen(middle + engine::Vec2{-half, 0}, 1);
    touchMoveScreen(middle + engine::Vec2{half, 0}, 2);
    frame();
  }
  frame(0.02f);  // the last frame's touches reach a fixed step
  EXPECT_NEAR(editMode().pinch.m_fFieldOfView, 10 - (700.0f * 700 - 350.0f * 350) * 0.00001f, 1e-4f);
  EXPECT_NEAR(editMode().pinch.m_fOldToucDis, 700.0f * 700.0f, 1.0f);
  EXPECT_NE(camera.orthographicSize, 5);
  EXPECT_GE(camera.orthographicSize, 2);
  EXPECT_LE(camera.orthographicSize, 10);
  EXPECT_TRUE(editMode().dragbool);
  expectAt(bench, at);  // the fingers slid sideways only: no step
}

// ---- draw order -------------------------------------------------------------------------------

TEST_F(EditFarm, AStepRecomputesTheHeldObjectsDrawOrderFromItsNewHeight) {
  enterEditMode();
  engine::GameObject& bench = decoration(2);
  tapObject(bench);
  dragBy({-92, -66});
  const int expected = game::drawOrderFromHeight(bench.position().y);
  EXPECT_EQ(bench.child(1)->getComponent<engine::SpriteRenderer>()->sortingOrder, expected);
  EXPECT_EQ(bench.getComponent<game::itemminiprefab>()->layernumber, expected);

  // A big item reads its height at its base marker.
  engine::GameObject& well = placeAt(30, 1, 6);
  editMode().checkClick();
  tapObject(well);
  ASSERT_EQ(editMode().obj.get(), &well);
  dragBy({96, -61});
  const auto* big = well.getComponent<game::bigitem>();
  EXPECT_EQ(big->render->sortingOrder, game::drawOrderFromHeight(big->sorting->position().y));
}

// ---- turning ----------------------------------------------------------------------------------

TEST_F(EditFarm, TurningTwiceRestoresTheObjectAndARestoredAngleTurnsBack) {
  enterEditMode();
  engine::GameObject& bench = decoration(2);
  tapObject(bench);
  editMode().ratationClick();
  EXPECT_EQ(bench.localEulerAngles().y, 180.0f);
  EXPECT_TRUE(bench.child(1)->worldFlippedX());
  editMode().ratationClick();
  EXPECT_EQ(bench.localEulerAngles().y, 0.0f);
  EXPECT_FALSE(bench.child(1)->worldFlippedX());
  // An orientation written as −180° (as a saved one may be) counts as turned.
  bench.setLocalEulerAngles({0, -180, 0});
  editMode().ratationClick();
  EXPECT_EQ(bench.localEulerAngles().y, 0.0f);
}

TEST_F(EditFarm, DucksAreNeverTurned) {
  enterEditMode();
  engine::GameObject& duck = *farm().chickobjlist->child(0);
  editMode().rayHit(duck);
  editMode().ratationClick();
  EXPECT_EQ(duck.localEulerAngles().y, 0.0f);
}

// ---- putting down -----------------------------------------------------------------------------

TEST_F(EditFarm, PuttingDownOnAnOccupiedFootprintIsRefusedRedAndUnmovedUntilItIsFree) {
  enterEditMode();
  engine::GameObject& fence = decoration(0);  // (8, 4); its neighbour stands on (8, 5)
  tapObject(fence);
  const engine::Vec3 home = fence.position();
  dragBy({96, -61});  // one column right: onto the other fence
  EXPECT_FALSE(footprintOf(fence).posbool);
  EXPECT_TRUE(isRed(pictureTint(fence)));
  editMode().checkClick();
  EXPECT_TRUE(editMode().dragbool);
  expectAt(fence, home + objectDrag::kRight);

  dragBy({-96, 61});  // back where it was
  EXPECT_TRUE(footprintOf(fence).posbool);
  EXPECT_TRUE(isWhite(pictureTint(fence)));
  editMode().checkClick();
  EXPECT_FALSE(editMode().dragbool);
  EXPECT_TRUE(editMode().raybool);
  EXPECT_TRUE(editMode().endbutton->activeSelf());
  EXPECT_FALSE(footprintOf(fence).movebool);
}

TEST_F(EditFarm, LeavingOneOfTwoOverlapsKeepsTheFootprintBlocked) {
  // A two-by-two well whose tiles take in both fences (rows 7-8 over the fences' columns).
  engine::GameObject& well = placeAt(30, 7, 4);
  enterEditMode();
  editMode().rayHit(well);
  EXPECT_FALSE(footprintOf(well).posbool) << "picked up on top of both fences";
  fixedSteps(1);
  EXPECT_EQ(footprintOf(well).overlapCount(), 2u);
  // To the left: to the right lies the starting farm's watered ground.
  dragBy({-96, 61});  // one column left: off the second fence, still on the first
  EXPECT_TRUE(footprintOf(well).overlaps(decoration(0)));
  EXPECT_FALSE(footprintOf(well).overlaps(decoration(1)));
  EXPECT_FALSE(footprintOf(well).posbool);
  EXPECT_TRUE(isRed(pictureTint(well)));
  dragBy({-96, 61});  // another column left: clear of both
  EXPECT_TRUE(footprintOf(well).posbool);
}

TEST_F(EditFarm, RoadsAndGroundNeverBlockAndARoadIsNeverBlocked) {
  engine::GameObject& road = placeAt(1, 5, 7);
  enterEditMode();
  engine::GameObject& bench = decoration(2);  // (3, 4)
  tapObject(bench);
  editMode().rayHit(bench);
  // Walk the bench onto the road: two rows down, three columns right.
  dragBy({-92, -66});
  dragBy({-92, -66});
  for (int i = 0; i < 3; ++i) dragBy({96, -61});
  expectAt(bench, road.position());
  EXPECT_TRUE(footprintOf(bench).posbool);
  editMode().checkClick();
  EXPECT_FALSE(editMode().dragbool);
  // And the road itself over the bench.
  editMode().rayHit(road);
  EXPECT_TRUE(footprintOf(road).posbool);
}

TEST_F(EditFarm, OffTheGroundTilesNothingCanBePutDown) {
  enterEditMode();
  engine::GameObject& fence = decoration(1);  // (8, 5): two rows from the edge
  tapObject(fence);
  dragBy({-92, -66});
  dragBy({-92, -66});  // row 10: past the last row of tiles
  EXPECT_FALSE(footprintOf(fence).posbool);
  editMode().checkClick();
  EXPECT_TRUE(editMode().dragbool);
}

// ---- back into the inventory ------------------------------------------------------------------

TEST_F(EditFarm, ReturningPutsOneUnitBackAndTakesTheObjectOffTheField) {
  game::rayCamera& dispatcher = dispatcherOf(farm());
  enterEditMode();
  engine::GameObject& bench = decoration(2);
  tapObject(bench);
  editMode().inventoryClick();
  frame();
  EXPECT_TRUE(bench.isDestroyed() || farm().itemlistobj->childCount() == 2);
  EXPECT_EQ(dispatcher.itembox[1]->itemcode, 7);
  EXPECT_EQ(dispatcher.itembox[1]->itemNum, 1);
  EXPECT_FALSE(editMode().dragbool);
  EXPECT_TRUE(editMode().raybool);
  EXPECT_TRUE(farm().quickBar->activeSelf());
}

TEST_F(EditFarm, AFullInventoryKeepsTheObjectHeldWithTheNoticeOfItsKind) {
  fillInventory();
  enterEditMode();
  engine::GameObject& bench = decoration(2);
  tapObject(bench);
  editMode().inventoryClick();
  frame();
  EXPECT_TRUE(editMode().invenFull->activeSelf()) << "a small item shows the inventory-full page";
  EXPECT_FALSE(editMode().dragUI->child(5)->activeSelf());
  EXPECT_TRUE(editMode().dragbool);
  EXPECT_FALSE(bench.isDestroyed());
  editMode().invenFull->setActive(false);
  editMode().checkClick();

  engine::GameObject& well = placeAt(30, 1, 6);
  editMode().rayHit(well);
  editMode().inventoryClick();
  frame();
  EXPECT_TRUE(editMode().dragUI->child(5)->activeSelf()) << "the others show the hold notice";
  EXPECT_FALSE(editMode().invenFull->activeSelf());
  EXPECT_TRUE(editMode().dragbool);
  EXPECT_FALSE(well.isDestroyed());
}

TEST_F(EditFarm, BuildingsAndDucksStayOnTheFieldWhenAskedBack) {
  enterEditMode();
  engine::GameObject& duck = *farm().chickobjlist->child(0);
  editMode().rayHit(duck);
  editMode().inventoryClick();
  frame();
  EXPECT_FALSE(duck.isDestroyed());
  EXPECT_TRUE(editMode().dragbool);
}

// ---- buildings and ducks ----------------------------------------------------------------------

TEST_F(EditFarm, TheHouseMovesAndReturnBuildingBringsItHome) {
  enterEditMode();
  engine::GameObject& house = *farm().saveKeeper->housebody;
  tapObject(house);
  ASSERT_EQ(editMode().obj.get(), &house);
  dragBy({-92, -66});
  dragBy({-92, -66});
  EXPECT_NEAR(house.position().y, objectDrag::kHouseHome.y + 2 * objectDrag::kDown.y, 1e-4f);
  editMode().returnBuilding();
  expectAt(house, objectDrag::kHouseHome);
  for (std::size_t i = 1; i <= 3; ++i)
    EXPECT_EQ(house.child(i)->getComponent<engine::SpriteRenderer>()->sortingOrder, 154);
}

TEST_F(EditFarm, AHeldDuckCarriesItsRestingPointAndTheSaveKeepsIt) {
  enterEditMode();
  engine::GameObject& duck = *farm().chickobjlist->child(0);
  auto* walker = duck.getComponent<game::duck>();
  const engine::Vec3 rest = walker->Moveposition2;
  editMode().rayHit(duck);
  dragBy({96, -61});
  const engine::Vec3 moved = rest + objectDrag::kRight;
  EXPECT_NEAR(walker->Moveposition2.x, moved.x, 1e-4f);
  EXPECT_NEAR(walker->Moveposition2.y, moved.y, 1e-4f);
  editMode().checkClick();
  leaveEditMode();
  farm().saveKeeper->Save();

  restartGame();
  game::FarmScene& again = buildFarm();
  frame();
  bool found = false;
  for (engine::GameObject* member : again.chickobjlist->children()) {
    if (member->isDestroyed()) continue;
    const engine::Vec3 at = member->getComponent<game::duck>()->Moveposition2;
    if (std::abs(at.x - moved.x) < 1e-4f && std::abs(at.y - moved.y) < 1e-4f) found = true;
  }
  EXPECT_TRUE(found) << "the moved duck rests where it was put after a restart";
}

}  // namespace
}  // namespace edittest

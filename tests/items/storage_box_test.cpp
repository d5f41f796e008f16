// The storage box through the real farm scene: the dispatcher opens its page, taps on slots and
// places merge or exchange stacks, the close control copies them back, and its two files go
// through the farm's own load and save passes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/farm_state.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "items/box/box.hpp"
#include "items/box/box_icons.hpp"
#include "items/box/boxmanager.hpp"
#include "items/box/boxslot.hpp"
#include "items/catalogue_icon.hpp"
#include "items/inven_director.hpp"
#include "touch/edit/object_drag.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "items/item.hpp"
#include "items/slot.hpp"
#include "items/slot1_6.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/records/box_data.hpp"
#include "save/save_file_names.hpp"
#include "save/save_json_writer.hpp"
#include "startup/saved_set.hpp"
#include "startup/startup_fixture.hpp"
#include "touch/ray_camera.hpp"

namespace startuptest {
namespace {

// One inventory slot or box place as the player sees it: its stack and the icon it shows.
struct Shown {
  // The defaults describe an empty place. The icon's code is kept apart from the stack's, so an
  // icon left behind after a move, or one that did not come along, shows up as a difference.
  int code = 0;
  int count = 0;
  int icon = 0;
  friend bool operator==(const Shown&, const Shown&) = default;
  // Lets a failed comparison print the stacks in words.
  friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << s.count << " x " << s.code << " (icon " << s.icon << ")";
  }
};

// Gives 0 for no icon and for an object without an item record, which matches the icon of an empty
// Shown.
int iconCode(const engine::GameObject* icon) {
  const auto* record = icon != nullptr ? icon->getComponent<game::item>() : nullptr;
  return record != nullptr ? record->itemcode : 0;
}

// Binary mode keeps the bytes as stored. A file that cannot be opened reads as an empty string, so
// tests that compare contents must check existence separately where it matters.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class StorageBox : public StartupFixture {
 protected:
  game::FarmScene& startWith(const SavedSet& set) {
    // The files have to be on disk before the farm is built and its first frame runs, as that
    // frame reads them.
    EXPECT_TRUE(writeSet(store(), set));
    settings().setInt(game::setting::firstStart, 1);
    farm_ = &buildFarm();
    frame();
    // The inventory greets the player open, and the field takes no taps until it is put away.
    if (farm_->inventoryButton->state) farm_->inventoryButton->onClick();
    frame();
    return *farm_;
  }
  game::FarmScene& farm() { return *farm_; }
  game::box& storage() { return *farm_->saveKeeper->boxobjlist->getComponent<game::box>(); }
  game::boxmanager& manager() { return *storage().manager; }
  game::boxslot& place(int i) {
    // Places are numbered across the pages from 0 to 68, so a place can be read by its index
    // whichever page is showing.
    return *manager().boxparent->child(static_cast<std::size_t>(i))->getComponent<game::boxslot>();
  }
  game::slot& slotAt(int i) { return *farm_->inventory->child(static_cast<std::size_t>(i))->getComponent<game::slot>(); }
  game::rayCamera& dispatcher() { return *farm_->camera->gameObject().getComponent<game::rayCamera>(); }
  bool open() const { return farm_->state->boxOn; }

  // Where the box is drawn, as a finger finds it.
  engine::Vec3 boxPoint() { return farm_->saveKeeper->boxobjlist->position() + engine::Vec3{0, 0.45f, 0}; }
  void openByTap() {
    tapWorld(boxPoint());
    frame();
  }
  // Turns to the page that holds the place before tapping it. A page turn drops a waiting first
  // tap, so two places on different pages do not form a pair through this helper.
  void tapPlace(int i) {
    if (manager().page != i / game::boxmanager::kPlacesPerPage) {
      // The switcher walks the pages in turn, as the player does.
      while (manager().page != i / game::boxmanager::kPlacesPerPage)
        tapWidget(*manager().pageText->gameObject().parent()->findChild("boxNext"));
    }
    tapWidget(place(i).gameObject());
  }
  void tapSlot(int i) { tapWidget(slotAt(i).gameObject()); }
  void closeByTap() {
    tapWidget(*storage().Box->findChild("Box/boxClose"));
    // The page closes after a short delay, and the contents are checked only once that has passed.
    advance(0.2f);
  }

  // The stack comes from the component and the icon from the objects under the slot, so the two
  // are read independently of each other.
  Shown shownIn(game::slot& s) { return {s.itemcode, s.itemNum, iconCode(game::boxicons::iconIn(s.gameObject()))}; }
  Shown shownIn(game::boxslot& p) { return {p.itemcode, p.itemNum, iconCode(game::boxicons::iconIn(p.gameObject()))}; }
  // Everything the page shows: slots 0..17, then places 0..68.
  std::vector<Shown> everything() {
    // The fixed order gives each position one index: slot i at i and place j at 18 + j, so place
    // 68 is entry 86 of 87.
    std::vector<Shown> all;
    for (int i = 0; i < 18; ++i) all.push_back(shownIn(slotAt(i)));
    for (int i = 0; i < 69; ++i) all.push_back(shownIn(place(i)));
    return all;
  }
  // The quick bar mirrors slots 0..5, icon and all.
  void expectQuickBarMirrors() {
    for (int k = 0; k < 6; ++k) {
      game::slot& s = slotAt(k);
      // Each of the first six slots points to its own quick slot, and the two must agree field by
      // field after a move.
      const game::slot1_6& quick = *s.slot123456;
      EXPECT_EQ(quick.itemOX, s.itemOX) << "quick slot " << k;
      EXPECT_EQ(quick.itemNum, s.itemNum) << "quick slot " << k;
      EXPECT_EQ(quick.itemcode, s.itemcode) << "quick slot " << k;
      EXPECT_EQ(quick.playerItem, s.playerItem) << "quick slot " << k;
      EXPECT_EQ(quick.Prefab, s.Prefab) << "quick slot " << k;
      // Icons are compared by item code, since the point is that both show the same item, not that
      // they are one object.
      EXPECT_EQ(iconCode(quick.slotIcon.get()), iconCode(game::boxicons::iconIn(s.gameObject()))) << "quick slot " << k;
    }
  }

  game::FarmScene* farm_ = nullptr;
};

// ---- merge and exchange ------------------------------------------------------------------------

// richFarm: slot 0 holds 5 carrots (12), slot 1 two benches (7), slot 2 one egg (3); the box holds
// 40 benches in place 0, 6 strawberry bushes (61) in place 30, 12345 carrots in place 68.
struct Tap {
  // Chooses between the two sides: true for a place in the box, false for an inventory slot.
  bool box;
  int index;
};
constexpr Tap inv(int i) { return {false, i}; }
constexpr Tap boxAt(int i) { return {true, i}; }

// Two taps in order and the positions that differ afterwards. The order matters, because a merge
// goes into the side tapped second.
struct SwapCase {
  const char* what;
  Tap first, second;
  std::map<int, Shown> after;  // slot i at i, place j at 18 + j; the rest stays as it was
};

class Swap : public StorageBox, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(Swap, MovesExactlyWhatThePairSays) {
  const SwapCase& c = GetParam();
  startWith(richFarm());
  openByTap();
  ASSERT_TRUE(open());
  // The expectation starts from what is shown before the taps and only the listed positions are
  // replaced, so a change to some other slot or place fails as well.
  std::vector<Shown> want = everything();
  for (const auto& [at, shown] : c.after) want[static_cast<std::size_t>(at)] = shown;

  for (const Tap& tap : {c.first, c.second}) {
    if (tap.box) tapPlace(tap.index);
    else tapSlot(tap.index);
  }
  EXPECT_EQ(everything(), want) << c.what;
  expectQuickBarMirrors();
  // The pair is forgotten even when it did nothing. Otherwise the next tap would be taken as the
  // second half of an old pair.
  EXPECT_EQ(manager().click1, 0);
  EXPECT_EQ(manager().click2, 0);
  EXPECT_FALSE(manager().boxselect->activeSelf()) << "the markers go with the pair";
  EXPECT_FALSE(manager().invenselect->activeSelf());
  // A place emptied by a merge reads "x0".
  for (int j = 0; j < 69; ++j)
    if (place(j).itemOX == 0) {
      EXPECT_EQ(place(j).itemnumtext->text(), "x0") << "place " << j;
    }
}

// Equal kinds add up where the second tap lands: 12345 + 5 = 12350 in the slot, 2 + 40 = 42 in the
// box. Different kinds change places, and a free position counts as one side of such an exchange.
// Two taps on the same side, or on the same slot, leave everything as it was.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Swap,
    ::testing::Values(
        SwapCase{"box place 68 then slot 0 of the same kind merges into the slot past 10000",
                 boxAt(68), inv(0), {{0, {12, 12350, 12}}, {18 + 68, {0, 0, 0}}}},
        SwapCase{"slot 1 then box place 0 of the same kind merges into the box",
                 inv(1), boxAt(0), {{1, {0, 0, 0}}, {18 + 0, {7, 42, 7}}}},
        SwapCase{"slot 2 then box place 30 of another kind exchanges with the icons",
                 inv(2), boxAt(30), {{2, {61, 6, 61}}, {18 + 30, {3, 1, 3}}}},
        SwapCase{"box place 0 then slot 0 of another kind exchanges", boxAt(0), inv(0),
                 {{0, {7, 40, 7}}, {18 + 0, {12, 5, 12}}}},
        SwapCase{"slot 10 then box place 0 takes the stack into the free slot", inv(10), boxAt(0),
                 {{10, {7, 40, 7}}, {18 + 0, {0, 0, 0}}}},
        SwapCase{"box place 30 then the free slot 4", boxAt(30), inv(4), {{4, {61, 6, 61}}, {18 + 30, {0, 0, 0}}}},
        SwapCase{"slot 1 then the free box place 5 puts the stack in", inv(1), boxAt(5),
                 {{1, {0, 0, 0}}, {18 + 5, {7, 2, 7}}}},
        SwapCase{"two inventory slots do nothing", inv(0), inv(1), {}},
        SwapCase{"two box places do nothing", boxAt(0), boxAt(5), {}},
        SwapCase{"the same slot twice does nothing", inv(2), inv(2), {}}),
    ByWhat());

TEST_F(StorageBox, AFirstTapWaitsWithItsMarkerShown) {
  startWith(richFarm());
  openByTap();
  tapPlace(30);
  // The first tap records only which side it was on; no stack moves until the second one.
  EXPECT_EQ(manager().click1, game::boxmanager::kBoxSide);
  EXPECT_TRUE(manager().boxselect->activeSelf());
  // The marker is the child of boxselect, and it has to stand on the tapped place.
  EXPECT_EQ(manager().boxselect->child(0)->localPosition(), place(30).gameObject().localPosition());
  // Turning the page hides the place tapped first: the pair starts again.
  tapWidget(*storage().Box->findChild("Box/boxNext"));
  EXPECT_EQ(manager().click1, 0);
  EXPECT_FALSE(manager().boxselect->activeSelf());
}

// ---- opening and closing -----------------------------------------------------------------------

TEST_F(StorageBox, ATapOnTheBoxSavesTheFarmThenHoldsTheContentsInItsPage) {
  startWith(richFarm());
  const std::string timeFile = dataPath() + std::string(game::savefile::J_savetime.name);
  // Both files came from the saved set. They are removed after the farm has read them, so finding
  // them again proves that the opening wrote them.
  ASSERT_TRUE(std::filesystem::remove(timeFile));
  ASSERT_TRUE(std::filesystem::remove(dataPath() + std::string(game::savefile::boxdata.name)));
  openByTap();
  ASSERT_TRUE(open());
  EXPECT_TRUE(std::filesystem::exists(timeFile)) << "saved on opening";
  EXPECT_TRUE(fileExists(game::savefile::boxdata.name));
  EXPECT_TRUE(storage().Box->activeInHierarchy());
  EXPECT_TRUE(farm().inventory->activeInHierarchy()) << "the inventory shows beside the box";
  // The inventory's own close control is hidden while the box page is open, so the box's control
  // ends both. Closing the box brings it back.
  EXPECT_FALSE(farm().inventory->findChild("close")->activeSelf());
  // The same tap on a slot chooses an item while the box is closed and forms a pair while it is
  // open, so the mark has to reach all 18 slots.
  for (int i = 0; i < 18; ++i) EXPECT_TRUE(slotAt(i).boxOn);
  EXPECT_EQ(shownIn(place(0)), (Shown{7, 40, 7}));
  EXPECT_EQ(place(0).itemnumtext->text(), "x40");
  EXPECT_EQ(shownIn(place(68)), (Shown{12, 12345, 12}));
  EXPECT_EQ(dispatcher().inventoryOn, 0) << "the gate is the box's cover's business, not changed";
  // The catalogue's own icons stay where they are: the places show copies.
  engine::GameObject* catalogueIcon = game::catalogueIconOf(*game::catalogueEntryOf(*farm().itemdatalist, 7));
  // Showing the original would pull it out from under the catalogue, where later lookups expect to
  // find it.
  EXPECT_NE(game::boxicons::iconIn(place(0).gameObject()), catalogueIcon);
  EXPECT_EQ(catalogueIcon->parent()->parent(), farm().itemdatalist);
}

TEST_F(StorageBox, ATapOnTheBoxWhileItsPageIsOpenChangesNothing) {
  startWith(richFarm());
  openByTap();
  tapSlot(1);
  tapPlace(5);  // two benches into the box
  // The places on the page are ahead of the box's stored array until the page closes. Filling the
  // page from that array a second time would undo the move, and this snapshot would no longer
  // match.
  const std::vector<Shown> moved = everything();
  const std::string saved = readBytes(dataPath() + std::string(game::savefile::boxdata.name));
  // Handed straight to the dispatcher, so the page drawn over the box cannot catch the tap first.
  dispatcher().dispatchTap(worldToScreen(boxPoint()));
  frame();
  EXPECT_EQ(everything(), moved) << "nothing copied over the page";
  EXPECT_EQ(readBytes(dataPath() + std::string(game::savefile::boxdata.name)), saved) << "nothing saved";
  closeByTap();
  // Closing after the second tap still stores the two benches once, in the place they were moved
  // to.
  EXPECT_EQ(storage().itemarray[5].itemNum, 2);
  EXPECT_EQ(slotAt(1).itemOX, 0);
}

TEST_F(StorageBox, ClosingCopiesThePlacesBackAndReopeningShowsTheirIcons) {
  startWith(richFarm());
  openByTap();
  tapSlot(2);
  tapPlace(30);  // the egg for the strawberry bushes
  tapSlot(1);
  tapPlace(7);   // the benches into a free place
  closeByTap();
  EXPECT_FALSE(open());
  EXPECT_FALSE(storage().Box->activeSelf());
  EXPECT_FALSE(farm().inventory->activeSelf());
  EXPECT_TRUE(farm().inventory->findChild("close")->activeSelf());
  for (int i = 0; i < 18; ++i) EXPECT_FALSE(slotAt(i).boxOn);
  // Until the close the moves existed only on the page; now the array behind it carries them,
  // codes, counts and icons alike.
  EXPECT_EQ(storage().itemarray[30].itemcode, 3);
  EXPECT_EQ(storage().itemarray[7].itemNum, 2);
  EXPECT_EQ(iconCode(storage().itemarray[7].Icon.get()), 7);
  // A place that stayed free has no icon either.
  EXPECT_EQ(storage().itemarray[5].Icon.get(), nullptr);

  // The second opening fills the page from the array, so it shows whether the copy back kept
  // enough to rebuild each place.
  openByTap();
  ASSERT_TRUE(open());
  EXPECT_EQ(shownIn(place(30)), (Shown{3, 1, 3}));
  EXPECT_EQ(shownIn(place(7)), (Shown{7, 2, 7}));
  EXPECT_EQ(shownIn(place(0)), (Shown{7, 40, 7}));
  EXPECT_EQ(shownIn(slotAt(2)), (Shown{61, 6, 61}));
  // One icon per place, never a second one left from before.
  for (int j = 0; j < 69; ++j) {
    int icons = 0;
    // A destroyed icon may still be among the children, so it is left out of the count.
    for (const engine::GameObject* child : place(j).gameObject().children())
      if (!child->isDestroyed() && child->getComponent<game::item>() != nullptr) ++icons;
    EXPECT_EQ(icons, place(j).itemOX == 1 ? 1 : 0) << "place " << j;
  }
}

// ---- the chosen item (mend) -----------------------------------------------------------------------

TEST_F(StorageBox, AnExchangeThatChangesTheChosenSlotClearsTheChoice) {
  startWith(richFarm());
  farm().inventoryButton->onClick();  // open the panel to choose, then put it away
  tapSlot(1);
  // Confirms that the choice was made before the exchange; without it the checks for a cleared
  // choice would pass for nothing.
  ASSERT_EQ(dispatcher().Playeritem, 3);
  ASSERT_EQ(dispatcher().Choice, 1);
  farm().inventoryButton->onClick();
  frame();
  openByTap();
  tapSlot(1);
  tapPlace(30);  // the benches leave slot 1, strawberry bushes come in
  // The choice remembers the kind of item held, not just the slot. Left alone, it would still say
  // 3 for a slot that now holds something else.
  EXPECT_EQ(dispatcher().Playeritem, 0) << "a tap on the field must not plant what came in";
  EXPECT_FALSE(slotAt(1).selectbool);
  // The slot and its quick slot keep separate marks, and both have to go.
  EXPECT_FALSE(slotAt(1).slot123456->selectbool);
  closeByTap();
  EXPECT_FALSE(farm().inventory->findChild("select")->activeSelf()) << "no frame on a slot not chosen";
  EXPECT_FALSE(farm().quickFrame->activeSelf());
}

TEST_F(StorageBox, AMergeIntoTheChosenSlotKeepsTheChoice) {
  startWith(richFarm());
  farm().inventoryButton->onClick();
  tapSlot(0);
  farm().inventoryButton->onClick();
  frame();
  ASSERT_EQ(dispatcher().Playeritem, 2);
  openByTap();
  tapPlace(68);
  tapSlot(0);
  // The 12345 carrots join the 5 in the chosen slot, so the kind held stays the same and there is
  // no reason to drop the choice.
  EXPECT_EQ(dispatcher().Playeritem, 2);
  EXPECT_EQ(dispatcher().Choice, 0);
  closeByTap();
  EXPECT_TRUE(farm().inventory->findChild("select")->activeSelf()) << "the frame comes back on it";
}

TEST_F(StorageBox, AnExchangeElsewhereLeavesTheChoiceAlone) {
  startWith(richFarm());
  farm().inventoryButton->onClick();
  tapSlot(0);
  farm().inventoryButton->onClick();
  frame();
  // Slot 0 is the chosen one, and the exchange below touches slot 2 only.
  openByTap();
  tapSlot(2);
  tapPlace(30);
  EXPECT_EQ(dispatcher().Playeritem, 2);
  EXPECT_EQ(dispatcher().Choice, 0);
}

// ---- saving around the open page ------------------------------------------------------------------

TEST_F(StorageBox, QuittingWithThePageOpenWritesNothingAndTheRelaunchLosesNothing) {
  startWith(richFarm());
  openByTap();
  std::map<std::string, std::string> atOpening;
  // Read after the page has opened, because opening saves the farm first.
  for (const std::string& name : passFileNames()) atOpening[name] = readBytes(dataPath() + name);
  // One stack goes in and another comes out, so a save of only the inventory or only the box would
  // lose or double items.
  tapSlot(0);
  tapPlace(3);   // the carrots into the box
  tapPlace(0);
  tapSlot(5);    // the benches out of it
  // Injected into the backend, so it arrives as an ordinary event in the next frame.
  engine::InputEvent quit;
  quit.kind = engine::InputEvent::Kind::Quit;
  backend().inject(quit);
  frame();
  for (const std::string& name : passFileNames())
    EXPECT_EQ(readBytes(dataPath() + name), atOpening[name]) << name << ": the last save is the opening's";

  restartGame();
  settings().setInt(game::setting::firstStart, 1);
  farm_ = &buildFarm();
  frame();
  // Slots and box must come from the same moment: the 5 carrots are back in slot 0 and place 3 is
  // free, so they are neither lost nor held twice.
  EXPECT_EQ(shownIn(slotAt(0)), (Shown{12, 5, 12})) << "the carrots are where they were at opening";
  EXPECT_EQ(shownIn(slotAt(1)), (Shown{7, 2, 7}));
  EXPECT_EQ(slotAt(5).itemOX, 0);
  EXPECT_EQ(storage().itemarray[0].itemNum, 40);
  EXPECT_EQ(storage().itemarray[3].itemOX, 0);
  EXPECT_FALSE(open());
}

// ---- the records through the farm's passes ----------------------------------------------------------

TEST_F(StorageBox, ASavedBoxComesBackPlaceByPlaceAndIsWrittenBackAsItWas) {
  SavedSet set = richFarm();
  // The numbers are the held mark, the count and the item code: 9 units of code 34.
  set.box[40] = {{}, 1, 9, 34, 5};  // carrot seeds
  ASSERT_TRUE(writeSet(store(), set));
  settings().setInt(game::setting::firstStart, 1);
  farm_ = &buildFarm();
  // The crop a seed's icon plants (a stand-in here) is what the place must carry.
  engine::GameObject* seedIcon = game::catalogueIconOf(*game::catalogueEntryOf(*farm().itemdatalist, 34));
  const engine::PrefabPtr crop = engine::makePrefab("crop stand-in", "crop", [](engine::GameObject&, const engine::Prefab&) {});
  // Set between building the farm and its first frame, because the load in that frame takes the
  // place's prefab from the icon.
  seedIcon->getComponent<game::item>()->ItemPrefab = crop;
  frame();

  const game::box& loaded = storage();
  EXPECT_EQ(loaded.itemarray[40].prefab, crop) << "a seed out of the box plants its crop";
  // The stored array refers to the catalogue's own icon; copies are made only for the page.
  EXPECT_EQ(loaded.itemarray[40].Icon.get(), seedIcon);
  const engine::GameObject* benchIcon = game::catalogueIconOf(*game::catalogueEntryOf(*farm().itemdatalist, 7));
  EXPECT_EQ(loaded.itemarray[0].prefab, benchIcon->getComponent<game::item>()->ItemPrefab);
  EXPECT_NE(loaded.itemarray[0].prefab, nullptr) << "a bench stands on the field";
  EXPECT_EQ(loaded.itemarray[68].itemNum, 12345);
  EXPECT_EQ(loaded.itemarray[1].itemOX, 0);
  EXPECT_EQ(farm().saveKeeper->boxobjlist->position(), set.boxPosition.boxpos);

  // The files are cleared first, so what is read back can only come from the save below.
  for (const std::string& name : passFileNames()) std::filesystem::remove(dataPath() + name);
  farm().saveKeeper->Save();
  const nlohmann::json got = readSet(store());
  // Compared as parsed JSON, so differences in spacing do not matter while each field still does.
  EXPECT_EQ(got["/boxdata.json"], nlohmann::json::parse(game::SaveJsonWriter::toText(set.box)));
  EXPECT_EQ(got["/boxposdata.json"], nlohmann::json::parse(game::SaveJsonWriter::toText(set.boxPosition)));
  ASSERT_EQ(got["/boxdata.json"].size(), 69u);
  EXPECT_EQ(got["/boxdata.json"][0]["boxpos"]["x"], 0.0) << "never filled";
}

TEST_F(StorageBox, APlaceSavedFreeKeepsWhatTheSceneGaveIt) {
  SavedSet set = richFarm();
  ASSERT_TRUE(writeSet(store(), set));
  settings().setInt(game::setting::firstStart, 1);
  farm_ = &buildFarm();
  // Place 2 is free in the saved set. It is filled after the farm is built and before the frame
  // that loads, so the test shows that a free record is passed over and does not clear its place.
  game::boxitem& scenePlace = storage().itemarray[2];
  scenePlace.itemOX = 1;
  scenePlace.itemNum = 3;
  scenePlace.itemcode = 8;
  frame();
  EXPECT_EQ(storage().itemarray[2].itemNum, 3);
  EXPECT_EQ(storage().itemarray[2].itemcode, 8);
}

TEST_F(StorageBox, AFileOfFewerThan69PlacesRestoresThemAndIsKeptAside) {
  SavedSet set = richFarm();
  ASSERT_TRUE(writeSet(store(), set));
  std::vector<game::boxdata> shortList(set.box.begin(), set.box.begin() + 10);
  // Index 9 is the last record of the shortened list, so losing the final one would be noticed.
  shortList[9] = {{}, 1, 4, 8, 3};
  ASSERT_TRUE(store().writeValue(game::savefile::boxdata, shortList));
  // The short file is remembered before the load, for comparison with the copy kept aside.
  const std::string shortBytes = readBytes(dataPath() + std::string(game::savefile::boxdata.name));
  settings().setInt(game::setting::firstStart, 1);
  farm_ = &buildFarm();
  frame();
  EXPECT_EQ(storage().itemarray[0].itemNum, 40) << "the places before the end come back";
  EXPECT_EQ(storage().itemarray[9].itemcode, 8);
  EXPECT_EQ(storage().itemarray[68].itemOX, 0) << "nothing past the end";

  // The save puts a full list of 69 in the file's place, and the short one must survive under its
  // other name.
  farm().saveKeeper->Save();
  EXPECT_EQ(readBytes(dataPath() + "/boxdata.json.damaged"), shortBytes) << "the short file is kept";
  const nlohmann::json got = readSet(store());
  EXPECT_EQ(got["/boxdata.json"].size(), 69u) << "written whole again";
  EXPECT_EQ(got["/boxdata.json"][9]["itemNum"], 4);
}

// One damaged record, put among good ones.
struct BadRecord {
  const char* what;
  game::boxdata record;
};

class BadBoxRecord : public StorageBox, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(BadBoxRecord, IsRefusedBeforeAnyPlaceTakesIt) {
  SavedSet set = richFarm();
  // The set also holds good records in places 0, 30 and 68, so there are some both before and
  // after the bad one.
  set.box[20] = GetParam().record;
  ASSERT_TRUE(writeSet(store(), set));
  settings().setInt(game::setting::firstStart, 1);
  farm_ = &buildFarm();
  frame();
  // Even place 0 stays free, though its record is good and comes first: the whole list is checked
  // before a single record is applied.
  for (const game::boxitem& place : storage().itemarray) EXPECT_EQ(place.itemOX, 0) << GetParam().what;
  farm().saveKeeper->Save();
  EXPECT_TRUE(fileExists("/boxdata.json.damaged"));
}

// Each row starts from a held stack of 3 units of code 7 and spoils one value: the code, the count
// or the held mark.
INSTANTIATE_TEST_SUITE_P(
    Records, BadBoxRecord,
    ::testing::Values(BadRecord{"an item code outside the catalogue", {{}, 1, 3, 9999, 3}},
                      BadRecord{"an item code of 0 on a held place", {{}, 1, 3, 0, 3}},
                      BadRecord{"a stack of no units", {{}, 1, 0, 7, 3}},
                      BadRecord{"a negative count", {{}, 1, -4, 7, 3}},
                      BadRecord{"a place neither free nor held", {{}, 2, 3, 7, 3}}),
    ByWhat());

TEST_F(StorageBox, TheBoxMovesInEditModeAndWhereItStandsIsSaved) {
  startWith(richFarm());
  engine::GameObject& body = *farm().saveKeeper->boxobjlist;
  const engine::Vec3 before = body.position();
  farm().editMode->rayClick();
  farm().editMode->rayHit(body);
  // Without the box in hand the drags below would not move it, and the test would fail for a less
  // obvious reason.
  ASSERT_TRUE(farm().editMode->holding());
  for (int i = 0; i < 2; ++i) {
    touchDownScreen({400, 400});
    // A frame runs after each touch step, so that press, move and release are handled one after
    // another.
    frame();
    touchMoveScreen({400 - 100, 400 - 70});
    frame();
    touchUpScreen({400 - 100, 400 - 70});
    frame();
  }
  const engine::Vec3 moved = body.position();
  // Makes sure the box has really moved, since the comparison with the saved position would
  // otherwise hold for an unmoved box.
  ASSERT_NE(moved, before);
  farm().editMode->checkClick();
  farm().editMode->endclick();
  farm().saveKeeper->Save();
  game::boxPosData saved;
  // Read from the stored file, not from the running farm, so the check covers what a later start
  // would load.
  game::SaveJsonReader::readInto(store().readObject(game::savefile::boxposdata), saved);
  EXPECT_EQ(saved.boxpos, moved);
  EXPECT_EQ(body.child(1)->getComponent<engine::SpriteRenderer>() != nullptr, true);
}

}  // namespace
}  // namespace startuptest

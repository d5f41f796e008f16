// The inventory file: what invensave writes and how invenload adds every saved unit back.
#include <gtest/gtest.h>

#include <vector>

#include "items/inventory_rig.hpp"
#include "items/slot.hpp"
#include "progress/medal/medal.hpp"
#include "items/slot1_6.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/records/invendata.hpp"
#include "save/save_file_names.hpp"

namespace testsupport {
namespace {

using game::invendata;

// The part of a slot these tests compare, with {0, 0} for a free one. The operators let whole
// lists go into EXPECT_EQ and print as count x code, so {12, 5} reads "5 x 12".
struct Stack {
  int code;
  int count;
  friend bool operator==(const Stack&, const Stack&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Stack& s) {
    return out << s.count << " x " << s.code;
  }
};

class InventoryRecordsTest : public InventoryRig {
 protected:
  // 18 records: the given ones first, free slots after.
  void writeSaved(std::vector<invendata> records, bool padTo18 = true) {
    // Resizing also cuts a longer list down to 18.
    if (padTo18) records.resize(18);
    ASSERT_TRUE(keeper->saveStore().writeValue(game::savefile::invendata, records));
  }
  // The last field is 2 whatever the code, not the kind's catalogue category. The tests that load
  // these records compare codes and counts only.
  static invendata held(int code, int count) { return {1, code, count, 2}; }
  std::vector<Stack> stacks() {
    std::vector<Stack> out;
    for (int i = 0; i < 18; ++i) {
      const game::slot& box = slotAt(i);
      // Only itemOX decides whether a slot is held; what a free slot still carries in its other
      // fields is not looked at.
      out.push_back(box.itemOX == 1 ? Stack{box.itemcode, box.itemNum} : Stack{0, 0});
    }
    return out;
  }
  // Padding to 18 makes the comparison cover the slots that must have stayed free, not just the
  // filled ones.
  static std::vector<Stack> expect(std::vector<Stack> first) {
    first.resize(18, Stack{0, 0});
    return first;
  }
};

TEST_F(InventoryRecordsTest, SavedStacksComeBackPackedFromSlot0InTheirOrder) {
  // The stacks are saved at positions 1 and 3 and come back in slots 0 and 1, because loading adds
  // units to the first free slot and does not restore positions.
  writeSaved({{}, held(12, 5), {}, held(7, 3)});
  EXPECT_TRUE(keeper->invenload().ok());
  EXPECT_EQ(stacks(), expect({{12, 5}, {7, 3}}));
  // The quick bar and the icons are rebuilt with them.
  EXPECT_EQ(quickAt(0).itemcode, 12);
  EXPECT_EQ(quickAt(1).itemNum, 3);
  EXPECT_EQ(iconCodeIn(slotAt(1).gameObject()), 7);
}

TEST_F(InventoryRecordsTest, TwoSavedStacksOfOneKindBecomeOne) {
  writeSaved({held(12, 4), held(12, 6)});
  EXPECT_TRUE(keeper->invenload().ok());
  EXPECT_EQ(stacks(), expect({{12, 10}}));
}

TEST_F(InventoryRecordsTest, UnitsBeyondAFullStackAreDropped) {
  // The first record fills slot 0 to the cap, so the next 4 units are refused. That is no error:
  // loading goes on, and kind 7 takes slot 1 because no second stack of 12 was opened.
  writeSaved({held(12, 10000), held(12, 4), held(7, 1)});
  EXPECT_TRUE(keeper->invenload().ok());
  EXPECT_EQ(stacks(), expect({{12, 10000}, {7, 1}}));
}

TEST_F(InventoryRecordsTest, EveryRestoredUnitCountsForItsMedals) {
  // The targets are raised far above three units so that nownum can be read as a plain count.
  for (auto& list : medals.medals)
    for (game::medal* m : list) m->maxnum = 100000;
  writeSaved({held(14, 3)});
  EXPECT_TRUE(keeper->invenload().ok());
  // Kind 14 counts for two medals at once, so each of its three units moves both.
  EXPECT_EQ(medals.medals[1][0]->nownum, 3);
  EXPECT_EQ(medals.medals[1][11]->nownum, 3);
}

// Saving keeps positions, unlike loading: the emptied slot 0 stays in the file as a zero record
// ahead of the stack in slot 1.
TEST_F(InventoryRecordsTest, SaveWritesEighteenRecordsAndFreeSlotsAsZeros) {
  add(plainCode(0));
  add(12, 5);
  add(plainCode(1));
  slotAt(0).ItemManager();  // slot 0 used up: written as a free slot
  ASSERT_TRUE(keeper->invensave());

  const auto text = keeper->saveStore().readJsonText(game::savefile::invendata);
  ASSERT_TRUE(text.has_value());
  // The text is compared exactly, so key order and the lack of spaces are part of what is tested.
  const std::string free = R"({"itemOX":0,"itemcode":0,"itemnum":0,"playeritem":0})";
  std::string expected = "[" + free + R"(,{"itemOX":1,"itemcode":12,"itemnum":5,"playeritem":)" +
                         std::to_string(categoryOf(12)) + "},{\"itemOX\":1,\"itemcode\":" +
                         std::to_string(plainCode(1)) + ",\"itemnum\":1,\"playeritem\":" +
                         std::to_string(categoryOf(plainCode(1))) + "}";
  for (int i = 3; i < 18; ++i) expected += "," + free;
  expected += "]";
  EXPECT_EQ(*text, expected);
}

TEST_F(InventoryRecordsTest, ARoundTripThroughTheFileGivesTheSameInventory) {
  add(12, 7);
  add(plainCode(4), 2);
  add(59, 1);
  const std::vector<Stack> before = stacks();
  ASSERT_TRUE(keeper->invensave());
  // Loading adds to what is already held, so without emptying the slots first the 7 units of kind
  // 12 would become 14. The stacks lie in slots 0 to 2 without a gap, which is why positions match
  // again too.
  for (int i = 0; i < 3; ++i)
    while (slotAt(i).itemOX == 1) slotAt(i).ItemManager();
  frame();
  EXPECT_TRUE(keeper->invenload().ok());
  EXPECT_EQ(stacks(), before);
}

TEST_F(InventoryRecordsTest, MissingFileLeavesTheInventoryAsItWas) {
  add(plainCode(2), 2);
  EXPECT_FALSE(keeper->invenload().ok());
  EXPECT_EQ(stacks(), expect({{plainCode(2), 2}}));
}

// Loading is not all or nothing: the two records present are applied before the missing third
// makes the result a failure.
TEST_F(InventoryRecordsTest, ShortListRestoresWhatItHoldsThenStops) {
  writeSaved({held(12, 2), held(7, 1)}, /*padTo18=*/false);
  EXPECT_FALSE(keeper->invenload().ok());
  EXPECT_EQ(stacks(), expect({{12, 2}, {7, 1}}));
}

TEST_F(InventoryRecordsTest, CodeOutsideTheCatalogueStopsAtThatRecord) {
  // Kind 12 stays although the load fails, and the valid record for kind 7 after the bad one is
  // not reached.
  writeSaved({held(12, 2), held(9999, 1), held(7, 1)});
  EXPECT_FALSE(keeper->invenload().ok());
  EXPECT_EQ(stacks(), expect({{12, 2}}));
}

TEST_F(InventoryRecordsTest, DamagedFileChangesNothing) {
  // Well-formed JSON of the wrong shape: an object where a list is expected, so the load fails
  // before a single unit is added.
  ASSERT_TRUE(keeper->saveStore().writeText(game::savefile::invendata, "{\"not\":\"a list\"}"));
  EXPECT_FALSE(keeper->invenload().ok());
  EXPECT_EQ(stacks(), expect({}));
}

}  // namespace
}  // namespace testsupport

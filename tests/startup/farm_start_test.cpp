// The farm's start: a brand-new install keeps the farm the scene built; every later start
// clears the scene's own field content and restores from the save files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "items/slot.hpp"
#include "items/slot1_6.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

// Runs the farm's first frame under different stored settings and save files, then checks what the
// start kept, cleared or computed. Each test prepares settings and files, builds the farm, plants
// marker objects or a fake clock where it needs them, and only then advances frames, because the
// start's decision falls in the first one. The markers are held as engine references, which turn
// false once their object is destroyed, so they can still be tested after the field is cleared.
class FarmStart : public StartupFixture {
 protected:
  // One marker object under each of the four field parents, as the scene's own starting content.
  std::array<engine::Ref<engine::GameObject>, 4> addStartingContent(game::FarmScene& farm) {
    engine::Scene& scene = *farm.scene;
    return {engine::Ref<engine::GameObject>(scene.createObject("duck", farm.chickobjlist)),
            engine::Ref<engine::GameObject>(scene.createObject("tree", farm.treeitemlist)),
            engine::Ref<engine::GameObject>(scene.createObject("fence", farm.itemlistobj)),
            engine::Ref<engine::GameObject>(scene.createObject("crop", farm.cropitemlist))};
  }

  // Looks the slot up afresh through the inventory's first child, which must carry a slot
  // component since the result is dereferenced unchecked.
  static game::slot& firstSlot(game::FarmScene& farm) {
    return *farm.inventory->child(0)->getComponent<game::slot>();
  }

  // ASSERT_TRUE needs a function returning void, and a failure here leaves only this helper, not
  // the calling test.
  void writeTimeFile(const char* moment) {
    ASSERT_TRUE(store().writeSingle(game::savefile::J_savetime, "J_savetime", momentOf(moment)));
  }
};

TEST_F(FarmStart, AFreshInstallReadsNoFileAndStartsANewFarm) {
  game::FarmScene& farm = buildFarm();
  // Differs from the scene's own 2, so reading 2 after the frame proves that the new-farm start
  // set the count.
  farm.state->medalcount = 7;
  auto starting = addStartingContent(farm);
  farm.saveKeeper->utcNow = [] { return momentOf("2024-05-01T11:00:00Z"); };
  frame();

  EXPECT_EQ(settings().getInt(game::setting::firstStart), 1);
  EXPECT_EQ(farm.state->medalcount, 2);
  EXPECT_EQ(farm.saveKeeper->Totalsecond, 0);
  EXPECT_EQ(farm.saveKeeper->loadtime, game::SaveTime::minimum()) << "the load pass never ran";
  for (const auto& object : starting) EXPECT_TRUE(object) << "the scene's own farm stays";
  EXPECT_EQ(firstSlot(farm).itemOX, 1) << "the starting item stays in the first slot";
  EXPECT_EQ(firstSlot(farm).itemNum, 1);
}

TEST_F(FarmStart, ALaterStartWithoutFilesClearsTheFieldButKeepsTheCounters) {
  // A stored 1 marks a later start; the fresh install above ends its first frame with the same
  // value.
  settings().setInt(game::setting::firstStart, 1);
  game::FarmScene& farm = buildFarm();
  auto starting = addStartingContent(farm);
  const std::size_t fieldParentsBefore = farm.field->childCount();
  ASSERT_EQ(firstSlot(farm).itemOX, 1) << "the scene starts with one item in the first slot";
  ASSERT_EQ(firstSlot(farm).itemNum, 1);
  frame();

  EXPECT_EQ(settings().getInt(game::setting::firstStart), 1);
  for (const auto& object : starting) EXPECT_FALSE(object) << "removed at the end of the frame";
  for (engine::GameObject* parent :
       {farm.chickobjlist, farm.treeitemlist, farm.itemlistobj, farm.cropitemlist}) {
    EXPECT_EQ(parent->childCount(), 0u) << parent->name();
  }
  EXPECT_EQ(farm.field->childCount(), fieldParentsBefore) << "only the contents go";
  game::slot& first = firstSlot(farm);
  EXPECT_EQ(first.itemOX, 0) << "the starting item was spent";
  EXPECT_EQ(first.itemNum, 0);
  EXPECT_EQ(first.itemcode, 0);
  // Stops the test before the next check would dereference a null mirror.
  ASSERT_NE(first.mirror(), nullptr);
  EXPECT_EQ(first.mirror()->itemOX, 0) << "and its quick slot emptied";
  EXPECT_EQ(farm.saveKeeper->Totalsecond, 0);
  EXPECT_EQ(farm.state->medalcount, 2) << "the scene's medal count stays";
  EXPECT_EQ(farm.state->animalnum, 5) << "the scene's herd size stays";
}

TEST_F(FarmStart, TheLoadPassRunsOnceAndOnlyAtTheFirstFrame) {
  settings().setInt(game::setting::firstStart, 1);
  writeTimeFile("2024-05-01T10:00:00Z");
  game::FarmScene& farm = buildFarm();
  int readings = 0;
  // Counts clock readings and puts the present 30 seconds after the saved 10:00:00.
  farm.saveKeeper->utcNow = [&readings] {
    ++readings;
    return momentOf("2024-05-01T10:00:30Z");
  };
  frames(30);
  // A load pass repeated on each frame would give 30 readings.
  EXPECT_EQ(readings, 1);
  // 10:00:30 minus 10:00:00 gives 30; the match with the number of frames is a coincidence.
  EXPECT_EQ(farm.saveKeeper->Totalsecond, 30);
}

}  // namespace
}  // namespace startuptest

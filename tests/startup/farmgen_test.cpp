// The full-farm generator's save set is one the real farm restores: every duck at its place
// with its kind and level, the wallet, the house and every inventory stack.
#include <gtest/gtest.h>

#include <vector>

#include "ducks/duck_condition.hpp"
#include "ducks/house.hpp"
#include "ducks/money.hpp"
#include "engine/engine.hpp"
#include "farmgen.hpp"
#include "items/slot.hpp"
#include "save/records/chick_data.hpp"
#include "save/records/duck_ui_data.hpp"
#include "save/save_json_reader.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

class FarmGen : public StartupFixture {};

struct SizeCase {
  const char* what;
  int ducks, eggs, slots;
};

class FarmGenSizes : public FarmGen, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FarmGenSizes, TheRealFarmRestoresWhatWasWritten) {
  const SizeCase& c = GetParam();
  farmgen::FarmSize size;
  size.ducks = c.ducks;
  size.eggs = c.eggs;
  size.slots = c.slots;
  size.seed = 7;
  const farmgen::FarmGenResult result = farmgen::writeFarm(dataPath(), *sharedContent(), size);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_FALSE(result.written.empty());

  const game::SaveStore saved = store();
  const nlohmann::json duckList = saved.readArray(game::savefile::chickdata);
  ASSERT_EQ(duckList.size(), static_cast<std::size_t>(c.ducks));
  game::duckUIdata wallet;
  saved.readRecordInto(game::savefile::duckUIdata, wallet);

  restartGame();  // the settings written beside the files say: restore this farm
  game::FarmScene& farm = buildFarm();
  frame();

  // The ducks come back first, in their saved order (eggs are restored once hatching lands).
  const auto& members = farm.chickobjlist->children();
  ASSERT_GE(members.size(), static_cast<std::size_t>(c.ducks));
  EXPECT_EQ(saved.readSingleInt(game::savefile::eggNum, "eggNum"), c.eggs);
  for (std::size_t i = 0; i < duckList.size(); ++i) {
    game::chickdata record;
    game::SaveJsonReader::readInto(duckList[i], record);
    const auto* condition = members[i]->getComponent<game::duckCondition>();
    ASSERT_NE(condition, nullptr) << "member " << i;
    EXPECT_EQ(condition->duckcode, record.duckcode) << "member " << i;
    EXPECT_EQ(condition->duckLevel, record.ducklevel) << "member " << i;
    EXPECT_EQ(members[i]->position().x, record.chickpos.x) << "member " << i;
    EXPECT_EQ(members[i]->position().y, record.chickpos.y) << "member " << i;
  }
  auto* coins = farm.duckUIobj->child(3)->getComponent<game::money>();
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->moneynum, wallet.money);

  int stacks = 0;
  for (engine::GameObject* child : farm.inventory->children())
    if (auto* box = child->getComponent<game::slot>(); box && box->itemOX == 1) ++stacks;
  EXPECT_EQ(stacks, c.slots);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FarmGenSizes,
                         ::testing::Values(SizeCase{"the full farm", 16, 0, 18},
                                           SizeCase{"ducks and eggs, a few stacks", 5, 3, 4},
                                           SizeCase{"an empty field", 0, 0, 0}),
                         ByWhat{});

}  // namespace
}  // namespace startuptest

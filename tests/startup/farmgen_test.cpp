// The full-farm generator's save set is one the real farm restores: every duck at its place
// with its kind and level, the wallet, every inventory stack, and every other record of the
// pass (field, box, book, island), which the restored farm's own save pass writes back as it
// was generated.
#include <gtest/gtest.h>

#include <iterator>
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
  int ducks, eggs, slots, island;
};

// Files a save pass of the restored farm writes back exactly as generated.
constexpr game::SaveFile kSameAfterRestore[] = {
    game::savefile::itemNum,     game::savefile::itemdata2,      game::savefile::cropnum,
    game::savefile::treenum,     game::savefile::invendata,      game::savefile::boxdata,
    game::savefile::boxposdata,  game::savefile::collectdata,    game::savefile::cafeCollectData,
    game::savefile::island,      game::savefile::animalnum,      game::savefile::windmilldata,
    game::savefile::shopdata};

// Crops and trees grow on while the farm runs: their codes and places must come back.
constexpr game::SaveFile kPlantLists[] = {game::savefile::cropdata, game::savefile::treedata};

nlohmann::json readAny(const game::SaveStore& saved, const game::SaveFile& file) {
  const auto text = saved.readJsonText(file);
  if (!text) return nullptr;
  return game::SaveJsonReader::parseRecords(*text);
}

nlohmann::json codesAndPlaces(const nlohmann::json& list) {
  nlohmann::json out = nlohmann::json::array();
  for (const nlohmann::json& plant : list) {
    nlohmann::json kept = nlohmann::json::object();
    for (const auto& [key, value] : plant.items())
      if (key.ends_with("code") || key.ends_with("pos")) kept[key] = value;
    out.push_back(kept);
  }
  return out;
}

class FarmGenSizes : public FarmGen, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FarmGenSizes, TheRealFarmRestoresWhatWasWritten) {
  const SizeCase& c = GetParam();
  farmgen::FarmSize size;
  size.ducks = c.ducks;
  size.eggs = c.eggs;
  size.slots = c.slots;
  size.island = c.island;
  size.seed = 7;
  const farmgen::FarmGenResult result = farmgen::writeFarm(dataPath(), *sharedContent(), size);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_FALSE(result.written.empty());

  const game::SaveStore saved = store();
  const nlohmann::json duckList = saved.readArray(game::savefile::chickdata);
  ASSERT_EQ(duckList.size(), static_cast<std::size_t>(c.ducks));
  game::duckUIdata wallet;
  saved.readRecordInto(game::savefile::duckUIdata, wallet);
  std::vector<nlohmann::json> generated;
  for (const game::SaveFile& file : kSameAfterRestore) generated.push_back(readAny(saved, file));
  std::vector<nlohmann::json> plants;
  for (const game::SaveFile& file : kPlantLists) plants.push_back(codesAndPlaces(readAny(saved, file)));
  EXPECT_EQ(plants[0].size(), static_cast<std::size_t>(size.crops));
  EXPECT_EQ(plants[1].size(), static_cast<std::size_t>(size.trees));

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
  EXPECT_EQ(farm.saveKeeper->islandlevel, c.island);

  ASSERT_EQ(farm.saveKeeper->Save(), game::jsonsave::SaveResult::written);
  for (std::size_t i = 0; i < std::size(kSameAfterRestore); ++i) {
    ASSERT_FALSE(generated[i].is_null()) << kSameAfterRestore[i].name << " was not generated";
    EXPECT_EQ(readAny(saved, kSameAfterRestore[i]), generated[i]) << kSameAfterRestore[i].name;
  }
  for (std::size_t i = 0; i < std::size(kPlantLists); ++i)
    EXPECT_EQ(codesAndPlaces(readAny(saved, kPlantLists[i])), plants[i]) << kPlantLists[i].name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, FarmGenSizes,
                         ::testing::Values(SizeCase{"the full farm", 16, 0, 18, 1},
                                           SizeCase{"the full farm on the top island", 16, 0, 18, 5},
                                           SizeCase{"ducks and eggs, a few stacks", 5, 3, 4, 2},
                                           SizeCase{"an empty field", 0, 0, 0, 1}),
                         ByWhat{});

}  // namespace
}  // namespace startuptest

// The two passes as a whole, through the real farm scene: a complete save set goes in through
// the load pass and comes out of the save pass value for value, with exactly the changes the
// time away makes. Dropping a routine from either pass, or loading the house before the ducks,
// changes what comes out.
#include <gtest/gtest.h>

#include <filesystem>

#include "ducks/duck_condition.hpp"
#include "engine/scene/game_object.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"
#include "save/save_json_writer.hpp"
#include "startup/saved_set.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

class WholePass : public StartupFixture {
 protected:
  double hourlyRateOf(game::FarmScene& farm, int code) {
    const engine::GameObject* kind = farm.chickdatalist->child(static_cast<std::size_t>(code - 1));
    return kind->getComponent<game::duckCondition>()->duckGold_h;
  }
};

nlohmann::json jsonOf(const std::string& text) { return nlohmann::json::parse(text); }

TEST_F(WholePass, ASavedSetComesBackValueForValueWithTheTimeAwayApplied) {
  const SavedSet saved = richFarm();
  ASSERT_TRUE(writeSet(store(), saved));
  settings().setInt(game::setting::firstStart, 1);
  game::FarmScene& farm = buildFarm();
  farm.saveKeeper->utcNow = [] { return momentOf("2024-05-01T10:01:40Z"); };  // 100 s away
  frame(0.0f);  // the load pass, and no fixed step after it
  ASSERT_EQ(farm.saveKeeper->Totalsecond, 100);

  // Every file must come from this save pass, not stay from the set above.
  for (const std::string& name : passFileNames())
    ASSERT_TRUE(std::filesystem::remove(dataPath() + name)) << name;
  farm.saveKeeper->utcNow = [] { return momentOf("2024-05-01T10:05:00Z"); };
  farm.saveKeeper->Save();

  SavedSet expected = saved;
  expected.ducks[0].fullfeed = 1700.0f;
  expected.ducks[1].fullfeed = 0.0f;  // 50 s of food ran out while away
  expected.house.totalmoney = 900.5 + hourlyRateOf(farm, 3) / 3600.0 * 100.0 +
                              50.0 * hourlyRateOf(farm, 1) / 3600.0;
  expected.crops[0].time = 110;  // 30 s of growing: ripe in the first frame, 80 s past it
  expected.crops[1].time = 700;
  expected.trees[0].time = 700;
  using game::SaveJsonWriter;
  const nlohmann::json want = {
      {"/J_savetime.json", jsonOf(R"({"J_savetime":"2024-05-01T10:05:00Z"})")},
      {"/chicknum.json", jsonOf(R"({"chickNum":2})")},
      {"/eggNum.json", jsonOf(R"({"eggNum":0})")},
      {"/chickdata.json", jsonOf(SaveJsonWriter::toText(expected.ducks))},
      {"/eggdata.json", jsonOf(SaveJsonWriter::toText(expected.eggs))},
      {"/invendata.json", jsonOf(SaveJsonWriter::toText(expected.inventory))},
      {"/duckUIdata.json", jsonOf(SaveJsonWriter::toText(expected.wallet))},
      {"/housedata.json", jsonOf(SaveJsonWriter::toText(expected.house))},
      {"/housefeeddata.json", jsonOf(SaveJsonWriter::toText(std::vector<double>{1700.0, 0.0}))},
      {"/boxdata.json", jsonOf(SaveJsonWriter::toText(expected.box))},
      {"/boxposdata.json", jsonOf(SaveJsonWriter::toText(expected.boxPosition))},
      {"/animalnum.json", jsonOf(R"({"animal":8})")},
      {"/island.json", jsonOf(R"({"island":3})")},
      {"/medalcount.json", jsonOf(R"({"medalCount":5})")},
      {"/medallistdata1.json", jsonOf(SaveJsonWriter::toText(expected.medals[0]))},
      {"/medallistdata2.json", jsonOf(SaveJsonWriter::toText(expected.medals[1]))},
      {"/medallistdata3.json", jsonOf(SaveJsonWriter::toText(expected.medals[2]))},
      {"/isHouseUpgrade.json", jsonOf(R"({"isHouseUpgrade":true})")},
      {"/has8HouseUpgrade.json", jsonOf(R"({"has8HouseUpgrade":true})")},
      {"/has20HouseUpgrade.json", jsonOf(R"({"has20HouseUpgrade":false})")},
      {"/collectdata.json", jsonOf(SaveJsonWriter::toText(expected.collection))},
      {"/cafeCollectData.json", jsonOf(SaveJsonWriter::toText(expected.cafeCollection))},
      {"/itemNum.json", jsonOf(R"({"itemNum":3})")},
      {"/itemdata2.json", jsonOf(SaveJsonWriter::toText(expected.placed))},
      {"/cropnum.json", jsonOf(R"({"cropnum":2})")},
      {"/cropdata.json", jsonOf(SaveJsonWriter::toText(expected.crops))},
      {"/treenum.json", jsonOf(R"({"treenum":1})")},
      {"/treedata.json", jsonOf(SaveJsonWriter::toText(expected.trees))},
      {"/windmilldata.json", jsonOf(SaveJsonWriter::toText(expected.windmill))},
      {"/shopdata.json", jsonOf(SaveJsonWriter::toText(expected.shop))},
  };
  const nlohmann::json got = readSet(store());
  for (const std::string& name : passFileNames())
    EXPECT_EQ(got[name], want[name]) << name;
}

}  // namespace
}  // namespace startuptest

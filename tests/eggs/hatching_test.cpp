// Eggs in the real farm: put down from the inventory, counting down under their bubble, turning
// ready, hatching through the dispatcher into a kind drawn from their odds table, the bursts,
// the stamp check two seconds later and the pages that announce a new kind.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "common/farm_state.hpp"
#include "ducks/duck_condition.hpp"
#include "eggs/collection/collectiongo.hpp"
#include "eggs/collection/stamp_holders.hpp"
#include "eggs/duck_egg_manager.hpp"
#include "eggs/duck_egg_ui.hpp"
#include "eggs/new_duck_page.hpp"
#include "eggs/stamp_check.hpp"
#include "engine/anim/animator.hpp"
#include "engine/ui/graphic.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "items/real_farm_fixture.hpp"
#include "items/slot.hpp"
#include "progress/medal/medal.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/json_aes.hpp"
#include "save/save_file_names.hpp"
#include "save/save_store.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "touch/ray_camera.hpp"

namespace farmtest {
namespace {

constexpr int kNormalEgg = 3;
const engine::Vec3 kSpot = cell(5, 7);
const engine::Vec3 kOtherSpot = cell(6, 8);

class HatchingTest : public RealFarmFixture {
 protected:
  game::DuckEggManager& manager() { return *dispatcher().EggManager->getComponent<game::DuckEggManager>(); }
  game::StampCheck& stamps() { return *farm().stampCheck; }
  engine::GameObject& ducks() { return *farm().chickobjlist; }

  // A unit of `code` in the inventory, chosen on the quick bar, then a tap on the ground.
  engine::GameObject* putDown(int code, engine::Vec3 at) {
    engine::GameObject* entry = game::catalogueEntryOf(*farm().itemdatalist, code);
    engine::GameObject* icon = game::catalogueIconOf(*entry);
    if (stackOf(code) == nullptr) (void)dispatcher().Additem(code, icon, 11);
    int index = 0;
    while (dispatcher().itembox[static_cast<std::size_t>(index)]->itemcode != code) ++index;
    EXPECT_LT(index, 6) << "the egg should sit on the quick bar";
    engine::GameObject& quick = *hud("duckUI/quickBar").child(static_cast<std::size_t>(index));
    press(quick);
    // The quick bar still marks the slot whose last unit went down: that press cancelled it.
    if (dispatcher().Playeritem != 11) press(quick);
    const std::size_t before = ducks().childCount();
    tapWorld(at);
    frame();
    if (ducks().childCount() == before) return nullptr;
    return ducks().children().back();
  }
  game::DuckEggUI& eggOf(engine::GameObject& egg) { return *egg.getComponent<game::DuckEggUI>(); }
  void untilReady(engine::GameObject& egg) {
    advance(static_cast<float>(eggOf(egg).eggSpawnTimeData) + 0.2f, 0.1f);
    ASSERT_TRUE(egg.compareTag("duckEggHatch"));
  }
  // Hatches through the dispatcher with the odds draw `r`.
  void hatch(engine::GameObject& egg, int r) {
    scene().random().useScript({r});
    const engine::Vec3 at = egg.position();
    tapWorld({at.x, at.y + 0.4f, 0});
    frame();
  }
  game::duckCondition* lastDuck() {
    engine::GameObject* last = ducks().children().back();
    return last->compareTag("duck") ? last->getComponent<game::duckCondition>() : nullptr;
  }
  game::medal& discovery(int index) {
    return *farm().saveKeeper->medallist1->child(static_cast<std::size_t>(index))->getComponent<game::medal>();
  }
  bool burstFired(const char* name) {
    engine::GameObject* burst = farm().field->findChild(name);
    return burst != nullptr && burst->findChild("burst")->activeSelf();
  }
};

// Every cell of every table at both of its ends, drawn by the scripted source.
struct Cell {
  int code;
  int r;
  int position;
};

std::vector<Cell> everyBoundary() {
  struct Table {
    int code;
    std::vector<std::pair<int, int>> cells;  // (high end, position); each starts after the last
  };
  const std::vector<Table> tables = {
      {3, {{35, 0}, {55, 1}, {70, 2}, {83, 3}, {93, 4}, {99, 5}}},
      {4, {{23, 0}, {42, 1}, {57, 2}, {70, 3}, {80, 4}, {87, 5}, {93, 6}, {97, 7}, {100, 8}}},
      {5, {{23, 3}, {42, 4}, {57, 5}, {70, 6}, {80, 7}, {87, 8}, {93, 9}, {97, 10}, {99, 11}}},
      {6, {{13, 0}, {24, 1}, {34, 2}, {44, 3}, {53, 4}, {61, 5}, {69, 6}, {75, 7}, {80, 8}, {85, 9}, {90, 10}, {95, 11},
           {99, 12}}},
      {100, {{49, 13}, {79, 14}, {99, 15}}},
      {101, {{24, 13}, {49, 14}, {68, 15}, {81, 16}, {91, 17}, {99, 18}}},
      {102, {{19, 13}, {39, 14}, {57, 15}, {71, 16}, {83, 17}, {93, 18}, {99, 19}}},
  };
  std::vector<Cell> out;
  for (const Table& table : tables) {
    int low = 0;
    for (const auto& [high, position] : table.cells) {
      out.push_back({table.code, low, position});
      if (high != low) out.push_back({table.code, high, position});
      low = high + 1;
    }
  }
  return out;
}

class OddsTest : public HatchingTest, public ::testing::WithParamInterface<Cell> {};

TEST_P(OddsTest, EachDrawHatchesTheKindOfItsCell) {
  const Cell c = GetParam();
  scene().random().useScript({c.r});
  ASSERT_TRUE(manager().runDuckEgg(c.code, {1, -4, -4}));
  game::duckCondition* born = lastDuck();
  ASSERT_NE(born, nullptr);
  EXPECT_EQ(born->duckcode, c.position + 1);
  EXPECT_TRUE(born->duckproduct);
  EXPECT_FLOAT_EQ(born->gameObject().position().x, 1);
}

std::string cellName(const ::testing::TestParamInfo<Cell>& param) {
  return fmt::format("egg{}_r{}", param.param.code, param.param.r);
}

INSTANTIATE_TEST_SUITE_P(Eggs, OddsTest, ::testing::ValuesIn(everyBoundary()), cellName);

TEST_F(HatchingTest, ThePuddingDrawGoesToTheLogAndTheTutorialEggAlwaysGivesKindTwo) {
  scene().random().useScript({94});
  ASSERT_TRUE(manager().runDuckEgg(102, {0, -4, -4}));
  EXPECT_TRUE(logged("94"));
  EXPECT_EQ(lastDuck()->duckcode, 20);
  manager().tutorialDuckEgg({0, -4, -4});
  EXPECT_EQ(lastDuck()->duckcode, 2);
}

TEST_F(HatchingTest, AnEggPutDownCountsDownTurnsReadyAndHatchesIntoANewKindThatIsAnnounced) {
  const std::size_t members = ducks().childCount();
  const int before = countOf(kNormalEgg);
  engine::GameObject* egg = putDown(kNormalEgg, kSpot);
  ASSERT_NE(egg, nullptr);
  EXPECT_EQ(countOf(kNormalEgg), before - 1);
  EXPECT_EQ(ducks().childCount(), members + 1);
  EXPECT_TRUE(egg->compareTag("duckEgg"));
  EXPECT_EQ(egg->getComponent<game::item>()->itemcode, kNormalEgg);
  EXPECT_EQ(egg->getComponent<engine::Animator>()->getInteger("moveint"), 0);
  EXPECT_EQ(eggOf(*egg).eggSpawnTimeData, sharedContent()->eggs.byCode(kNormalEgg)->eggSpawnTimeData);

  untilReady(*egg);
  EXPECT_EQ(egg->getComponent<engine::Animator>()->getInteger("moveint"), 1);
  EXPECT_FALSE(eggOf(*egg).isEggTrue);

  engine::Ref<engine::GameObject> alive(egg);
  hatch(*egg, 40);  // the second basic kind
  EXPECT_EQ(alive.get(), nullptr);
  game::duckCondition* born = lastDuck();
  ASSERT_NE(born, nullptr);
  EXPECT_EQ(born->duckcode, 2);
  EXPECT_TRUE(burstFired("goodEffect"));
  EXPECT_FALSE(burstFired("failEffect"));
  EXPECT_EQ(soundCount("eggcrack"), 1);

  auto& newPage = *farm().pageCanvas->findChild("newDuckPage")->getComponent<game::NewDuckPage>();
  advance(1.8f);
  EXPECT_FALSE(newPage.gameObject().activeSelf());
  EXPECT_EQ(discovery(1).nownum, 0);
  advance(0.3f);
  EXPECT_TRUE(newPage.gameObject().activeSelf());
  EXPECT_EQ(soundCount("newkind"), 1);
  EXPECT_EQ(newPage.name->text(), born->duckname);
  EXPECT_EQ(newPage.picture->picture, born->grownPicture);
  for (engine::Image* part : newPage.tinted) {
    EXPECT_FLOAT_EQ(part->color.r, born->topcolor.r);
    EXPECT_FLOAT_EQ(part->color.g, born->topcolor.g);
    EXPECT_FLOAT_EQ(part->color.b, born->topcolor.b);
  }
  EXPECT_EQ(newPage.bookButton->ducknum, 1);
  EXPECT_TRUE(stamps().alreadyObtained(1));
  EXPECT_EQ(discovery(1).nownum, 1);
  press(*newPage.gameObject().findChild("window/ok"));
  EXPECT_FALSE(newPage.gameObject().activeSelf());
}

TEST_F(HatchingTest, AKindSeenBeforeBurstsPlainlyAndIsNotAnnouncedAgain) {
  stamps().collectionBtnFolder->stparray[0] = true;
  scene().random().useScript({0});
  ASSERT_TRUE(manager().runDuckEgg(kNormalEgg, {0, -4, -4}));
  frame();
  EXPECT_TRUE(burstFired("failEffect"));
  EXPECT_FALSE(burstFired("goodEffect"));
  advance(2.5f);
  EXPECT_FALSE(farm().pageCanvas->findChild("newDuckPage")->activeSelf());
  EXPECT_EQ(soundCount("newkind"), 0);
  EXPECT_EQ(discovery(0).nownum, 0);
}

TEST_F(HatchingTest, EachHatchKeepsItsOwnTimerAndASecondEggOfTheSameNewKindIsNotAnnouncedTwice) {
  // Two different new kinds a second apart: both are stamped and counted.
  scene().random().useScript({0});
  ASSERT_TRUE(manager().runDuckEgg(kNormalEgg, {0, -4, -4}));
  advance(1.0f);
  scene().random().useScript({40});
  ASSERT_TRUE(manager().runDuckEgg(kNormalEgg, {1, -4, -4}));
  advance(1.2f);
  EXPECT_TRUE(stamps().alreadyObtained(0));
  EXPECT_FALSE(stamps().alreadyObtained(1));
  advance(1.0f);
  EXPECT_TRUE(stamps().alreadyObtained(1));
  EXPECT_EQ(discovery(0).nownum, 1);
  EXPECT_EQ(discovery(1).nownum, 1);
  EXPECT_EQ(soundCount("newkind"), 2);

  // The same new kind twice within two seconds: both bursts say new, one announcement.
  scene().random().useScript({60});
  ASSERT_TRUE(manager().runDuckEgg(kNormalEgg, {0, -4, -4}));
  frame();
  EXPECT_TRUE(burstFired("goodEffect"));
  advance(0.5f);
  scene().random().useScript({60});
  ASSERT_TRUE(manager().runDuckEgg(kNormalEgg, {1, -4, -4}));
  frame();
  EXPECT_TRUE(burstFired("goodEffect"));
  EXPECT_FALSE(burstFired("failEffect"));
  advance(3.0f);
  EXPECT_EQ(discovery(2).nownum, 1);
  EXPECT_EQ(soundCount("newkind"), 3);
}

struct SpecialCase {
  int code;
  int r;
  int position;
  const char* burst;
};

class SpecialKindTest : public HatchingTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialKindTest, TheSecretAndPuddingKindsHaveTheirOwnBurstAndPageAndCountNoMedal) {
  const SpecialCase c = GetParam();
  scene().random().useScript({c.r});
  ASSERT_TRUE(manager().runDuckEgg(c.code, {0, -4, -4}));
  frame();
  EXPECT_TRUE(burstFired(c.burst));
  advance(2.2f);
  EXPECT_TRUE(farm().pageCanvas->findChild("secretDuckPage")->activeSelf());
  EXPECT_FALSE(farm().pageCanvas->findChild("newDuckPage")->activeSelf());
  EXPECT_TRUE(stamps().alreadyObtained(c.position));
  // The book button of the new-kind page learns the kind as well.
  auto& newPage = *farm().pageCanvas->findChild("newDuckPage")->getComponent<game::NewDuckPage>();
  EXPECT_EQ(newPage.bookButton->ducknum, c.position);
  for (std::size_t i = 0; i < 18; ++i)
    EXPECT_EQ(discovery(static_cast<int>(i)).nownum, 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Eggs, SpecialKindTest,
                         ::testing::Values(SpecialCase{6, 96, 12, "secretEffect"},
                                           SpecialCase{102, 99, 19, "puddingEffect"}));

TEST_F(HatchingTest, CafeKindsCountOnePlaceLower) {
  scene().random().useScript({0});
  ASSERT_TRUE(manager().runDuckEgg(100, {0, -4, -4}));
  advance(2.2f);
  EXPECT_TRUE(stamps().alreadyObtained(13));
  EXPECT_TRUE(stamps().cafeBtnFolder->stparray[0]);
  EXPECT_EQ(discovery(12).nownum, 1);
  EXPECT_TRUE(farm().pageCanvas->findChild("newDuckPage")->activeSelf());
}

TEST_F(HatchingTest, AnEggWhoseCodeHasNoOddsTableHatchesNothingAndStaysOnTheField) {
  engine::GameObject* egg = putDown(kNormalEgg, kSpot);
  ASSERT_NE(egg, nullptr);
  untilReady(*egg);
  egg->getComponent<game::item>()->itemcode = 7;  // a bench: no egg kind
  const std::size_t members = ducks().childCount();
  engine::Ref<engine::GameObject> alive(egg);
  hatch(*egg, 0);
  EXPECT_NE(alive.get(), nullptr);
  EXPECT_EQ(ducks().childCount(), members);
  EXPECT_EQ(soundCount("eggcrack"), 0);
  EXPECT_FALSE(manager().runDuckEgg(7, {0, 0, 0}));
}

TEST_F(HatchingTest, TheBubbleShowsWholeSecondsLeftAndBelongsToTheEggLastOpened) {
  engine::GameObject* first = putDown(kNormalEgg, kSpot);
  ASSERT_NE(first, nullptr);
  engine::GameObject* second = putDown(kNormalEgg, kOtherSpot);
  ASSERT_NE(second, nullptr);
  eggOf(*first).eggSpawnTime = 5.9f;
  eggOf(*second).eggSpawnTime = 50.0f;
  engine::GameObject& bubble = hud("eggUI");
  tapWorld({first->position().x, first->position().y + 0.4f, 0});
  EXPECT_TRUE(bubble.activeSelf());
  EXPECT_TRUE(eggOf(*first).isUItrue);
  EXPECT_EQ(bubble.findChild("countdown")->getComponent<engine::Text>()->text(), "5");

  // The second egg takes the bubble over; the first turning ready leaves it open.
  tapWorld({second->position().x, second->position().y + 0.4f, 0});
  EXPECT_FALSE(eggOf(*first).isUItrue);
  EXPECT_TRUE(eggOf(*second).isUItrue);
  advance(6.0f, 0.1f);
  EXPECT_TRUE(first->compareTag("duckEggHatch"));
  EXPECT_TRUE(bubble.activeSelf());
  EXPECT_TRUE(eggOf(*second).isUItrue);
  // Its own egg turning ready closes it.
  eggOf(*second).eggSpawnTime = 0.05f;
  advance(0.2f, 0.1f);
  EXPECT_FALSE(bubble.activeSelf());
  EXPECT_FALSE(eggOf(*second).isUItrue);
}

TEST_F(HatchingTest, TheBubbleClosesOnATap) {
  engine::GameObject* egg = putDown(kNormalEgg, kSpot);
  ASSERT_NE(egg, nullptr);
  tapWorld({egg->position().x, egg->position().y + 0.4f, 0});
  engine::GameObject& bubble = hud("eggUI");
  ASSERT_TRUE(bubble.activeSelf());
  press(bubble);
  EXPECT_FALSE(bubble.activeSelf());
  EXPECT_FALSE(eggOf(*egg).isUItrue);
}

TEST_F(HatchingTest, AFullHerdRefusesAnEggAndSpendsNothing) {
  // Three ducks and two eggs fill a herd of five.
  ASSERT_NE(putDown(kNormalEgg, kSpot), nullptr);
  ASSERT_NE(putDown(kNormalEgg, kOtherSpot), nullptr);
  ASSERT_EQ(static_cast<int>(ducks().childCount()), farm().state->animalnum);
  EXPECT_EQ(putDown(kNormalEgg, cell(6, 3)), nullptr);
  const int units = countOf(kNormalEgg);
  EXPECT_EQ(units, 1);  // the unit brought in for this try is still there
  EXPECT_TRUE(dispatcher().duckFullPage->activeSelf());
  EXPECT_EQ(countOf(kNormalEgg), units);
  EXPECT_EQ(dispatcher().duckFullPage->findChild("message")->getComponent<engine::Text>()->text(),
            sharedContent()->pages.herdFull);
}

// The egg records through the real farm's own passes: an egg put down is written with the
// code of its own item record and comes back, after a restart, as a copy of the template its
// inventory icon carries, with its whole delay.
TEST_F(HatchingTest, AnEggOnTheFieldIsSavedWithItsCodeAndComesBackAfterARestart) {
  engine::GameObject* egg = putDown(101, kSpot);
  ASSERT_NE(egg, nullptr);
  eggOf(*egg).eggSpawnTime = 3.0f;  // nearly ready: time spent does not travel with the record
  const engine::Vec3 at = egg->position();
  farm().saveKeeper->Save();

  game::JsonAES cipher;
  cipher.key = sharedContent()->saveKey;
  const game::SaveStore store(dataPath(), cipher);
  EXPECT_EQ(store.readSingleInt(game::savefile::eggNum, "eggNum"), 1);
  const nlohmann::json eggs = store.readArray(game::savefile::eggdata);
  ASSERT_EQ(eggs.size(), 1u);
  EXPECT_EQ(eggs[0]["eggCode"], 101);

  // The next start: a fresh farm scene on the same data folder runs the load pass.
  engine::Scene& again = game().makeActiveScene("SampleScene");
  game::FarmScene& restored = game::buildFarmScene(again, sharedContent());
  frame();
  frame();
  std::vector<engine::GameObject*> back;
  for (engine::GameObject* member : restored.chickobjlist->children())
    if (!member->isDestroyed() && member->getComponent<game::DuckEggUI>() != nullptr) back.push_back(member);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0]->getComponent<game::item>()->itemcode, 101);
  EXPECT_TRUE(back[0]->compareTag("duckEgg"));
  EXPECT_FLOAT_EQ(back[0]->position().x, at.x);
  EXPECT_FLOAT_EQ(back[0]->position().y, at.y);
  const auto* kind = sharedContent()->eggs.byCode(101);
  EXPECT_GT(back[0]->getComponent<game::DuckEggUI>()->eggSpawnTime, static_cast<float>(kind->eggSpawnTimeData) - 0.5f);
  // And it hatches like any other: it is the same template a placed egg is made from.
  auto* icon = game::catalogueIconOf(*game::catalogueEntryOf(*restored.itemdatalist, 101));
  EXPECT_EQ(back[0]->prefab(), icon->getComponent<game::item>()->ItemPrefab);
}

TEST_F(HatchingTest, TheStartingEggCanBePutDown) {
  ASSERT_EQ(dispatcher().itembox[0]->itemcode, kNormalEgg);
  EXPECT_TRUE(dispatcher().itembox[0]->Prefab != nullptr);
  EXPECT_NE(putDown(kNormalEgg, kSpot), nullptr);
}

}  // namespace
}  // namespace farmtest

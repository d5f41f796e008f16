// Each case breaks one rule in an otherwise valid set of catalogues and checks that loading
// stops with a message naming the file, the entry and the rule.
#include "catalog/catalog_fixture.hpp"
#include "catalog/catalog_error.hpp"
#include "catalog/catalogs.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using catalog_fixture::entryWith;
using game::catalog::CatalogDocuments;
using game::catalog::CatalogError;
using game::catalog::Catalogs;
using nlohmann::json;

// One row of a rule table: how to damage the documents and what the refusal must say. The texts
// are plain pointers, so they need to outlive the row, as string literals do.
struct BrokenCase {
  const char* what;
  // Edits the documents in place. The rows pass lambdas taking `auto& d`, and this signature fixes
  // that type as CatalogDocuments, so the helpers below can be called on it.
  std::function<void(CatalogDocuments&)> breakIt;
  const char* file;
  // Compared whole, so a row has to spell it exactly. Rules about a whole file, such as a wrong
  // number of entries, are reported under "document".
  const char* entry;
  // Found by substring search, so a row can quote just the telling part. Keep that part specific:
  // a word shared by several rules would let the wrong refusal pass.
  const char* rule;  // a part of the rule text that must appear
};

// Returns a reference into `d`, so whatever a row assigns through it changes the documents that
// are loaded next. `at` throws for a file name that is not in the set instead of adding an empty
// document.
json& doc(CatalogDocuments& d, const char* file) { return d.byFile.at(file); }
// Finds an item by position, not by its "code" field: code 12 is element 11. A row can therefore
// write a wrong code and still reach the same item, as the row does that copies item 59 over item
// 60 and then sets the code to 60. Codes start at 1, and one past the end would make
// nlohmann::json lengthen the array with nulls instead of failing.
json& item(CatalogDocuments& d, int code) { return doc(d, "items.json")["items"][code - 1]; }
// Works by position like item(), so duck(d, 4) still means the fourth kind after its "duckcode"
// has been changed to 5.
json& duck(CatalogDocuments& d, int code) { return doc(d, "ducks.json")["ducks"][code - 1]; }

// Runs one row from start to end. It checks with EXPECT and ADD_FAILURE, which record a failure
// and carry on, so one run reports every row that went wrong and not just the first.
void expectRejected(const BrokenCase& c) {
  // All rows share the checks below, so without this trace a failure would not tell which row it
  // belongs to.
  SCOPED_TRACE(c.what);
  // A new set for each row keeps the damage of one row out of the next, so the order of rows does
  // not matter.
  auto documents = catalog_fixture::smallValidDocuments();
  // Stays outside the try block: an exception from the edit itself, for example erasing an index
  // the fixture does not have, must not be taken for a refusal by the loader.
  c.breakIt(documents);
  try {
    // The result is dropped because the exception is what counts. An exception of another type is
    // not caught here. It leaves the test as a failure, and the rows after it do not run.
    Catalogs::fromDocuments(documents);
    ADD_FAILURE() << "loading did not stop";
  } catch (const CatalogError& e) {
    EXPECT_EQ(e.file(), c.file);
    EXPECT_EQ(e.entry(), c.entry);
    EXPECT_THAT(e.rule(), testing::HasSubstr(c.rule));
    // The full message must begin with file and entry in this order, for example "items.json: item
    // 12: ", with the rule text after it.
    EXPECT_THAT(std::string(e.what()), testing::StartsWith(std::string(c.file) + ": " + c.entry + ": "));
  }
}

// The ground the other tests stand on. If the undamaged documents broke a rule themselves, a row
// could be refused for that rule instead of the one it names.
TEST(CatalogRules, TheSmallFixtureIsValid) {
  const auto catalogs = Catalogs::fromDocuments(catalog_fixture::smallValidDocuments());
  // The item rows count on exactly 102 items: erasing index 101 removes item 102 and leaves the
  // 101 that the expected message quotes.
  EXPECT_EQ(catalogs.items.kinds.size(), 102u);
  EXPECT_EQ(catalogs.items.byCode(12).name, "당근");
  // The lookup goes by produce code, not by list index. Crops must stand at produce minus 11, so
  // produce 13 is the third crop, at index 2.
  EXPECT_EQ(catalogs.crops.byProduce(13).seed, 35);
}

// Covers the item rules, from the order of codes to tags, categories, templates and footprints. An
// entry is named by its position, so writing code 13 into the twelfth item is still reported as
// "item 12". A row that turns an item into another kind changes all the connected fields together.
// Item 7, for example, gets tag, category and template of a road, which leaves the medal rule as
// the one to object.
TEST(CatalogRules, ItemCatalogueRules) {
  // In these braces nlohmann::json makes an object when every element is a pair that starts with a
  // text, and an array otherwise. So {{"kind", "decoration"}} is an object and {1, 1} is a list of
  // two numbers. Keep that in mind when adding a row.
  const BrokenCase cases[] = {
      {"code out of place", [](auto& d) { item(d, 12)["code"] = 13; },
       "items.json", "item 12", "code 13 must equal its position + 1 (12)"},
      {"catalogue stops short of the last egg", [](auto& d) { doc(d, "items.json")["items"].erase(101); },
       "items.json", "document", "from 1 to at least 102 (holds 101)"},
      {"egg code holds a decoration",
       [](auto& d) { item(d, 100) = json{{"code", 100}, {"tag", "item"}, {"category", 3}, {"name", "x"},
                                        {"look", "x"}, {"picture", "items/item100"},
                                        {"template", {{"kind", "decoration"}}}, {"footprint", {1, 1}}}; },
       "items.json", "item 100", "must have tag \"duckEgg\" and category 11"},
      {"produce code holds a seed",
       [](auto& d) { item(d, 14)["category"] = 5; item(d, 14)["template"] = {{"kind", "crop"}, {"crop", 14}}; },
       "items.json", "item 14", "must have tag \"miniitem\" and category 2"},
      {"carrot renamed", [](auto& d) { item(d, 12)["name"] = "양파"; }, "items.json", "item 12", "\"당근\""},
      {"peach renamed", [](auto& d) { item(d, 15)["name"] = "자두"; }, "items.json", "item 15", "\"복숭아\""},
      {"seed grows a non-crop", [](auto& d) { item(d, 33)["template"]["crop"] = 20; },
       "items.json", "item 33", "seed template crop 20 must be a produce code from 11 to 16"},
      {"non-seed names a crop", [](auto& d) { item(d, 40)["template"]["crop"] = 12; },
       "items.json", "item 40", "only a seed"},
      {"unknown tag", [](auto& d) { item(d, 40)["tag"] = "thing"; }, "items.json", "item 40", "tag \"thing\""},
      {"category does not fit the tag", [](auto& d) { item(d, 40)["category"] = 9; },
       "items.json", "item 40", "category 9 does not fit tag \"item\""},
      {"template does not fit the tag", [](auto& d) { item(d, 40)["template"]["kind"] = "tree"; },
       "items.json", "item 40", "template kind \"tree\" does not fit tag \"item\""},
      {"farm-thing medal item is a road",
       [](auto& d) { item(d, 7)["tag"] = "road"; item(d, 7)["category"] = 4; item(d, 7)["template"]["kind"] = "road"; },
       "items.json", "item 7", "farm things medals"},
      {"garden medal item is produce",
       [](auto& d) { item(d, 63)["tag"] = "miniitem"; item(d, 63)["category"] = 2;
                     // The template kind has to change along with the tag, because a kind that
                     // does not fit its tag is refused by another rule, shown above with item 40.
                     item(d, 63)["template"]["kind"] = "none"; item(d, 63)["footprint"] = {0, 0}; },
       "items.json", "item 63", "flowers and trees medals"},
      {"field object without a footprint", [](auto& d) { item(d, 40)["footprint"] = {0, 1}; },
       "items.json", "item 40", "footprint"},
      {"no chick potion",
       [](auto& d) { item(d, 10)["category"] = 2; },
       "items.json", "document", "chick potion"},
      {"picture name climbs out of the art folder", [](auto& d) { item(d, 40)["picture"] = "../secret"; },
       "items.json", "item 40", "picture name \"../secret\""},
      {"missing field", [](auto& d) { item(d, 40).erase("look"); }, "items.json", "item 40", "field \"look\" is missing"},
  };
  for (const auto& c : cases) expectRejected(c);
}

// Covers the duck kinds: how many there are, their order, their prices and the ranges of their
// starting values.
TEST(CatalogRules, DuckCatalogueRules) {
  // Several rows sit right at a limit. Composing prices must strictly rise, so both a lower value
  // (300) and an equal one (500) are refused for duck 6. Level 16 is one above the ceiling of 15.
  // Experience has to stay below maxexp, while starting food may go up to the capacity itself.
  // Sounds are counted from 1 in the message, so index 1 is reported as "sound 2".
  const BrokenCase cases[] = {
      {"code out of place", [](auto& d) { duck(d, 4)["duckcode"] = 5; }, "ducks.json", "duck 4",
       "duckcode 5 must equal its position + 1 (4)"},
      {"nineteen kinds", [](auto& d) { doc(d, "ducks.json")["ducks"].erase(19); }, "ducks.json", "document",
       "exactly 20 duck kinds (holds 19)"},
      {"secret kind in the wrong place", [](auto& d) { duck(d, 13)["group"] = "cafe"; }, "ducks.json", "duck 13",
       "group must be \"secret\""},
      {"composing price falls", [](auto& d) { duck(d, 6)["duckcomposeprice"] = 300; }, "ducks.json", "duck 6",
       "duckcomposeprice must be higher"},
      {"composing price stands still", [](auto& d) { duck(d, 6)["duckcomposeprice"] = 500; }, "ducks.json",
       "duck 6", "duckcomposeprice must be higher"},
      {"sound that is not synthesised", [](auto& d) { duck(d, 2)["sounds"]["grown"][1] = "moo"; }, "ducks.json",
       "duck 2", "sound 2 of \"grown\""},
      {"experience at the target", [](auto& d) { duck(d, 2)["nowexp"] = 3; }, "ducks.json", "duck 2",
       "nowexp must be from 0 to maxexp - 1"},
      {"level above the ceiling", [](auto& d) { duck(d, 2)["duckLevel"] = 16; }, "ducks.json", "duck 2",
       "duckLevel must be from 1 to 15"},
      {"starting food above capacity", [](auto& d) { duck(d, 2)["fullfeed"] = 3601; }, "ducks.json", "duck 2",
       "fullfeed must be from 0 to feed"},
      {"colour out of range", [](auto& d) { duck(d, 2)["topcolor"] = {1.5, 0, 0, 1}; }, "ducks.json", "duck 2",
       "topcolor"},
      {"fractional price", [](auto& d) { duck(d, 2)["duckprice"] = 10.5; }, "ducks.json", "duck 2",
       "field \"duckprice\" must be a 32-bit whole number"},
  };
  for (const auto& c : cases) expectRejected(c);
}

// Covers crops, trees and the feed conversion, including the links between them and the item
// catalogue. A crop must name a seed item that grows that same crop, and a tree item must have an
// entry in trees.json. When the tree entry is absent, the item is blamed, so that row expects
// items.json.
TEST(CatalogRules, FarmingCatalogueRules) {
  // Crops and trees are named differently in the messages. A crop takes its name from its position
  // plus 11, so index 1 stays "crop 12" even with produce 13 written into it. A tree takes its
  // name from its own code, so changing 59 to 58 also changes the expected entry to "tree 58".
  const BrokenCase cases[] = {
      {"crop out of place", [](auto& d) { doc(d, "crops.json")["crops"][1]["produce"] = 13; }, "crops.json",
       "crop 12", "produce 13 must equal its position + 11 (12)"},
      {"crop names another crop's seed", [](auto& d) { doc(d, "crops.json")["crops"][1]["seed"] = 33; },
       "crops.json", "crop 12", "seed 33 must be a seed item whose template is crop 12"},
      {"growth class 4", [](auto& d) { doc(d, "crops.json")["crops"][0]["croptime"] = 4; }, "crops.json",
       "crop 11", "croptime must be a growth class from 1 to 3"},
      {"extra yield bounds reversed",
       [](auto& d) { doc(d, "crops.json")["crops"][0]["randomnum1"] = 3; doc(d, "crops.json")["crops"][0]["randomnum2"] = 2; },
       "crops.json", "crop 11", "0 <= randomnum1 <= randomnum2"},
      {"produce that a tap reacts to", [](auto& d) { doc(d, "crops.json")["crops"][0]["Playeritem"] = 3; },
       "crops.json", "crop 11", "Playeritem must be 2"},
      {"tree bears a decoration", [](auto& d) { doc(d, "trees.json")["trees"][0]["fruit"] = 20; }, "trees.json",
       "tree 59", "fruit 20 must be an item of category 2"},
      {"tree that is no tree item", [](auto& d) { doc(d, "trees.json")["trees"][0]["code"] = 58; }, "trees.json",
       "tree 58", "code must be an item tagged \"tree\""},
      {"first fruit later than the rest", [](auto& d) { doc(d, "trees.json")["trees"][0]["time"] = 900; },
       "trees.json", "tree 59", "time must equal timedata"},
      {"tree item without a tree entry",
       [](auto& d) { item(d, 60) = item(d, 59); item(d, 60)["code"] = 60; }, "items.json", "item 60",
       "fruit tree has no entry in trees.json"},
      {"feed conversion that takes nothing", [](auto& d) { doc(d, "feed.json")["conversion"]["maxnum"] = 0; },
       "feed.json", "conversion", "maxnum must be greater than 0"},
  };
  for (const auto& c : cases) expectRejected(c);
}

// Covers the odds tables. The cells of an egg must join without gaps up to a fixed end, and each
// may name only positions that this kind of egg can give. Positions count from 0 and duck kinds
// from 1, so position 12 is kind 13, the secret one, and position 19 is kind 20.
TEST(CatalogRules, EggCatalogueRules) {
  // In the first row the cell before ends at 49, so a start at 51 would leave a draw of 50 without
  // a duck. Ending at 99 is too short for egg 4, whose table runs to 100. After the swap the first
  // place holds egg 4, yet the message says "egg 3", because an entry out of order is named by the
  // code expected in that place.
  const BrokenCase cases[] = {
      {"odds with a gap", [](auto& d) { doc(d, "eggs.json")["eggs"][0]["odds"][1]["low"] = 51; }, "eggs.json",
       "egg 3", "a cell starts at 51, expected 50"},
      {"odds stop short", [](auto& d) { doc(d, "eggs.json")["eggs"][1]["odds"][1]["high"] = 99; }, "eggs.json",
       "egg 4", "they end at 99"},
      {"café egg gives a basic kind", [](auto& d) { doc(d, "eggs.json")["eggs"][4]["odds"][0]["position"] = 3; },
       "eggs.json", "egg 100", "odds position 3 cannot come out of this egg kind"},
      {"normal egg gives the secret kind", [](auto& d) { doc(d, "eggs.json")["eggs"][0]["odds"][1]["position"] = 12; },
       "eggs.json", "egg 3", "odds position 12 cannot come out"},
      {"latte egg gives the pudding kind", [](auto& d) { doc(d, "eggs.json")["eggs"][5]["odds"][1]["position"] = 19; },
       "eggs.json", "egg 101", "odds position 19 cannot come out"},
      {"eggs out of order",
       [](auto& d) { std::swap(doc(d, "eggs.json")["eggs"][0], doc(d, "eggs.json")["eggs"][1]); }, "eggs.json",
       "egg 3", "order 3, 4, 5, 6, 100, 101, 102"},
      {"hatch delay longer than a visit", [](auto& d) { doc(d, "eggs.json")["eggs"][2]["eggSpawnTimeData"] = 3600; },
       "eggs.json", "egg 5", "eggSpawnTimeData must be from 1 to 600 seconds"},
  };
  for (const auto& c : cases) expectRejected(c);
}

// Covers the duck book and the three medal lists. Book rewards are fixed by position, so any other
// kind or amount is refused, even one that would be valid elsewhere. Entries and medals are
// counted from 0 here: entry 3 belongs to the fourth duck kind, "오리 4".
TEST(CatalogRules, CollectionAndMedalRules) {
  // A medal has numbered reward slots: num1 and reward1 describe slot 1, and num2 the kind of slot
  // 2. Setting num1 to 4 makes slot 1 an unlock, which then needs a codelist. The last two rows
  // keep the valid code 20 and change just its companion: 999 is no item at all, while 22 is an
  // item but has no shop entry waiting for this medal.
  const BrokenCase cases[] = {
      {"reward kind differs from the book's table",
       [](auto& d) { doc(d, "collection.json")["entries"][5]["rewardTag"] = "gem"; }, "collection.json", "entry 5",
       "reward must be chickMedicine x3 for position 5"},
      {"reward amount differs", [](auto& d) { doc(d, "collection.json")["entries"][19]["rewardnum"] = 20; },
       "collection.json", "entry 19", "reward must be gem x30 for position 19"},
      {"entry names another kind", [](auto& d) { doc(d, "collection.json")["entries"][3]["duckname"] = "오리 9"; },
       "collection.json", "entry 3", "duckname must be \"오리 4\""},
      {"café entry in the basic series", [](auto& d) { doc(d, "collection.json")["entries"][13]["series"] = "basic"; },
       "collection.json", "entry 13", "series must be \"cafe\""},
      {"second list one short", [](auto& d) { doc(d, "medals.json")["list2"].erase(11); }, "medals.json", "list2",
       "exactly 12 medals (holds 11)"},
      {"third list one long", [](auto& d) { doc(d, "medals.json")["list3"].push_back(doc(d, "medals.json")["list3"][0]); },
       "medals.json", "list3", "exactly 6 medals (holds 7)"},
      {"discovery medal with target 2", [](auto& d) { doc(d, "medals.json")["list1"][4]["maxnum"] = 2; },
       "medals.json", "list1 medal 4", "maxnum of a discovery medal must be 1"},
      {"reward kind 6 pays nothing", [](auto& d) { doc(d, "medals.json")["list2"][0]["num2"] = 6; }, "medals.json",
       "list2 medal 0", "reward kind 6 of slot 2"},
      {"coin reward of zero", [](auto& d) { doc(d, "medals.json")["list2"][0]["reward1"] = 0; }, "medals.json",
       "list2 medal 0", "reward amount of slot 1 must be greater than 0"},
      {"unlock without items", [](auto& d) { doc(d, "medals.json")["list2"][0]["num1"] = 4; }, "medals.json",
       "list2 medal 0", "must list the unlocked item codes"},
      {"triple whose targets do not rise", [](auto& d) { doc(d, "medals.json")["list3"][4]["maxnum"] = 5; },
       "medals.json", "list3 medal 4", "maxnum must be higher than that of the medal before it"},
      {"unlock of a code outside the catalogue", [](auto& d) { doc(d, "medals.json")["list1"][0]["codelist"] = {20, 999}; },
       "medals.json", "list1 medal 0", "codelist code 999 is not an item code"},
      {"unlock that no shop entry waits for", [](auto& d) { doc(d, "medals.json")["list1"][0]["codelist"] = {20, 22}; },
       "medals.json", "list1 medal 0", "unlocks item 22, but no shop entry of it waits for this medal"},
  };
  for (const auto& c : cases) expectRejected(c);
}

// Tabs are counted from 1, as in the messages, so tab 2 is element 1 and is reported as "shop2".
// The entries inside a tab are counted from 0. Eggs are kept apart under "eggTab" and cannot be
// reached through this helper.
json& shopList(CatalogDocuments& d, int tab) { return doc(d, "shop.json")["tabs"][tab - 1]["entries"]; }

// Covers the shop. It also checks the unlock link from the other side: a locked entry must point
// to an existing medal whose reward lists that very item, just as the medal rules ask for a shop
// entry waiting for each unlock. Changing one side of such a pair means changing the other.
TEST(CatalogRules, ShopRules) {
  // The row that sells item 59 twice also sets playeritem to 8, the category of item 59, since
  // otherwise the category rule would object. The later sale, in shop3, gets the blame. An upgrade
  // pushed into shop2 is also a second upgrade, and the expected message shows that its place is
  // judged before the number is. Medal index 6 is the first one outside list3, which holds six.
  const BrokenCase cases[] = {
      {"entry sells an unknown code", [](auto& d) { shopList(d, 2)[0]["code"] = 500; }, "shop.json",
       "shop2 entry 0", "code 500 is not an item code"},
      {"entry category differs from the item's", [](auto& d) { shopList(d, 2)[0]["playeritem"] = 3; }, "shop.json",
       "shop2 entry 0", "playeritem 3 must equal the category of item 59 (8)"},
      {"medal lock in the first list",
       [](auto& d) { shopList(d, 1)[1]["lockMedal"] = {{"list", 1}, {"index", 0}}; }, "shop.json", "shop1 entry 1",
       "medal-locked entries must be in shop2 or shop3"},
      {"lock by a medal that unlocks nothing",
       [](auto& d) { shopList(d, 3)[0]["lockMedal"] = {{"list", 2}, {"index", 3}}; }, "shop.json", "shop3 entry 0",
       "lockMedal list2 medal 3 must have an unlock reward listing item 21"},
      {"lock by a medal that does not exist",
       [](auto& d) { shopList(d, 3)[1]["lockMedal"] = {{"list", 3}, {"index", 6}}; }, "shop.json", "shop3 entry 1",
       "lockMedal list3 medal 6 does not exist"},
      {"two island upgrades",
       [](auto& d) { shopList(d, 1).push_back({{"kind", "islandUpgrade"}, {"itemText", "섬"}}); }, "shop.json",
       "document", "exactly one island upgrade entry"},
      {"island upgrade outside the first list",
       [](auto& d) { shopList(d, 2).push_back({{"kind", "islandUpgrade"}, {"itemText", "섬"}}); }, "shop.json",
       "shop2 entry 1", "the island upgrade entry belongs in shop1"},
      {"café egg on the basic page",
       [](auto& d) { doc(d, "shop.json")["eggTab"]["pages"][0]["entries"][0]["code"] = 101; }, "shop.json",
       "eggs basic entry 0", "the basic egg page sells only basic eggs"},
      {"the same item sold twice", [](auto& d) { shopList(d, 3)[0]["code"] = 59; shopList(d, 3)[0]["playeritem"] = 8; },
       "shop.json", "shop3 entry 0", "item 59 is sold twice"},
      {"free item", [](auto& d) { shopList(d, 1)[1]["itemprice"] = 0; }, "shop.json", "shop1 entry 1",
       "itemprice must be greater than 0"},
      {"unknown currency", [](auto& d) { shopList(d, 1)[1]["currency"] = "shell"; }, "shop.json", "shop1 entry 1",
       "currency \"shell\" must be coin or gem"},
  };
  for (const auto& c : cases) expectRejected(c);
}

// Returns the root of the document because the lists of the starting farm hang directly on it,
// without a wrapper such as "items" or "ducks" in the catalogues.
json& farm(CatalogDocuments& d) { return doc(d, "farm.json"); }

// Covers the farm a new player starts with. Lists are named with an index from 0, so the third
// duck is "ducks[2]".
TEST(CatalogRules, StartingFarmRules) {
  // Kind 21 is the first number beyond the twenty kinds. When two things share a tile, the one
  // checked later is blamed and the earlier one is named as the holder: the tree moved to [8, 4]
  // is reported against decorations[0]. Changing the order in which the lists are checked would
  // change this message. The two inventory rows break one and the same rule, by count and by slot.
  const BrokenCase cases[] = {
      {"four starting ducks", [](auto& d) { farm(d)["ducks"].push_back({{"duckcode", 1}, {"duckLevel", 1}, {"nowexp", 0},
                                                                          {"fullfeed", 0}, {"cell", {0, 0}}}); },
       "farm.json", "ducks", "exactly 3 ducks (has 4)"},
      {"two units in slot 0", [](auto& d) { farm(d)["inventory"][0]["count"] = 2; }, "farm.json", "inventory",
       "exactly one unit, in inventory slot 0"},
      {"the one unit in slot 1", [](auto& d) { farm(d)["inventory"][0]["slot"] = 1; }, "farm.json", "inventory",
       "exactly one unit, in inventory slot 0"},
      {"duck kind 21", [](auto& d) { farm(d)["ducks"][2]["duckcode"] = 21; }, "farm.json", "ducks[2]",
       "duckcode 21 is not a duck kind"},
      {"more food than the kind holds", [](auto& d) { farm(d)["ducks"][0]["fullfeed"] = 4000; }, "farm.json",
       "ducks[0]", "fullfeed must be from 0 to the kind's food capacity"},
      {"cell off the lattice", [](auto& d) { farm(d)["decorations"][0]["cell"] = {10, 0}; }, "farm.json",
       "decorations[0]", "cell [10, 0] lies outside"},
      {"two things on one tile", [](auto& d) { farm(d)["trees"][0]["cell"] = {8, 4}; }, "farm.json", "trees[0]",
       "cell [8, 4] is already taken by decorations[0]"},
      {"crop on dry ground", [](auto& d) { farm(d)["crops"][0]["cell"] = {1, 1}; }, "farm.json", "crops[0]",
       "a crop must stand on watered ground"},
      {"decoration that is an egg", [](auto& d) { farm(d)["decorations"][0]["code"] = 3; }, "farm.json",
       "decorations[0]", "code 3 must be a decoration, big item or road piece"},
      {"tree that is a decoration", [](auto& d) { farm(d)["trees"][0]["code"] = 20; }, "farm.json", "trees[0]",
       "code 20 is not a fruit tree"},
  };
  for (const auto& c : cases) expectRejected(c);
}

// Covers the guides, the advert offers, the page texts and the tutorial. Guides, page groups and
// step lines are counted from 1 in the messages, unlike medals and shop entries, so guides[2] is
// "guide 3" and pageGroups[1] is "group 2".
TEST(CatalogRules, GuideAdvertAndPageRules) {
  // Called with a number, erase takes an element out of an array; called with a name, it takes a
  // field out of an object. Using the wrong form for the node throws a JSON exception and not a
  // CatalogError.
  const BrokenCase cases[] = {
      {"six guides", [](auto& d) { doc(d, "guides.json")["guides"].erase(6); }, "guides.json", "document",
       "exactly 7 guides (holds 6)"},
      {"guide paid in shells", [](auto& d) { doc(d, "guides.json")["guides"][2]["reward"]["currency"] = "shell"; },
       "guides.json", "guide 3", "reward currency must be coin or gem"},
      {"one-page guide", [](auto& d) { doc(d, "guides.json")["guides"][0]["pages"].erase(1); }, "guides.json",
       "guide 1", "at least 2 pages"},
      {"potion offer hands out a decoration", [](auto& d) { doc(d, "adverts.json")["chickPotion"]["code"] = 20; },
       "adverts.json", "chickPotion", "code 20 must be an item of category 10"},
      {"page text missing", [](auto& d) { doc(d, "pages.json").erase("herdFull"); }, "pages.json", "document",
       "field \"herdFull\" is missing"},
      {"empty page text", [](auto& d) { doc(d, "pages.json")["moneyLack"] = ""; }, "pages.json", "document",
       "moneyLack must not be empty"},
      {"three tutorial page groups", [](auto& d) { doc(d, "tutorial.json")["pageGroups"].erase(3); },
       "tutorial.json", "document", "exactly 4 page groups (holds 3)"},
      {"empty tutorial page group", [](auto& d) { doc(d, "tutorial.json")["pageGroups"][1] = json::array(); },
       "tutorial.json", "group 2", "must be a non-empty list of pages"},
      {"three lists of step lines",
       [](auto& d) { doc(d, "tutorial.json")["stepHints"] = json::array({json::array(), json::array(), json::array()}); },
       "tutorial.json", "stepHints", "exactly 4 lists of lines (holds 3)"},
      {"an empty step line",
       [](auto& d) {
         // Keeps four lists so that the count rule is met and the empty line is what is left to
         // refuse. json::array is written out because a brace list made of pairs of texts would
         // turn into an object.
         doc(d, "tutorial.json")["stepHints"] =
             json::array({json::array({"밭을 눌러요"}), json::array({""}), json::array(), json::array()});
       },
       "tutorial.json", "stepHints sequence 2 line 1", "must be a non-empty text"},
  };
  for (const auto& c : cases) expectRejected(c);
}

}  // namespace

/*
 * Builds a small set of catalogue documents in memory as JSON, one function per document, and
 * smallValidDocuments gathers them under their file names. The documents refer to each other by
 * number: shop entries, crops, trees, eggs, medals and the farm name codes that items() defines,
 * and eggs and the collection name duck positions. A code or position changed in one function
 * therefore has to be followed through the others. entryWith finds a single entry in a finished
 * list so that a caller can alter it.
 */
#include "catalog/catalog_fixture.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

using nlohmann::json;
namespace cat = game::catalog;

namespace catalog_fixture {
namespace {

// Takes the position counted from 0, not the duckcode, which is one higher: 0 to 11 are basic, 12
// is secret, 13 to 18 are cafe and 19 is pudding. Position 12 is thus duckcode 13.
std::string groupOf(int p) {
  if (p < 12) return "basic";
  if (p == 12) return "secret";
  return p < 19 ? "cafe" : "pudding";
}

json ducks() {
  json list = json::array();
  for (int p = 0; p < 20; ++p) {
    // Code, name and picture numbers count from 1 while p counts from 0. For p = 6 this gives
    // duckcode 7, duckGold_h 70 and the picture "ducks/duck07_grown".
    list.push_back({{"duckcode", p + 1}, {"group", groupOf(p)}, {"duckname", fmt::format("오리 {}", p + 1)},
                    {"duckGold_h", 10 * (p + 1)}, {"duckLevel", 1}, {"duckprice", 100},
                    {"duckcomposeprice", 100 * (p + 1)}, {"maxexp", 3}, {"nowexp", 0}, {"duckeat", 5},
                    {"feed", 3600}, {"fullfeed", 0}, {"topcolor", {1.0, 0.5, 0.25, 1.0}},
                    {"pictures", {{"chick", fmt::format("ducks/duck{:02}_chick", p + 1)},
                                  {"grown", fmt::format("ducks/duck{:02}_grown", p + 1)}}},
                    {"sounds", {{"chick", {"chick1", "chick2", "chick3"}}, {"grown", {"quack1", "quack2", "quack3"}}}}});
  }
  return {{"ducks", list}};
}

// The code is padded to three digits in the picture name, so 12 gives "items/item012". A footprint
// passed as {1, 1} arrives as a JSON array of two numbers.
json item(int code, const char* tag, int category, const char* templ, json footprint) {
  return {{"code", code}, {"tag", tag}, {"category", category}, {"name", fmt::format("물건 {}", code)},
          {"look", "thing"}, {"picture", fmt::format("items/item{:03}", code)},
          {"template", {{"kind", templ}}}, {"footprint", footprint}};
}

// Shared by items() and crops() so that a produce code carries the same name in both documents.
std::string produceName(int code) {
  if (code == 12) return "당근";
  if (code == 15) return "복숭아";
  return fmt::format("작물 {}", code);
}

json items() {
  json list = json::array();
  // Codes run from 1 to 102 without a gap, and the first matching branch decides the kind.
  // Whatever no branch claims becomes a decoration, among them 20 and 21, which the shop sells.
  for (int code = 1; code <= 102; ++code) {
    // These seven codes are the ones that eggs() describes.
    const bool egg = code == 3 || code == 4 || code == 5 || code == 6 || code >= 100;
    if (egg) {
      list.push_back(item(code, "duckEgg", 11, "egg", {1, 1}));
    } else if (code >= 11 && code <= 16) {
      auto produce = item(code, "miniitem", 2, "none", {0, 0});
      produce["name"] = produceName(code);
      list.push_back(produce);
    } else if (code >= 33 && code <= 38) {
      auto seed = item(code, "miniitem", 5, "crop", {0, 0});
      // The inverse of the seed number in crops(): seed 33 grows produce 11 and seed 38 grows
      // produce 16. Both offsets must change together.
      seed["template"]["crop"] = code - 22;
      list.push_back(seed);
    } else if (code == 10) {
      list.push_back(item(code, "miniitem", 10, "none", {0, 0}));
    } else if (code == 59) {
      list.push_back(item(code, "tree", 8, "tree", {1, 1}));
    } else if (code == 1) {
      list.push_back(item(code, "road", 4, "road", {1, 1}));
    } else if (code == 30) {
      list.push_back(item(code, "bigitem", 9, "bigitem", {2, 2}));
    } else {
      list.push_back(item(code, "item", 3, "decoration", {1, 1}));
    }
  }
  return {{"items", list}};
}

json crops() {
  json list = json::array();
  for (int produce = 11; produce <= 16; ++produce) {
    // The division drops the remainder, so crop times go up in pairs: 1 for produce 11 and 12, 2
    // for 13 and 14, 3 for 15 and 16.
    list.push_back({{"produce", produce}, {"name", produceName(produce)}, {"seed", produce + 22},
                    {"Playeritem", 2}, {"croptime", 1 + (produce - 11) / 2}, {"randomnum1", 0},
                    {"randomnum2", 1}, {"childNum", 1},
                    {"pictures", {{"stage1", fmt::format("crops/crop{}_stage1", produce)},
                                  {"stage2", fmt::format("crops/crop{}_stage2", produce)}}}});
  }
  return {{"crops", list}};
}

json trees() {
  // The name repeats what item() generates for code 59, and fruit 14 is one of the produce items.
  return {{"trees", json::array({{{"code", 59}, {"name", "물건 59"}, {"fruit", 14}, {"timedata", 600},
                                  {"time", 600}, {"randomnum1", 1}, {"randomnum2", 3}, {"childNum", 4},
                                  {"pictures", {{"bare", "trees/tree059_bare"}, {"fruit", "trees/tree059_fruit"}}}}})}};
}

json egg(int code, const char* kind, int high, int position) {
  return {{"code", code}, {"kind", kind}, {"name", fmt::format("물건 {}", code)}, {"eggSpawnTimeData", 60},
          {"pictures", {{"waiting", fmt::format("eggs/egg{:03}", code)}, {"ready", fmt::format("eggs/egg{:03}_ready", code)}}},
          {"draw", {0, high}},
          {"odds", json::array({{{"low", 0}, {"high", high / 2}, {"position", position}},
                                {{"low", high / 2 + 1}, {"high", high}, {"position", position + 1}}})}};
}

json eggs() {
  return {{"tutorialEgg", {{"position", 1}, {"eggSpawnTimeData", 5},
                           {"pictures", {{"waiting", "eggs/egg003"}, {"ready", "eggs/egg003_ready"}}}}},
          {"eggs", json::array({egg(3, "normal", 99, 0), egg(4, "silver", 100, 2), egg(5, "gold", 99, 4),
                                egg(6, "mystery", 99, 11), egg(100, "coffee", 99, 13),
                                egg(101, "latte", 99, 15), egg(102, "pudding", 99, 18)})}};
}

json collection() {
  // Indexed by the numeric value of the reward's tag, so the order here must match that
  // enumeration.
  const char* tags[] = {"money", "gem", "chickMedicine"};
  json list = json::array();
  for (int p = 0; p < 20; ++p) {
    // Tag and amount are read from the game's own reward table, so the document follows it when
    // the table changes. The table needs at least 20 rows.
    const auto& reward = cat::kCollectionRewards[static_cast<std::size_t>(p)];
    // Only two series exist here: position 12, secret in ducks(), counts as basic, and position
    // 19, pudding there, counts as cafe.
    list.push_back({{"position", p}, {"series", p < 13 ? "basic" : "cafe"}, {"ducknum", fmt::format("No.{:02}", p + 1)},
                    {"duckname", fmt::format("오리 {}", p + 1)}, {"duckcoin", "시간당 10코인"},
                    {"rewardTag", tags[static_cast<int>(reward.tag)]}, {"rewardnum", reward.amount},
                    {"reward_m", "ui/icon_coin"}, {"main_m", fmt::format("ducks/duck{:02}_grown", p + 1)}});
  }
  return {{"clear", {0.2, 0.2, 0.2, 0.8}}, {"entries", list}};
}

json medal(int maxnum) {
  return {{"name", "메달"}, {"condition", "모으기"}, {"maxnum", maxnum}, {"num1", 1}, {"reward1", 100},
          {"num2", 3}, {"reward2", 10}, {"reward1txt", "코인 100"}, {"reward2txt", "먹이 10"},
          {"codelist", json::array()}, {"picture", "ui/medal"}};
}

json medals() {
  json doc = {{"list1", json::array()}, {"list2", json::array()}, {"list3", json::array()}};
  for (int i = 0; i < 18; ++i) doc["list1"].push_back(medal(1));
  // The remainder makes the targets cycle: 10, 20, 30 here and 5, 10, 15 in the third list.
  for (int i = 0; i < 12; ++i) doc["list2"].push_back(medal(10 * (1 + i % 3)));
  for (int i = 0; i < 6; ++i) doc["list3"].push_back(medal(5 * (1 + i % 3)));
  // The first discovery medal unlocks decoration 20 in the third shop list.
  doc["list1"][0]["num2"] = 5;
  doc["list1"][0]["reward2"] = 0;
  // Braces around one number make a JSON array with one element, not a bare number.
  doc["list1"][0]["codelist"] = {20};
  return doc;
}

json shopEntry(int code, int category, int price) {
  return {{"code", code}, {"playeritem", category}, {"itemprice", price}, {"currency", "coin"}, {"itemText", "설명"}};
}

json shop() {
  // The lock counts lists from 1 and entries from 0, so it points at list1[0] in medals(), whose
  // codelist holds the same code 20. Moving either side means changing the other.
  auto locked = shopEntry(20, 3, 500);
  locked["lockMedal"] = {{"list", 1}, {"index", 0}};
  return {{"tabs", json::array({
              {{"title", "농사"}, {"list", "shop1"}, {"uniformDescription", false},
               {"entries", json::array({{{"kind", "islandUpgrade"}, {"itemText", "섬"}}, shopEntry(33, 5, 10)})}},
              {{"title", "나무"}, {"list", "shop2"}, {"uniformDescription", false},
               {"entries", json::array({shopEntry(59, 8, 2000)})}},
              {{"title", "꾸미기"}, {"list", "shop3"}, {"uniformDescription", true},
               {"entries", json::array({shopEntry(21, 3, 100), locked})}}})},
          {"eggTab", {{"title", "알"}, {"pages", json::array({
              {{"title", "오리 알"}, {"family", "basic"}, {"entries", json::array({shopEntry(3, 11, 800)})}},
              {{"title", "카페 알"}, {"family", "cafe"}, {"entries", json::array({shopEntry(100, 11, 8)})}}})}}}};
}

json guides() {
  json list = json::array();
  for (int g = 0; g < 7; ++g) {
    list.push_back({{"title", "안내"}, {"reward", {{"currency", "coin"}, {"amount", 100}}},
                    {"pages", json::array({{{"picture", "ui/panel"}, {"text", "첫 장"}},
                                           {{"picture", "ui/panel"}, {"text", "끝 장"}}})}});
  }
  return {{"guides", list}};
}

// The starting farm uses codes from the other documents: egg 3, decoration 20, produce 11 and tree
// 59. Two ducks share duckcode 1 but differ in level. The crop stands on watered cell 7,7, while
// 7,8 is watered and left unplanted.
json farm() {
  return {{"wallet", {{"money", 300}, {"gem", 5}, {"feed", 60}}},
          {"house", {{"nowlevel", 0}, {"coin", 150.0}}},
          {"buildings", {{"house", {2, 2}}, {"shop", {2, 7}}, {"windmill", {6, 1}}, {"storagebox", {4, 8}}}},
          {"ducks", json::array({{{"duckcode", 1}, {"duckLevel", 1}, {"nowexp", 0}, {"fullfeed", 600}, {"cell", {5, 3}}},
                                 {{"duckcode", 1}, {"duckLevel", 2}, {"nowexp", 1}, {"fullfeed", 0}, {"cell", {6, 5}}},
                                 {{"duckcode", 2}, {"duckLevel", 1}, {"nowexp", 0}, {"fullfeed", 0}, {"cell", {4, 5}}}})},
          {"inventory", json::array({{{"slot", 0}, {"code", 3}, {"count", 1}}})},
          {"decorations", json::array({{{"code", 20}, {"cell", {8, 4}}}})},
          {"wateredGround", json::array({{7, 7}, {7, 8}})},
          {"crops", json::array({{{"produce", 11}, {"cell", {7, 7}}}})},
          {"trees", json::array({{{"code", 59}, {"cell", {9, 1}}}})}};
}

json adverts() {
  // Code 10 is the item that items() places in category 10.
  return {{"chickPotion", {{"code", 10}, {"rewardText", "물약"}}},
          {"gem", {{"rewardText", "젬"}, {"quotaFullText", "끝"}}},
          {"houseBonus", {{"rewardText", "보너스"}}},
          {"loadingText", "로딩"}};
}

json pages() {
  json doc = json::object();
  for (const char* key : {"moneyLack", "gemLack", "feedLack", "inventoryFull", "herdFull", "permitFull", "houseFull",
                          "islandFull", "islandLockLevel1", "coinReceipt", "newDuck", "secretDuck", "goToBook",
                          "collectionReceived", "firstGuide", "quitQuestion", "updateQuestion", "updateNotice",
                          "startText", "loadingText"}) {
    doc[key] = "글";
  }
  return doc;
}

}  // namespace

// Builds everything anew on each call and returns it by value, so changes a caller makes do not
// reach another test.
cat::CatalogDocuments smallValidDocuments() {
  cat::CatalogDocuments d;
  d.byFile[cat::kDuckFile] = ducks();
  d.byFile[cat::kItemFile] = items();
  d.byFile[cat::kCropFile] = crops();
  d.byFile[cat::kTreeFile] = trees();
  d.byFile[cat::kEggFile] = eggs();
  d.byFile[cat::kFeedFile] = {{"conversion", {{"plusnum", 60}, {"maxnum", 5}, {"caption", "먹이"}}},
                              {"recipe", {{"caption", "요리"}}}};
  d.byFile[cat::kCollectionFile] = collection();
  d.byFile[cat::kMedalFile] = medals();
  d.byFile[cat::kShopFile] = shop();
  d.byFile[cat::kGuideFile] = guides();
  d.byFile[cat::kFarmFile] = farm();
  d.byFile[cat::kAdvertFile] = adverts();
  d.byFile[cat::kPageFile] = pages();
  json groups = json::array();
  // json::array keeps a lone page as a list of one object, where braces alone could be taken for
  // the object itself.
  for (int g = 0; g < 4; ++g) groups.push_back(json::array({{{"picture", "ui/bubble"}, {"text", "설명"}}}));
  d.byFile[cat::kTutorialFile] = {{"pageGroups", groups}};
  return d;
}

// Returns a reference into the list, so writing through it changes the document; adding or
// removing entries afterwards may leave it dangling. The first match wins, and having none throws,
// so a mistaken code stops the test instead of altering nothing.
json& entryWith(json& list, const char* key, int value) {
  for (auto& e : list) {
    // The contains check comes first because operator[] on a non-const object would insert a null
    // under a missing key.
    if (e.contains(key) && e[key] == value) return e;
  }
  throw std::logic_error(fmt::format("fixture has no entry with {} = {}", key, value));
}

}  // namespace catalog_fixture

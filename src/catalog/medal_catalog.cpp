/*
 * Builds the medal catalogue from a parsed document and stops at the first rule an entry breaks.
 * loadMedalCatalog takes the three lists in order, checks a list's size, sends its entries through
 * readMedal, and then compares neighbours with checkTriples. Lists are numbered from 1 in keys and
 * messages but stored from 0, which is why the accessors subtract 1.
 */
#include "catalog/medal_catalog.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/picture_name.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace game::catalog {
namespace {

// checkSlot's message spells out these same numbers, so the two must change together.
constexpr std::array<int, 7> kPayingKinds = {reward::kCoins,      reward::kGems,         reward::kFeed,
                                             reward::kCropUnlock, reward::kItemUnlock,   reward::kHouseUpgrade,
                                             reward::kHerdPlace};
constexpr int kTripleSize = 3;

bool isUnlock(int kind) { return kind == reward::kCropUnlock || kind == reward::kItemUnlock; }

// Both slots must pay something: a kind of 0 is refused. The amount matters just for coins, gems
// and feed, so kind 1 with amount 0 fails while kind 4 with amount 0 passes.
void checkSlot(const JsonEntry& e, int slot, int kind, int amount) {
  if (std::find(kPayingKinds.begin(), kPayingKinds.end(), kind) == kPayingKinds.end()) {
    e.fail(fmt::format("reward kind {} of slot {} must be one of 1, 2, 3, 4, 5, 7, 8", kind, slot));
  }
  const bool counted = kind == reward::kCoins || kind == reward::kGems || kind == reward::kFeed;
  if (counted && amount <= 0) e.fail(fmt::format("reward amount of slot {} must be greater than 0", slot));
}

void requireText(const JsonEntry& e, const char* key, const std::string& value) {
  if (value.empty()) e.fail(fmt::format("{} must not be empty", key));
}

Medal readMedal(const JsonEntry& e, int list) {
  Medal m;
  m.name = e.text("name");
  m.condition = e.text("condition");
  m.maxnum = e.integer("maxnum");
  m.num1 = e.integer("num1");
  m.reward1 = e.integer("reward1");
  m.num2 = e.integer("num2");
  m.reward2 = e.integer("reward2");
  m.reward1txt = e.text("reward1txt");
  m.reward2txt = e.text("reward2txt");
  m.codelist = e.integers("codelist");
  m.picture = e.text("picture");
  requireText(e, "name", m.name);
  requireText(e, "condition", m.condition);
  requireText(e, "reward1txt", m.reward1txt);
  requireText(e, "reward2txt", m.reward2txt);
  requirePictureName(e.file(), e.entry(), m.picture);
  if (m.maxnum <= 0) e.fail("maxnum must be greater than 0");
  // A kind is discovered once, so a discovery medal is only ever counted up by one.
  if (list == 1 && m.maxnum != 1) e.fail("maxnum of a discovery medal must be 1");
  checkSlot(e, 1, m.num1, m.reward1);
  checkSlot(e, 2, m.num2, m.reward2);
  // Together these two checks keep codelist filled exactly when at least one slot holds an unlock
  // kind.
  if (m.unlocks() && m.codelist.empty()) e.fail("an unlock reward must list the unlocked item codes");
  if (!m.unlocks() && !m.codelist.empty()) e.fail("codelist is only shown by an unlock reward");
  return m;
}

// Medals of a triple advance together, so their targets must be distinct steps.
void checkTriples(const std::vector<Medal>& medals, int list) {
  for (std::size_t i = 0; i < medals.size(); ++i) {
    // Skipping multiples of 3 lets a new triple start low again and keeps i - 1 in range. Targets
    // 5, 10, 20, 5, 10, 20 pass, while 5, 5, 20 fails at index 1.
    if (i % kTripleSize != 0 && medals[i].maxnum <= medals[i - 1].maxnum) {
      throw CatalogError(kMedalFile, fmt::format("list{} medal {}", list, i),
                         "maxnum must be higher than that of the medal before it in its triple");
    }
  }
}

}  // namespace

bool Medal::unlocks() const { return isUnlock(num1) || isUnlock(num2); }

bool MedalCatalog::has(int list, int index) const {
  // The list range is tested first, so the array is not indexed with list 0 or 4.
  return list >= 1 && list <= 3 && index >= 0 &&
         index < static_cast<int>(lists[static_cast<std::size_t>(list - 1)].size());
}

const Medal& MedalCatalog::at(int list, int index) const {
  // List 0 or a negative index turns into a huge unsigned value, which at() answers with
  // std::out_of_range.
  return lists.at(static_cast<std::size_t>(list - 1)).at(static_cast<std::size_t>(index));
}

MedalCatalog loadMedalCatalog(const nlohmann::json& document) {
  MedalCatalog catalog;
  for (int list = 1; list <= 3; ++list) {
    const auto key = fmt::format("list{}", list);
    const auto& medals = documentArray(document, kMedalFile, key);
    const auto size = static_cast<std::size_t>(MedalCatalog::kListSizes[static_cast<std::size_t>(list - 1)]);
    if (medals.size() != size) {
      throw CatalogError(kMedalFile, key,
                         fmt::format("must hold exactly {} medals (holds {})", size, medals.size()));
    }
    auto& out = catalog.lists[static_cast<std::size_t>(list - 1)];
    for (std::size_t i = 0; i < medals.size(); ++i) {
      const JsonEntry e(medals[i], kMedalFile, fmt::format("list{} medal {}", list, i));
      out.push_back(readMedal(e, list));
    }
    // List 1 is exempt because its targets are all 1 and could never rise.
    if (list > 1) checkTriples(out, list);
  }
  return catalog;
}

}  // namespace game::catalog

/*
 * Loads the seven egg kinds and the separate tutorial egg. Each egg is matched with a fixed
 * identity by its place in the list, then its odds are read as a run of cells that must cover the
 * whole draw range, and at last every outcome is tested against the groups that egg may hatch.
 * Once loaded, positionFor turns a drawn number into a duck catalogue position by looking up its
 * cell.
 */
#include "catalog/egg_catalog.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/duck_catalog.hpp"
#include "catalog/fixed_codes.hpp"
#include "catalog/picture_name.hpp"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <tuple>

namespace game::catalog {
namespace {

struct EggIdentity {
  int code;
  EggRoutine routine;
  std::string_view kind;
};

// The JSON list must follow this order, since readEgg compares the egg at each index with the
// identity at the same index. The routine is taken from here and not from the file.
constexpr std::array<EggIdentity, 7> kEggOrder = {{
    {codes::kNormalEgg, EggRoutine::Normal, "normal"},
    {codes::kSilverEgg, EggRoutine::Silver, "silver"},
    {codes::kGoldEgg, EggRoutine::Gold, "gold"},
    {codes::kMysteryEgg, EggRoutine::Mystery, "mystery"},
    {codes::kCoffeeEgg, EggRoutine::Coffee, "coffee"},
    {codes::kLatteEgg, EggRoutine::Latte, "latte"},
    {codes::kPuddingEgg, EggRoutine::Pudding, "pudding"},
}};

// Eggs only count down while the game runs, so a delay longer than a short visit would leave
// a casual player with eggs that never hatch.
constexpr int kLongestHatchSeconds = 600;

// next holds the first draw not yet covered. For a draw of [1, 100] with cells 1 to 60 and 61 to
// 100, it goes 1, 61, 101 and ends one past the top, as required. A second cell starting at 62
// leaves a gap and one starting at 60 overlaps; both fail against 61.
void readOdds(const JsonEntry& e, EggKind& k) {
  const auto [low, high] = e.integerPair("draw");
  if (low > high) e.fail("draw must be [low, high] with low <= high");
  k.drawLow = low;
  k.drawHigh = high;
  int next = low;
  for (const auto& cellNode : e.array("odds")) {
    // The cell borrows the egg's own file and entry labels, so a bad field inside it is reported
    // under that egg.
    const JsonEntry cell(cellNode, e.file(), e.entry());
    OddsCell c{cell.integer("low"), cell.integer("high"), cell.integer("position")};
    if (c.low != next || c.high < c.low) {
      e.fail(fmt::format("odds must cover the draws {} to {} in order without gaps or overlaps "
                         "(a cell starts at {}, expected {})",
                         low, high, c.low, next));
    }
    if (c.position < 0 || c.position >= DuckCatalog::kKindCount) {
      e.fail(fmt::format("odds position {} is not a duck catalogue position (0 to 19)", c.position));
    }
    k.odds.push_back(c);
    next = c.high + 1;
  }
  // Catches cells that stop early as well as cells that run past high. An empty odds list fails
  // here too, because next is still low.
  if (next != high + 1) {
    e.fail(fmt::format("odds must cover the draws {} to {} in order without gaps or overlaps "
                       "(they end at {})",
                       low, high, next - 1));
  }
}

// The pudding egg counts as a café egg, so it may give café kinds as well as the pudding kind. The
// mystery egg may give basic kinds as well as the secret one.
bool mayHatch(EggRoutine routine, int position) {
  const bool cafeEgg = routine == EggRoutine::Coffee || routine == EggRoutine::Latte ||
                       routine == EggRoutine::Pudding;
  switch (duckGroupOfPosition(position)) {
    case DuckGroup::Basic: return !cafeEgg;
    case DuckGroup::Secret: return routine == EggRoutine::Mystery;
    case DuckGroup::Cafe: return cafeEgg;
    case DuckGroup::Pudding: return routine == EggRoutine::Pudding;
  }
  return false;
}

// The hatch pages and bursts tell the secret and pudding kinds apart by the egg that gave them:
// only the mystery egg may give the secret kind, only the pudding egg the pudding kind, and the
// café eggs give café kinds only.
void checkOutcomes(const JsonEntry& e, const EggKind& k) {
  for (const auto& c : k.odds) {
    if (!mayHatch(k.routine, c.position)) {
      e.fail(fmt::format("odds position {} cannot come out of this egg kind", c.position));
    }
  }
}

EggKind readEgg(const JsonEntry& e, const EggIdentity& id) {
  EggKind k;
  k.code = e.integer("code");
  if (k.code != id.code) e.fail(fmt::format("egg kinds must come in the order 3, 4, 5, 6, 100, 101, 102"));
  if (e.text("kind") != id.kind) e.fail(fmt::format("egg {} must be of kind \"{}\"", id.code, id.kind));
  k.routine = id.routine;
  k.name = e.text("name");
  k.eggSpawnTimeData = e.integer("eggSpawnTimeData");
  if (k.eggSpawnTimeData < 1 || k.eggSpawnTimeData > kLongestHatchSeconds) {
    e.fail("eggSpawnTimeData must be from 1 to 600 seconds (eggs only count down while the game runs)");
  }
  std::tie(k.waitingPicture, k.readyPicture) = readPicturePair(e, "waiting", "ready");
  // The order matters: readOdds fills the cells and rejects positions outside 0 to 19, and
  // checkOutcomes then groups those positions without a range check. The routine must also be set
  // by now.
  readOdds(e, k);
  checkOutcomes(e, k);
  return k;
}

// This egg names a single duck position in place of odds, so there is no draw and no egg routine
// to check it against.
TutorialEgg readTutorialEgg(const JsonEntry& e) {
  TutorialEgg t;
  t.position = e.integer("position");
  if (t.position < 0 || t.position >= DuckCatalog::kKindCount) {
    e.fail("position must be a duck catalogue position (0 to 19)");
  }
  t.eggSpawnTimeData = e.integer("eggSpawnTimeData");
  if (t.eggSpawnTimeData < 1 || t.eggSpawnTimeData > kLongestHatchSeconds) {
    e.fail("eggSpawnTimeData must be from 1 to 600 seconds");
  }
  std::tie(t.waitingPicture, t.readyPicture) = readPicturePair(e, "waiting", "ready");
  return t;
}

}  // namespace

// Both ends of a cell are inclusive. Checked odds leave no gaps, so -1 comes back only for a
// number outside drawLow to drawHigh.
int EggKind::positionFor(int r) const {
  for (const auto& c : odds) {
    if (r >= c.low && r <= c.high) return c.position;
  }
  return -1;
}

// Searches, because egg codes jump from 6 to 100 and cannot serve as an index. An unknown code
// gives null; a found pointer refers into kinds and lasts only as long as that vector is left
// unchanged.
const EggKind* EggCatalog::byCode(int code) const {
  for (const auto& k : kinds) {
    if (k.code == code) return &k;
  }
  return nullptr;
}

EggCatalog loadEggCatalog(const nlohmann::json& document) {
  const auto& list = documentArray(document, kEggFile, "eggs");
  // The size must match before the loop, which uses one index for both the list and kEggOrder.
  if (list.size() != kEggOrder.size()) {
    throw CatalogError(kEggFile, "document",
                       fmt::format("must hold exactly the 7 egg kinds (holds {})", list.size()));
  }
  EggCatalog catalog;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const JsonEntry e(list[i], kEggFile, fmt::format("egg {}", kEggOrder[i].code));
    catalog.kinds.push_back(readEgg(e, kEggOrder[i]));
  }
  // Tested first because operator[] on a const JSON object must not be given an absent key.
  if (!document.contains("tutorialEgg")) {
    throw CatalogError(kEggFile, "document", "must hold the \"tutorialEgg\"");
  }
  catalog.tutorial = readTutorialEgg(JsonEntry(document["tutorialEgg"], kEggFile, "tutorial egg"));
  return catalog;
}

}  // namespace game::catalog

/*
 * Loads the twenty duck kinds and checks each one alone, then against the kind before it. A kind's
 * place in the list sets its code and its group, and the JSON has to repeat both correctly. That
 * is what allows byCode to index directly, and other loaders to reason about a position without
 * having the duck catalogue at hand. The first failed check throws, so no partly filled catalogue
 * is returned.
 */
#include "catalog/duck_catalog.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/picture_name.hpp"
#include "catalog/sound_names.hpp"

#include <fmt/format.h>

#include <tuple>

namespace game::catalog {
namespace {

const char* groupName(DuckGroup group) {
  switch (group) {
    case DuckGroup::Basic: return "basic";
    case DuckGroup::Secret: return "secret";
    case DuckGroup::Cafe: return "cafe";
    case DuckGroup::Pudding: return "pudding";
  }
  return "basic";
}

std::array<std::string, 3> readSounds(const JsonEntry& sounds, const char* key) {
  const auto& list = sounds.array(key);
  if (list.size() != 3) sounds.fail(fmt::format("sounds \"{}\" must name exactly 3 sounds", key));
  std::array<std::string, 3> out;
  for (std::size_t i = 0; i < 3; ++i) {
    // is_string is tested first because get<std::string> on another JSON type throws the library's
    // own error, which would not name the file or the duck. The message counts sounds from 1.
    if (!list[i].is_string() || !isKnownSound(list[i].get<std::string>())) {
      sounds.fail(fmt::format("sound {} of \"{}\" is not one of the synthesised sounds", i + 1, key));
    }
    out[i] = list[i].get<std::string>();
  }
  return out;
}

void requirePositive(const JsonEntry& e, const char* key, int value) {
  if (value <= 0) e.fail(fmt::format("{} must be greater than 0", key));
}

DuckKind readKind(const JsonEntry& e, int position) {
  DuckKind k;
  k.duckcode = e.integer("duckcode");
  // byCode subtracts 1 and indexes, so a kind out of place would be handed out under another
  // kind's code.
  if (k.duckcode != position + 1) {
    e.fail(fmt::format("duckcode {} must equal its position + 1 ({})", k.duckcode, position + 1));
  }
  k.group = duckGroupOfPosition(position);
  if (e.text("group") != groupName(k.group)) {
    e.fail(fmt::format("group must be \"{}\" at position {}", groupName(k.group), position));
  }
  k.duckname = e.filledText("duckname");
  k.duckGold_h = e.integer("duckGold_h");
  k.duckLevel = e.integer("duckLevel");
  k.duckprice = e.integer("duckprice");
  k.duckcomposeprice = e.integer("duckcomposeprice");
  k.maxexp = e.integer("maxexp");
  k.nowexp = e.integer("nowexp");
  k.duckeat = e.integer("duckeat");
  k.feed = e.integer("feed");
  k.fullfeed = e.number("fullfeed");
  k.topcolor = e.colour("topcolor");
  requirePositive(e, "duckGold_h", k.duckGold_h);
  requirePositive(e, "duckprice", k.duckprice);
  requirePositive(e, "duckcomposeprice", k.duckcomposeprice);
  requirePositive(e, "maxexp", k.maxexp);
  requirePositive(e, "duckeat", k.duckeat);
  // A feeding adds feed / 6 whole seconds; below 6 a feeding would add nothing.
  if (k.feed < 6) e.fail("feed (food capacity) must be at least 6 seconds");
  if (k.duckLevel < kFirstDuckLevel || k.duckLevel > kTopDuckLevel) e.fail("duckLevel must be from 1 to 15");
  // maxexp is already known to be positive here, so the range is never empty: with maxexp 1 the
  // only valid nowexp is 0.
  if (k.nowexp < 0 || k.nowexp >= k.maxexp) e.fail("nowexp must be from 0 to maxexp - 1");
  if (k.fullfeed < 0 || k.fullfeed > static_cast<float>(k.feed)) e.fail("fullfeed must be from 0 to feed");
  std::tie(k.chickPicture, k.grownPicture) = readPicturePair(e, "chick", "grown");
  const auto sounds = e.object("sounds");
  k.chickSounds = readSounds(sounds, "chick");
  k.duckSounds = readSounds(sounds, "grown");
  return k;
}

}  // namespace

// The tests run upwards, so each needs only its upper limit: 11 is Basic, 12 Secret, 13 and 18
// Cafe, 19 Pudding. There is no range check; a negative position gives Basic and 20 gives Pudding,
// so callers must check the position beforehand.
DuckGroup duckGroupOfPosition(int position) {
  if (position < DuckCatalog::kSecretPosition) return DuckGroup::Basic;
  if (position == DuckCatalog::kSecretPosition) return DuckGroup::Secret;
  if (position < DuckCatalog::kPuddingPosition) return DuckGroup::Cafe;
  return DuckGroup::Pudding;
}

DuckCatalog loadDuckCatalog(const nlohmann::json& document) {
  const auto& list = documentArray(document, kDuckFile, "ducks");
  if (list.size() != DuckCatalog::kKindCount) {
    throw CatalogError(kDuckFile, "document",
                       fmt::format("must hold exactly 20 duck kinds (holds {})", list.size()));
  }
  DuckCatalog catalog;
  for (int p = 0; p < DuckCatalog::kKindCount; ++p) {
    const JsonEntry e(list[static_cast<std::size_t>(p)], kDuckFile, fmt::format("duck {}", p + 1));
    // Added before the comparison, so both prices can be read from the list. Equal prices are
    // refused too: 300 followed by 300 fails on the second kind.
    catalog.kinds.push_back(readKind(e, p));
    // Composing checks the coins against the best outcome, so the dearer kind must come later.
    if (p > 0 && catalog.kinds[static_cast<std::size_t>(p)].duckcomposeprice <=
                     catalog.kinds[static_cast<std::size_t>(p - 1)].duckcomposeprice) {
      e.fail("duckcomposeprice must be higher than that of the kind before it");
    }
  }
  return catalog;
}

}  // namespace game::catalog

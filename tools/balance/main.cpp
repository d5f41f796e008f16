// Plays many farms through the casual schedule on the shipped catalogues and prints when the
// milestones fall. Usage: duckisle_balance [--content DIR] [--farms N] [--days D] [--seed S]
#include "casual_player.hpp"
#include "farm_model.hpp"
#include "milestone_log.hpp"
#include "milestone_table.hpp"
#include "catalog/catalog_error.hpp"
#include "catalog/catalogs.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The defaults play 200 farms for 28 days with seeds 1 to 200.
struct Options {
  std::string content = DUCKISLE_CONTENT_DIR;
  int farms = 200;
  int days = 28;
  unsigned seed = 1;
  bool trace = false;   // one farm, a line per day
  bool medals = false;  // add every medal to the table
};

Options parse(int argc, char** argv) {
  Options o;
  // Flags and values are read in pairs. A last flag without a value is ignored, and an unknown
  // flag is skipped along with its value. Text that is not a number becomes 0, so a bad --farms
  // plays none.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const char* value = argv[i + 1];
    if (flag == "--content") o.content = value;
    else if (flag == "--farms") o.farms = std::atoi(value);
    else if (flag == "--days") o.days = std::atoi(value);
    else if (flag == "--seed") o.seed = static_cast<unsigned>(std::atol(value));
    else if (flag == "--trace") o.trace = std::string_view(value) == "1";
    else if (flag == "--medals") o.medals = std::string_view(value) == "1";
  }
  return o;
}

}  // namespace

// Uses the base seed alone, so it replays the first farm of a full run with the same options. The
// log is needed by the player but is not printed.
void traceOneFarm(const game::catalog::Catalogs& catalogs, const Options& options) {
  balance::FarmModel farm(catalogs, options.seed);
  balance::MilestoneLog log;
  balance::CasualPlayer player(farm, log);
  fmt::print("day | coins | gems | feed | house | island | herd | ducks | medals | collected | lost to cap | hungry portions\n");
  for (int day = 0; day < options.days; ++day) {
    // The same player carries on from day to day, keeping its visit count and the farm's state.
    player.playDay(day);
    std::string kinds;
    for (const auto& d : farm.ducks) kinds += fmt::format("{},", d.kind->duckcode);
    // day and houseLevel count from 0 and are shown from 1; islandLevel counts from 1 already.
    fmt::print("{} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {}\n", day + 1, farm.money, farm.gem,
               farm.feed, farm.houseLevel + 1, farm.islandLevel, farm.herdSize, kinds, farm.medalCount,
               farm.coinsCollected, farm.coinsLostToCap, farm.feedShortPortions);
  }
}

int main(int argc, char** argv) {
  const auto options = parse(argc, argv);
  try {
    const auto catalogs = game::catalog::loadCatalogs(options.content);
    if (options.trace) {
      traceOneFarm(catalogs, options);
      return 0;
    }
    balance::MilestoneTable table;
    for (int f = 0; f < options.farms; ++f) {
      // Each farm starts fresh with its own seed, so farm f can be repeated alone by passing seed
      // + f. Only the constant catalogues are shared.
      balance::FarmModel farm(catalogs, options.seed + static_cast<unsigned>(f));
      balance::MilestoneLog log;
      balance::CasualPlayer(farm, log).playDays(options.days);
      table.add(log);
    }
    fmt::print("{} farms, {} days, three 10-minute visits a day (08:00, 14:30, 21:00)\n\n", options.farms,
               options.days);
    // These names must match the strings built in CasualPlayer::note letter for letter, since the
    // text is all that links the two.
    table.print({"first duck fed", "first coins collected", "first egg affordable", "house level 2",
                 "house level 3", "house level 4", "house level 5", "house level 6", "medal count 3",
                 "island level 2", "medal count 7", "island level 3", "medal count 11", "island level 4",
                 "medal count 15", "island level 5", "herd size 8", "herd size 12", "6 basic kinds found",
                 "12 basic kinds found"});
    if (options.medals) {
      std::vector<std::string> names;
      for (int list = 1; list <= 3; ++list) {
        for (std::size_t i = 0; i < catalogs.medals.lists[static_cast<std::size_t>(list - 1)].size(); ++i) {
          // Follows the numbering in note: lists from 1, medals from 0.
          names.push_back(fmt::format("medal list{} {}", list, i));
        }
      }
      fmt::print("\n");
      table.print(names);
    }
  } catch (const game::catalog::CatalogError& e) {
    // Catalogue errors go to stderr with exit code 1, keeping the table output on stdout apart.
    fmt::print(stderr, "{}\n", e.what());
    return 1;
  }
  return 0;
}

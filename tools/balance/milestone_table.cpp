/*
 * Turns the collected logs into a Markdown table, one row per requested name, with three
 * percentiles of the times across the farms.
 */
#include "milestone_table.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace balance {
namespace {

constexpr double kDay = 86400;

// Minutes for the first hour, then days and the time of day of the session (sessions begin
// at 08:00 of day 1, which is second 0).
std::string describe(double seconds) {
  if (seconds < 0) return "not reached";
  if (seconds < 3600) return fmt::format("{:.0f} min", std::ceil(seconds / 60));
  // Shifting by 8 hours puts the day boundary at midnight instead of at the session start: 57600 s
  // becomes 86400, shown as day 2 00:00.
  const double clock = std::fmod(seconds + 8 * 3600, kDay);
  const int day = static_cast<int>(std::floor((seconds + 8 * 3600) / kDay)) + 1;
  return fmt::format("day {} {:02}:{:02}", day, static_cast<int>(clock / 3600),
                     static_cast<int>(std::fmod(clock, 3600) / 60));
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  // Picks the nearest rank without interpolating: of 10 values, p = 0.5 gives round(4.5) = 5, the
  // sixth smallest.
  const auto index = static_cast<std::size_t>(std::round(p * static_cast<double>(values.size() - 1)));
  return values[index];
}

}  // namespace

void MilestoneTable::add(const MilestoneLog& log) { logs_.push_back(log); }

void MilestoneTable::print(const std::vector<std::string>& order) const {
  fmt::print("| milestone | median | earliest 10% | latest 10% | farms reaching it |\n");
  fmt::print("|---|---|---|---|---|\n");
  for (const auto& name : order) {
    std::vector<double> times;
    for (const auto& log : logs_) {
      const double t = log.when(name);
      // Farms that missed it stay in the ranking: if 4 of 10 reached it, the median lands on 1e12
      // and reads "not reached", while the earliest 10% is still a real time.
      times.push_back(t < 0 ? 1e12 : t);  // never reached sorts last
    }
    const auto reached = std::count_if(times.begin(), times.end(), [](double t) { return t < 1e12; });
    const auto shown = [](double t) { return describe(t >= 1e12 ? -1 : t); };
    fmt::print("| {} | {} | {} | {} | {}/{} |\n", name, shown(percentile(times, 0.5)), shown(percentile(times, 0.1)),
               shown(percentile(times, 0.9)), reached, times.size());
  }
}

}  // namespace balance

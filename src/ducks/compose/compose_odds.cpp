#include "ducks/compose/compose_odds.hpp"

#include <array>

namespace game::compose {
namespace {

struct Cell {
  std::int32_t high;  // the cell runs from the previous cell's high + 1 up to this
  std::int32_t code;
};

struct Table {
  std::array<Cell, 5> cells;
  std::size_t count;
};

// Row N − 1 for N = 2..11; N = 1 is irregular (r = 0 falls to kind 1) and handled on its own.
constexpr std::array<Table, 10> kTables = {{
    {{{{70, 3}, {90, 2}, {99, 1}}}, 3},
    {{{{55, 4}, {85, 3}, {99, 2}}}, 3},
    {{{{35, 5}, {75, 4}, {90, 3}, {99, 2}}}, 4},
    {{{{23, 6}, {68, 5}, {83, 4}, {99, 3}}}, 4},
    {{{{18, 7}, {53, 6}, {78, 5}, {99, 4}}}, 4},
    {{{{15, 8}, {55, 7}, {80, 6}, {99, 5}}}, 4},
    {{{{12, 9}, {57, 8}, {82, 7}, {99, 6}}}, 4},
    {{{{10, 10}, {50, 9}, {80, 8}, {99, 7}}}, 4},
    {{{{8, 11}, {43, 10}, {68, 9}, {83, 8}, {99, 7}}}, 5},
    {{{{5, 12}, {35, 11}, {60, 10}, {85, 9}, {99, 8}}}, 5},
}};

}  // namespace

std::optional<std::int32_t> resultCode(std::int32_t n, std::int32_t r) {
  if (!hasTable(n) || r < kLowestDraw || r > kHighestDraw) return std::nullopt;
  if (n == 1) return (r >= 1 && r <= 79) ? 2 : 1;
  const Table& table = kTables[static_cast<std::size_t>(n - 2)];
  for (std::size_t i = 0; i < table.count; ++i)
    if (r <= table.cells[i].high) return table.cells[i].code;
  return std::nullopt;
}

}  // namespace game::compose

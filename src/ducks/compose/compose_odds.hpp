#pragma once
// The composing odds: for the larger parent's kind code N (1 to 11) and a draw r from 0 to 99,
// the kind code that comes out. The best outcome is always N + 1; the others are the larger
// parent's own kind or kinds below it. Only basic kinds compose.
#include <cstdint>
#include <optional>

namespace game::compose {

inline constexpr std::int32_t kLowestDraw = 0;
inline constexpr std::int32_t kHighestDraw = 99;
inline constexpr std::int32_t kLastTable = 11;  // the last basic kind (12) has no table

// Whether kind code `n` has an odds table.
constexpr bool hasTable(std::int32_t n) { return n >= 1 && n <= kLastTable; }

// The resulting kind code, or nothing when `n` has no table or `r` is out of range.
std::optional<std::int32_t> resultCode(std::int32_t n, std::int32_t r);

}  // namespace game::compose

#pragma once
// Moments as the save files keep them: UTC, counted in ticks of 100 ns from 1970-01-01, written
// as "2024-05-01T09:30:15.1234567Z" (fraction trimmed of trailing zeros, no point when it is
// zero) and read back to whole seconds.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class SaveTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  // The earliest moment a save can hold, 0001-01-01T00:00:00Z; also what a moment that was
  // never set holds.
  constexpr SaveTime() = default;

  static SaveTime nowUtc();
  static SaveTime fromTicks(std::int64_t ticksSinceEpoch);  // kept within years 1 to 9999
  static SaveTime fromSeconds(std::int64_t secondsSinceEpoch);
  static SaveTime minimum();

  std::int64_t ticks() const { return ticks_; }
  std::int64_t wholeSeconds() const;  // fraction dropped (toward the past)
  int dayOfMonth() const;             // 1 to 31, in UTC

  std::string toText() const;
  // Whole seconds since 1970-01-01 of an ISO 8601 text ("…Z", a "+09:00" offset, or no zone,
  // taken as UTC); nothing when the text is not a valid date and time.
  static std::optional<std::int64_t> parseSeconds(std::string_view text);

  friend auto operator<=>(const SaveTime&, const SaveTime&) = default;

 private:
  constexpr explicit SaveTime(std::int64_t ticks) : ticks_(ticks) {}

  static constexpr std::int64_t kMinimumTicks = -62'135'596'800LL * kTicksPerSecond;
  static constexpr std::int64_t kMaximumTicks = 253'402'300'800LL * kTicksPerSecond - 1;

  std::int64_t ticks_ = kMinimumTicks;
};

}  // namespace game

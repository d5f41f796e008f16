#include "save/save_time.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

// 2024-05-01T09:30:15Z, worked out with `date -u -d 2024-05-01T09:30:15Z +%s`.
constexpr std::int64_t kMaySecond = 1714555815;

TEST(SaveTime, WritesUpToSevenFractionDigitsTrimmed) {
  struct Case {
    std::int64_t extraTicks;
    std::string_view text;
  };
  const Case cases[] = {
      {0, "2024-05-01T09:30:15Z"},  // no point at a whole second
      {1, "2024-05-01T09:30:15.0000001Z"},
      {1234567, "2024-05-01T09:30:15.1234567Z"},
      {5000000, "2024-05-01T09:30:15.5Z"},
      {1200000, "2024-05-01T09:30:15.12Z"},
      {9999999, "2024-05-01T09:30:15.9999999Z"},
      {10000000, "2024-05-01T09:30:16Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    auto time = SaveTime::fromTicks(kMaySecond * SaveTime::kTicksPerSecond + c.extraTicks);
    EXPECT_EQ(time.toText(), c.text);
  }
}

TEST(SaveTime, WritesCalendarEdges) {
  struct Case {
    std::int64_t seconds;
    std::string_view text;
  };
  const Case cases[] = {
      {0, "1970-01-01T00:00:00Z"},
      {-1, "1969-12-31T23:59:59Z"},
      {951782400, "2000-02-29T00:00:00Z"},  // leap day of a year divisible by 400
      {4107542399, "2100-02-28T23:59:59Z"}, // 2100 is no leap year
      {253402300799, "9999-12-31T23:59:59Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(SaveTime::fromSeconds(c.seconds).toText(), c.text);
    EXPECT_EQ(SaveTime::parseSeconds(c.text), c.seconds);
  }
  EXPECT_EQ(SaveTime().toText(), "0001-01-01T00:00:00Z");
  EXPECT_EQ(SaveTime::minimum(), SaveTime());
  EXPECT_EQ(SaveTime().dayOfMonth(), 1);
}

TEST(SaveTime, ReadsBackToWholeSeconds) {
  struct Case {
    std::string_view text;
    std::int64_t seconds;
  };
  const Case cases[] = {
      {"2024-05-01T09:30:15Z", kMaySecond},
      {"2024-05-01T09:30:15.9999999Z", kMaySecond},  // the fraction is dropped, not rounded
      {"2024-05-01T09:30:15.6Z", kMaySecond},
      {"2024-05-01T09:30:15", kMaySecond},           // no zone: taken as UTC
      {"2024-05-01T18:30:15+09:00", kMaySecond},
      {"2024-05-01T04:30:15.25-05:00", kMaySecond},
      {"1969-12-31T23:59:59.5Z", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(SaveTime::parseSeconds(c.text), c.seconds);
  }
}

TEST(SaveTime, SaveAndLoadAFewSecondsApartMeasureWholeSeconds) {
  // Saved at 10:00:00.6, loaded 89.7 s later at 10:01:30.3: the save moment reads back as
  // 10:00:00, so the offline time is 90 s.
  const std::int64_t tenOClock = 1714557600;  // 2024-05-01T10:00:00Z
  auto saved = SaveTime::fromTicks(tenOClock * SaveTime::kTicksPerSecond + 6000000);
  auto loaded = SaveTime::fromTicks(tenOClock * SaveTime::kTicksPerSecond + 903000000);
  auto readBack = SaveTime::parseSeconds(saved.toText());
  ASSERT_TRUE(readBack);
  const double offline =
      static_cast<double>(loaded.ticks() - *readBack * SaveTime::kTicksPerSecond) /
      SaveTime::kTicksPerSecond;
  EXPECT_EQ(static_cast<std::int32_t>(offline), 90);
}

TEST(SaveTime, RejectsTextsThatAreNoDateAndTime) {
  const std::string_view rejected[] = {
      "",
      "2024-05-01",
      "2024-05-01 09:30:15Z",       // space instead of T
      "2024-5-01T09:30:15Z",        // digits missing
      "2024-13-01T09:30:15Z",       // month 13
      "2024-02-30T09:30:15Z",       // no such day
      "2023-02-29T09:30:15Z",       // not a leap year
      "0000-01-01T00:00:00Z",       // year 0
      "2024-05-01T24:00:00Z",
      "2024-05-01T09:60:15Z",
      "2024-05-01T09:30:60Z",
      "2024-05-01T09:30:15.Z",      // point without digits
      "2024-05-01T09:30:15.12345678Z",  // more digits than ticks
      "2024-05-01T09:30:15ZZ",
      "2024-05-01T09:30:15+0900",
      "2024-05-01T09:30:15+15:00",
      "2024-05-01T09:30:15Z ",
  };
  for (auto text : rejected) {
    SCOPED_TRACE(std::string(text));
    EXPECT_FALSE(SaveTime::parseSeconds(text));
  }
}

TEST(SaveTime, DayOfMonthFollowsUtc) {
  EXPECT_EQ(SaveTime::fromSeconds(kMaySecond).dayOfMonth(), 1);
  EXPECT_EQ(SaveTime::fromSeconds(kMaySecond - 9 * 3600 - 31 * 60).dayOfMonth(), 30);
}

TEST(SaveTime, NowIsWrittenInTheSameForm) {
  const std::string text = SaveTime::nowUtc().toText();
  auto seconds = SaveTime::parseSeconds(text);
  ASSERT_TRUE(seconds) << text;
  EXPECT_EQ(text.back(), 'Z');
  EXPECT_GT(*seconds, 1700000000);  // after November 2023: a real clock, not the minimum
}

}  // namespace
}  // namespace game

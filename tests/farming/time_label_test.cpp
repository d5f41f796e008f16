// The timer panels' "{0}:{1}:{2}": hours, minutes, seconds cut toward zero, no leading zeros;
// exactly a minute still reads as seconds.
#include <gtest/gtest.h>

#include "farming/time_split.hpp"

namespace {

struct LabelCase {
  float remaining;
  const char* label;
};

class TimeLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(TimeLabel, SplitsAsThePanelShowsIt) {
  game::TimeLabelBuffer buffer;
  EXPECT_EQ(game::timeLabel(game::splitRemaining(GetParam().remaining), buffer), GetParam().label)
      << GetParam().remaining << " s";
}

INSTANTIATE_TEST_SUITE_P(
    Remaining, TimeLabel,
    ::testing::Values(LabelCase{3725.5f, "1:2:5"}, LabelCase{61, "0:1:1"}, LabelCase{60, "0:0:60"},
                      LabelCase{59.9f, "0:0:59"}, LabelCase{3599, "0:59:59"}, LabelCase{3600, "1:0:0"},
                      LabelCase{60.5f, "0:1:0"}, LabelCase{21599.9f, "5:59:59"},
                      LabelCase{0.4f, "0:0:0"}, LabelCase{-0.05f, "0:0:0"},
                      LabelCase{36000, "10:0:0"}));

TEST(TimeLabel, AnyCountdownGivesADefinedText) {
  // A countdown read from a damaged save may be huge or not a number at all.
  game::TimeLabelBuffer buffer;
  EXPECT_FALSE(game::timeLabel(game::splitRemaining(3.0e38f), buffer).empty());
  EXPECT_FALSE(game::timeLabel(game::splitRemaining(-3.0e38f), buffer).empty());
}

}  // namespace

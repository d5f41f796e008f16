/*
 * Turns lists of command-line arguments into settings or an error message and checks both
 * outcomes, without starting the game. The tests hand parseAppFlags the arguments without the
 * program's name and look at ok() before they read the flags. Refused command lines sit in one
 * table, each with the part of the message that must appear. The last test keeps the usage text in
 * step with the flags.
 */
#include "app/app_flags.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(AppFlags, DefaultsWithoutArguments) {
  // Flags without a default stay empty instead of 0, so a caller can tell a missing --quit-after
  // from --quit-after 0.
  const FlagParse parsed = parseAppFlags({});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.flags.windowWidth, 1280);
  EXPECT_EQ(parsed.flags.windowHeight, 720);
  EXPECT_FALSE(parsed.flags.fullscreen);
  EXPECT_FALSE(parsed.flags.frameDt.has_value());
  EXPECT_FALSE(parsed.flags.quitAfter.has_value());
  EXPECT_FALSE(parsed.flags.startScene.has_value());
}

TEST(AppFlags, EveryFlagIsRead) {
  // The seed is the largest unsigned 64-bit number, 2^64 - 1, which would not survive a detour
  // through a signed or floating-point type.
  const FlagParse parsed = parseAppFlags({"--data-dir", "saves", "--seed", "18446744073709551615", "--window",
                                          "1600x900", "--fullscreen", "--frame-dt", "0.02", "--script", "in.txt",
                                          "--screenshot", "out/shot.png", "--quit-after", "3.5", "--start-scene",
                                          "SampleScene"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const AppFlags& flags = parsed.flags;
  EXPECT_EQ(flags.dataDir, "saves");
  EXPECT_EQ(flags.seed, 18446744073709551615ULL);
  EXPECT_EQ(flags.windowWidth, 1600);
  EXPECT_EQ(flags.windowHeight, 900);
  EXPECT_TRUE(flags.fullscreen);
  EXPECT_FLOAT_EQ(flags.frameDt.value_or(0), 0.02f);
  EXPECT_EQ(flags.scriptFile, "in.txt");
  EXPECT_EQ(flags.screenshotFile, "out/shot.png");
  EXPECT_DOUBLE_EQ(flags.quitAfter.value_or(0), 3.5);
  EXPECT_EQ(flags.startScene, "SampleScene");
}

TEST(AppFlags, ValueAfterEqualsSign) {
  const FlagParse parsed = parseAppFlags({"--seed=42", "--window=800x600", "--quit-after=0"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.flags.seed, 42u);
  EXPECT_EQ(parsed.flags.windowWidth, 800);
  EXPECT_EQ(parsed.flags.windowHeight, 600);
  // The fallback of -1 differs from the expected 0, so a value that was not read cannot pass as
  // zero.
  EXPECT_DOUBLE_EQ(parsed.flags.quitAfter.value_or(-1), 0.0);
}

TEST(AppFlags, HelpIsNotAnError) {
  const FlagParse parsed = parseAppFlags({"--help"});
  EXPECT_TRUE(parsed.ok());
  EXPECT_TRUE(parsed.flags.help);
}

struct BadCommandLine {
  // The arguments as typed, and a piece of the message they must cause.
  std::vector<std::string> args;
  std::string errorPart;
};

// GoogleTest finds this function by its name and uses it to describe a case. The brackets make an
// empty argument visible: the last case prints as [--start-scene][].
void PrintTo(const BadCommandLine& c, std::ostream* out) {
  for (const std::string& arg : c.args) *out << "[" << arg << "]";
}

class AppFlagsRefuse : public testing::TestWithParam<BadCommandLine> {};

TEST_P(AppFlagsRefuse, WithAMessageNamingTheProblem) {
  const FlagParse parsed = parseAppFlags(GetParam().args);
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.error.find(GetParam().errorPart), std::string::npos) << parsed.error;
}

// The rows mark the edges of what is accepted: -3 must not wrap into a huge unsigned seed, 12abc
// must not be read as 12, and inf is refused although it is positive. A frame time of 0 is an
// error, while --quit-after refuses only from below zero. An empty value after the equals sign
// counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppFlagsRefuse,
    testing::Values(BadCommandLine{{"--speed", "2"}, "unknown flag '--speed'"},
                    BadCommandLine{{"play"}, "unknown flag 'play'"},
                    BadCommandLine{{"--seed"}, "--seed needs a value"},
                    BadCommandLine{{"--seed", "-3"}, "--seed needs a whole number"},
                    BadCommandLine{{"--seed", "12abc"}, "--seed needs a whole number"},
                    BadCommandLine{{"--window", "1280"}, "--window needs WIDTHxHEIGHT"},
                    BadCommandLine{{"--window", "0x720"}, "--window needs WIDTHxHEIGHT"},
                    BadCommandLine{{"--window", "1280x-720"}, "--window needs WIDTHxHEIGHT"},
                    BadCommandLine{{"--frame-dt", "0"}, "--frame-dt needs a positive number"},
                    BadCommandLine{{"--frame-dt", "fast"}, "--frame-dt needs a positive number"},
                    BadCommandLine{{"--frame-dt", "inf"}, "--frame-dt needs a positive number"},
                    BadCommandLine{{"--quit-after", "-1"}, "--quit-after needs a number"},
                    BadCommandLine{{"--fullscreen=yes"}, "--fullscreen takes no value"},
                    BadCommandLine{{"--script="}, "--script needs a file"},
                    BadCommandLine{{"--start-scene", ""}, "--start-scene needs a scene name"}));

TEST(AppFlags, UsageListsEveryFlag) {
  const std::string usage = usageText("duckisle");
  // Kept by hand: a new flag is checked in the usage text only after it is added here.
  for (const char* flag : {"--data-dir", "--seed", "--window", "--fullscreen", "--frame-dt", "--script",
                           "--screenshot", "--quit-after", "--start-scene"}) {
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
  }
}

}  // namespace
}  // namespace app

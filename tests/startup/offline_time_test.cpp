// The time away: written at every save, read back at the next farm start, measured in whole
// seconds and handed on unclamped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

using game::SaveTime;

class OfflineTime : public StartupFixture {
 protected:
  // Saves a farm at `saved`, restarts the app and starts the farm again at `loaded`.
  std::int32_t measure(const SaveTime& saved, const SaveTime& loaded) {
    game::FarmScene& first = buildFarm();
    // Set before the first frame, since starting the new farm already saves once and would
    // otherwise use the default clock.
    first.saveKeeper->utcNow = [saved] { return saved; };
    frame();  // the new farm starts
    // Pausing the app runs the save pass, which writes `saved` as the save moment.
    first.saveKeeper->onApplicationPause(true);
    restartGame();
    // The settings outlive the restart, and the first run has set "firstStart" to 1. This farm is
    // therefore loaded and measures the time away, with no setting needed here.
    game::FarmScene& second = buildFarm();
    second.saveKeeper->utcNow = [loaded] { return loaded; };
    frame();
    return second.saveKeeper->Totalsecond;
  }
};

// `expected` is negative when the clock was set back. The value is passed on as measured, and it
// is for the users of Totalsecond to deal with it.
struct AwayCase {
  const char* what;
  const char* saved;
  const char* loaded;
  std::int32_t expected;
};

class OfflineTimeCases : public OfflineTime, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineTimeCases, TotalsecondIsTheWholeSecondsBetweenSaveAndLoad) {
  const AwayCase& c = GetParam();
  EXPECT_EQ(measure(momentOf(c.saved), momentOf(c.loaded)), c.expected) << c.what;
}

// Totalsecond has 32 bits. The century from 1990 to 2090 is 3155760000 s, more than the 2147483647
// that fit, so the result has to stop at the limit instead of wrapping to the other sign.
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();

// Dropping the saved fraction matters: 10:01:30.3 less 10:00:00.6 would be 89.7 and give 89, not
// 90. The cut goes toward zero on both sides, so half a second back gives 0 and not -1.
INSTANTIATE_TEST_SUITE_P(
    Moments, OfflineTimeCases,
    ::testing::Values(
        // The save moment comes back as 10:00:00; 90.3 s are cut to 90.
        AwayCase{"fraction dropped, then cut", "2024-05-01T10:00:00.6Z", "2024-05-01T10:01:30.3Z", 90},
        AwayCase{"clock set back an hour", "2024-05-01T11:00:00Z", "2024-05-01T10:00:00Z", -3600},
        AwayCase{"set back by a fraction is cut toward zero", "2024-05-01T11:00:00Z",
                 "2024-05-01T10:59:59.5Z", 0},
        AwayCase{"over midnight and a month end", "2024-04-30T23:59:50Z", "2024-05-01T00:00:10Z", 20},
        AwayCase{"no time at all", "2024-05-01T10:00:00Z", "2024-05-01T10:00:00Z", 0},
        AwayCase{"a century away saturates", "1990-01-01T00:00:00Z", "2090-01-01T00:00:00Z", kMost},
        AwayCase{"a century back saturates", "2090-01-01T00:00:00Z", "1990-01-01T00:00:00Z", kLeast}),
    ByWhat());

// The file and `savetime` keep the fraction of the save moment. It is dropped when the file is
// read back, not when it is written.
TEST_F(OfflineTime, TheTimeFileHoldsTheSaveMomentInUtc) {
  game::FarmScene& farm = buildFarm();
  const SaveTime saved = momentOf("2024-05-01T10:00:00.6Z");
  farm.saveKeeper->utcNow = [saved] { return saved; };
  frame();
  farm.saveKeeper->onApplicationPause(true);

  const auto text = store().readJsonText(game::savefile::J_savetime);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, R"({"J_savetime":"2024-05-01T10:00:00.6Z"})");
  EXPECT_EQ(farm.saveKeeper->savetime, saved);
}

struct DamagedTimeFile {
  const char* what;
  const char* stored;  // written as is, without the envelope
};

class DamagedTimeFiles : public OfflineTime,
                         public ::testing::WithParamInterface<DamagedTimeFile> {};

// 77 is set after the farm is built and before the load frame. A load pass that reset the value to
// 0 on a file it cannot read would be noticed, which a start from 0 could not show.
TEST_P(DamagedTimeFiles, KeepTotalsecondAsItWas) {
  const DamagedTimeFile& c = GetParam();
  settings().setInt(game::setting::firstStart, 1);
  // Goes to the data folder directly, because the store would wrap the text in its envelope and
  // make it readable.
  ASSERT_TRUE(game().dataFolder().write(game::savefile::J_savetime.name, c.stored));
  game::FarmScene& farm = buildFarm();
  farm.saveKeeper->Totalsecond = 77;  // what an earlier measure left
  frame();
  EXPECT_EQ(farm.saveKeeper->Totalsecond, 77) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedTimeFiles,
    ::testing::Values(DamagedTimeFile{"not Base64", "%%% not an envelope %%%"},
                      DamagedTimeFile{"plain JSON instead of the envelope",
                                      R"({"J_savetime":"2024-05-01T10:00:00Z"})"},
                      DamagedTimeFile{"empty", ""}),
    ByWhat());

TEST_F(OfflineTime, ATimeFileOfAnotherShapeOrKeyIsIgnored) {
  settings().setInt(game::setting::firstStart, 1);
  struct Case {
    const char* what;
    std::string stored;
  };
  // Makes a well-formed envelope that the store's own key does not open, so the failure lies in
  // the key and not in the text.
  game::JsonAES otherKey;
  otherKey.key = "someOtherKey0000";
  // Unlike the damaged files above, the first three open properly and fail only on what is inside:
  // a text that is no moment, a number, and a missing name.
  const Case cases[] = {
      {"no moment under the key", *store().storedForm(R"({"J_savetime":"yesterday"})",
                                                      game::SaveForm::envelope)},
      {"a number, not a moment", *store().storedForm(R"({"J_savetime":12})", game::SaveForm::envelope)},
      {"another key", *store().storedForm(R"({"savetime":"2024-05-01T10:00:00Z"})",
                                          game::SaveForm::envelope)},
      {"written under another key", *otherKey.JsonEncrypt(R"({"J_savetime":"2024-05-01T10:00:00Z"})")},
  };
  // Each round replaces the file and builds a new farm, whose Totalsecond begins at 0. Had the
  // moment in one of the last two cases been accepted, the two hours up to 12:00 would show as
  // 7200.
  for (const Case& c : cases) {
    ASSERT_TRUE(game().dataFolder().write(game::savefile::J_savetime.name, c.stored));
    game::FarmScene& farm = buildFarm();
    farm.saveKeeper->utcNow = [] { return momentOf("2024-05-01T12:00:00Z"); };
    frame();
    EXPECT_EQ(farm.saveKeeper->Totalsecond, 0) << c.what;
  }
}

// `loadtime` does not depend on the file. With nothing to measure from, Totalsecond stays 0 and
// `savetime` stays at the minimum, rather than giving a huge time away.
TEST_F(OfflineTime, TheMomentOfTheLoadIsTakenEvenWhenTheFileIsMissing) {
  settings().setInt(game::setting::firstStart, 1);
  game::FarmScene& farm = buildFarm();
  const SaveTime now = momentOf("2024-05-01T12:34:56Z");
  farm.saveKeeper->utcNow = [now] { return now; };
  frame();
  EXPECT_EQ(farm.saveKeeper->loadtime, now);
  EXPECT_EQ(farm.saveKeeper->Totalsecond, 0);
  EXPECT_EQ(farm.saveKeeper->savetime, SaveTime::minimum());
}

}  // namespace
}  // namespace startuptest

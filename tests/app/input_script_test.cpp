/*
 * Checks the parser that turns the text of an input script into a list of commands or a single
 * error message. Accepted scripts are compared field by field, while refused ones run through a
 * table that fixes the whole message. A refused script must leave no commands, even when its
 * earlier lines were good.
 */
#include "app/input_script.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

TEST(InputScript, ReadsEveryCommandWithItsLine) {
  // The text mixes in a blank line, whole-line and trailing comments, a CRLF ending, leading
  // spaces and a last line without a newline; none of them may disturb the commands around them.
  const ScriptParse parsed = parseInputScript(
      "# a walk round the farm\n"
      "wait 1.5\n"
      "\n"
      "tap 640 360   # the middle\n"
      "drag 100 200 300 400 0.5\r\n"
      "  tapworld -2.5 3\n"
      "pinch 1.5 0.25\n"
      "screenshot shots/farm.png\n"
      "pause\n"
      "resume\n"
      "quit");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  // Of the eleven lines, the comment and the blank one give no command, which leaves nine.
  ASSERT_EQ(parsed.commands.size(), 9u);
  const auto& c = parsed.commands;
  EXPECT_EQ(c[0].kind, Kind::Wait);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_FLOAT_EQ(c[0].seconds, 1.5f);
  EXPECT_EQ(c[1].kind, Kind::Tap);
  EXPECT_EQ(c[1].line, 4);
  EXPECT_FLOAT_EQ(c[1].x1, 640);
  EXPECT_FLOAT_EQ(c[1].y1, 360);
  EXPECT_EQ(c[2].kind, Kind::Drag);
  EXPECT_EQ(c[2].line, 5);
  EXPECT_FLOAT_EQ(c[2].x1, 100);
  EXPECT_FLOAT_EQ(c[2].y1, 200);
  EXPECT_FLOAT_EQ(c[2].x2, 300);
  EXPECT_FLOAT_EQ(c[2].y2, 400);
  EXPECT_FLOAT_EQ(c[2].seconds, 0.5f);
  EXPECT_EQ(c[3].kind, Kind::TapWorld);
  EXPECT_FLOAT_EQ(c[3].x1, -2.5f);
  EXPECT_FLOAT_EQ(c[3].y1, 3);
  EXPECT_EQ(c[4].kind, Kind::Pinch);
  EXPECT_FLOAT_EQ(c[4].factor, 1.5f);
  EXPECT_FLOAT_EQ(c[4].seconds, 0.25f);
  EXPECT_EQ(c[5].kind, Kind::Screenshot);
  EXPECT_EQ(c[5].file, "shots/farm.png");
  EXPECT_EQ(c[6].kind, Kind::Pause);
  EXPECT_EQ(c[7].kind, Kind::Resume);
  EXPECT_EQ(c[8].kind, Kind::Quit);
  EXPECT_EQ(c[8].line, 11);
}

TEST(InputScript, NamesRunToTheEndOfTheLineOrToTheNumbers) {
  // The last three words of a dragname are its numbers and what stands before them is the name, so
  // names may hold spaces. A tapname has no numbers and takes the rest of the line.
  const ScriptParse parsed = parseInputScript(
      "tapname startButton\n"
      "tapname   Main Camera   # the comment is no part of it\n"
      "tapname 오리 1\n"
      "dragname duck01 640 360 0.5\n"
      "dragname big   old duck -10 20 0\n"
      "dragname 7 1 2 3\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  ASSERT_EQ(parsed.commands.size(), 6u);
  const auto& c = parsed.commands;
  EXPECT_EQ(c[0].kind, Kind::TapName);
  EXPECT_EQ(c[0].name, "startButton");
  // The spaces after the keyword and before the comment are trimmed, the one inside the name
  // stays.
  EXPECT_EQ(c[1].name, "Main Camera");
  EXPECT_EQ(c[1].line, 2);
  EXPECT_EQ(c[2].name, "오리 1");  // a number at the end of a tapname is part of the name
  EXPECT_EQ(c[3].kind, Kind::DragName);
  EXPECT_EQ(c[3].name, "duck01");
  // The point after the name lands in x2 and y2, the same fields that hold the second point of a
  // plain drag.
  EXPECT_FLOAT_EQ(c[3].x2, 640);
  EXPECT_FLOAT_EQ(c[3].y2, 360);
  EXPECT_FLOAT_EQ(c[3].seconds, 0.5f);
  EXPECT_EQ(c[4].name, "big   old duck");  // inner spaces kept as written
  EXPECT_FLOAT_EQ(c[4].x2, -10);
  EXPECT_FLOAT_EQ(c[4].y2, 20);
  EXPECT_FLOAT_EQ(c[4].seconds, 0);
  // Four words follow the keyword, so 1, 2 and 3 are the numbers and the 7 is left as the name,
  // although it looks like a number too.
  EXPECT_EQ(c[5].name, "7");
  EXPECT_FLOAT_EQ(c[5].seconds, 3);
}

TEST(InputScript, EmptyAndCommentOnlyScriptsHaveNoCommands) {
  for (const char* text : {"", "\n\n", "# nothing here\n   # nor here"}) {
    const ScriptParse parsed = parseInputScript(text);
    EXPECT_TRUE(parsed.ok()) << text;
    EXPECT_TRUE(parsed.commands.empty()) << text;
  }
}

struct BadScript {
  const char* text;
  const char* error;  // the whole message
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Printing through std::string shows the script quoted with its newlines escaped,
// instead of the raw bytes of the struct.
void PrintTo(const BadScript& c, std::ostream* out) { *out << testing::PrintToString(std::string(c.text)); }

class InputScriptRefuses : public testing::TestWithParam<BadScript> {};

TEST_P(InputScriptRefuses, NamingTheLine) {
  const ScriptParse parsed = parseInputScript(GetParam().text);
  EXPECT_FALSE(parsed.ok());
  EXPECT_EQ(parsed.error, GetParam().error);
  EXPECT_TRUE(parsed.commands.empty());
}

// The word count is judged before the numbers: "dragname 10 20 0.5" has three words after the
// keyword, leaving none for a name, so the usage is reported. "dragname a b 10 20" has four, so a
// is the name and b fails as X. Keywords are case-sensitive, and 1e999, which overflows a float,
// is refused like nan. Durations may be 0 but a pinch factor may not.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptRefuses,
    testing::Values(
        BadScript{"wait 1\njump 3 4\n", "line 2: unknown command 'jump'"},
        BadScript{"Tap 1 2", "line 1: unknown command 'Tap'"},
        BadScript{"# one\n\ntap 10\n", "line 3: expected 'tap X Y'"},
        BadScript{"tap 10 20 30", "line 1: expected 'tap X Y'"},
        BadScript{"wait\n", "line 1: expected 'wait S'"},
        BadScript{"wait soon", "line 1: 'soon' is not a number"},
        BadScript{"wait -1", "line 1: wait needs a duration from 0"},
        BadScript{"drag 1 2 3 4", "line 1: expected 'drag X1 Y1 X2 Y2 S'"},
        BadScript{"drag 1 2 3 4 -0.5", "line 1: drag needs a duration from 0"},
        BadScript{"tapworld 1 y", "line 1: 'y' is not a number"},
        BadScript{"pinch 0 1", "line 1: pinch needs a factor above 0"},
        BadScript{"pinch 2 -1", "line 1: pinch needs a duration from 0"},
        BadScript{"pinch 2", "line 1: expected 'pinch FACTOR S'"},
        BadScript{"screenshot", "line 1: expected 'screenshot FILE'"},
        BadScript{"screenshot a.png b.png", "line 1: expected 'screenshot FILE'"},
        BadScript{"wait 1\nwait 2\npause now", "line 3: expected 'pause'"},
        BadScript{"quit 1", "line 1: expected 'quit'"},
        BadScript{"tap 1e999 2", "line 1: '1e999' is not a number"},
        BadScript{"wait nan", "line 1: 'nan' is not a number"},
        BadScript{"tapname", "line 1: expected 'tapname NAME'"},
        BadScript{"wait 1\ntapname   # nobody", "line 2: expected 'tapname NAME'"},
        BadScript{"dragname", "line 1: expected 'dragname NAME X Y S'"},
        BadScript{"dragname 10 20 0.5", "line 1: expected 'dragname NAME X Y S'"},
        BadScript{"dragname duck 10 20", "line 1: expected 'dragname NAME X Y S'"},
        BadScript{"dragname a b 10 20", "line 1: 'b' is not a number"},
        BadScript{"dragname duck 10 y 0.5", "line 1: 'y' is not a number"},
        BadScript{"dragname duck 10 20 -1", "line 1: dragname needs a duration from 0"},
        BadScript{"TapName ok", "line 1: unknown command 'TapName'"}));

}  // namespace
}  // namespace app

/*
 * Checks how JSON text from a save becomes records, single values and list elements, and which
 * texts and values are refused. Most cases parse a literal first and hand the resulting tree to
 * one reader call, so a refusal can come from either step; tryLoad turns it into an outcome that
 * the tests inspect. The later cases feed the writer's own output back in, which ties the two
 * classes together: a change to the written form has to keep these round trips equal. The tests
 * share no state and touch no files.
 */
#include "save/save_json_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/save_json_writer.hpp"
#include "save/test_records.hpp"
#include "save/without_derived_keys.hpp"

namespace game {
namespace {

using savetest::Duck;
using savetest::Everything;
using savetest::House;
using savetest::Wallet;
using savetest::withoutDerivedKeys;

// A refusal by parse passes straight through this helper, so calls that are expected to fail have
// to sit inside tryLoad.
nlohmann::json parsed(std::string_view text) { return SaveJsonReader::parse(text); }

TEST(SaveJsonReader, ReadsByKeyIgnoringUnknownAndOrder) {
  // "Money" differs from "money" only in case and comes last, so a reader that ignored case would
  // end with 5 instead of 1200. "extra" holds an array, which shows that an unknown key is skipped
  // whatever its value is.
  auto wallet = SaveJsonReader::read<Wallet>(
      parsed(R"({"feed":30,"extra":[1,2],"money":1200,"gem":15,"Money":5})"));
  EXPECT_EQ(wallet, (Wallet{1200, 15, 30}));
}

TEST(SaveJsonReader, MissingKeysLeaveFieldsAsTheyWere) {
  auto wallet = SaveJsonReader::read<Wallet>(parsed(R"({"gem":15})"));
  EXPECT_EQ(wallet, (Wallet{0, 15, 0}));

  // No field starts at zero, so a reader that reset absent fields would be caught: only feed
  // changes, from 9 to 1.
  Wallet scene{7, 8, 9};
  SaveJsonReader::readInto(parsed(R"({"feed":1})"), scene);
  EXPECT_EQ(scene, (Wallet{7, 8, 1}));

  // The same rule holds inside a vector: with only y given, x and z keep their zeros.
  auto duck = SaveJsonReader::read<Duck>(parsed(R"({"duckcode":3,"chickpos":{"y":2.5}})"));
  EXPECT_EQ(duck, (Duck{3, 0, 0, {0, 2.5f, 0}, 0, false}));
}

TEST(SaveJsonReader, VectorReadsItsComponentsOnly) {
  // A normal that disagrees with x, y, z is ignored, as are length keys.
  auto house = SaveJsonReader::read<House>(parsed(
      R"({"housepos":{"x":2.0,"y":0.0,"z":0.0,"normalized":{"x":9.0,"y":9.0,"z":9.0},)"
      R"("magnitude":99.0,"sqrMagnitude":-1.0}})"));
  EXPECT_EQ(house.housepos, (engine::Vec3{2, 0, 0}));
}

TEST(SaveJsonReader, ZeroVectorWithoutNormalReadsBack) {
  Duck duck{4, 1, 0, {0, 0, 0}, 0, false};
  auto text = SaveJsonWriter::toText(duck);
  // The zero vector is its own normal, so the writer leaves the key out and the reader must not
  // insist on it.
  EXPECT_EQ(text.find("normalized"), std::string::npos);
  auto back = SaveJsonReader::read<Duck>(parsed(text));
  EXPECT_EQ(back, duck);
}

TEST(SaveJsonReader, WrongKindsAndRangesFail) {
  // 2147483648 and -2147483649 lie one step outside a signed 32-bit integer. 1e39 still fits a
  // double, so it gets through parsing and has to be refused when the float field is filled.
  const std::string_view damaged[] = {
      R"({"money":"1200"})",          // text where a number belongs
      R"({"money":12.5})",            // fraction in a whole number
      R"({"money":2147483648})",      // beyond 32 bits
      R"({"money":-2147483649})",
      R"({"money":true})",
      R"({"money":null})",
      R"({"chickOX":1})",              // number where a boolean belongs
      R"({"fullfeed":"1800"})",
      R"({"fullfeed":1e39})",          // beyond a 32-bit float
      R"({"chickpos":[1,2,3]})",       // array where a vector belongs
      R"({"chickpos":{"x":"1"}})",
  };
  for (auto text : damaged) {
    SCOPED_TRACE(std::string(text));
    // Each text goes to both records. A record skips keys it does not know, so the money texts are
    // left for Wallet to refuse and the chick and feed texts for Duck.
    auto outcome = tryLoad([&] {
      Duck duck;
      Wallet wallet;
      auto object = parsed(text);
      SaveJsonReader::readInto(object, wallet);
      SaveJsonReader::readInto(object, duck);
    });
    EXPECT_FALSE(outcome.ok());
  }
}

// Null is accepted for a float, also inside a vector, while the whole number money refuses it in
// the cases above.
TEST(SaveJsonReader, NullFloatReadsAsDefault) {
  auto duck = SaveJsonReader::read<Duck>(parsed(R"({"fullfeed":null,"chickpos":{"x":null}})"));
  EXPECT_EQ(duck.fullfeed, 0.0f);
  EXPECT_EQ(duck.chickpos.x, 0.0f);
}

TEST(SaveJsonReader, SingleValuesAreReadAsText) {
  struct IntCase {
    std::string_view text;
    std::int32_t value;
  };
  // A number and a quoted number give the same result, unlike in record fields, where "1200" is
  // refused for money. The last case finds its key behind another one.
  const IntCase ints[] = {{R"({"animal":7})", 7},
                          {R"({"animal":"7"})", 7},
                          {R"({"animal":-3})", -3},
                          {R"({"animal":2147483647})", 2147483647},
                          {R"({"other":1,"animal":0})", 0}};
  for (const auto& c : ints) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(SaveJsonReader::singleInt(parsed(c.text), "animal"), c.value);
  }

  struct BoolCase {
    std::string_view text;
    bool value;
  };
  const BoolCase bools[] = {{R"({"flag":true})", true},     {R"({"flag":false})", false},
                            {R"({"flag":"True"})", true},   {R"({"flag":"FALSE"})", false},
                            {R"({"flag":"tRuE"})", true}};
  // Letter case is ignored in the value only; the key still has to match exactly.
  for (const auto& c : bools) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(SaveJsonReader::singleBool(parsed(c.text), "flag"), c.value);
  }

  // The fraction is cut off, not rounded: 15.6 seconds gives the moment of second 15, where
  // rounding would end in 816.
  EXPECT_EQ(SaveJsonReader::singleTimestampSeconds(
                parsed(R"({"J_savetime":"2024-05-01T09:30:15.6Z"})"), "J_savetime"),
            1714555815);
}

TEST(SaveJsonReader, BadSingleValuesFail) {
  struct Case {
    std::string_view text;
    char kind;  // i: whole number, b: boolean, t: date and time
  };
  // A whole number must be written as one: 7.0, a leading space, trailing letters and empty text
  // are all refused. A missing key and a root that is not an object fail as well, the number 1 is
  // no boolean, and a date needs its time of day.
  const Case cases[] = {
      {R"({"animal":7.0})", 'i'},       {R"({"animal":"7x"})", 'i'},
      {R"({"animal":" 7"})", 'i'},      {R"({"animal":""})", 'i'},
      {R"({"animal":2147483648})", 'i'}, {R"({"animal":null})", 'i'},
      {R"({"animal":[7]})", 'i'},       {R"({"Animal":7})", 'i'},  // keys are case-sensitive
      {R"({})", 'i'},                   {R"([7])", 'i'},
      {R"({"animal":1})", 'b'},         {R"({"animal":"yes"})", 'b'},
      {R"({"animal":"2024-05-01"})", 't'}, {R"({"animal":17145558})", 't'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    auto outcome = tryLoad([&] {
      auto object = parsed(c.text);
      // These texts are all valid JSON, so the failure expected here comes from the single-value
      // reader and not from parsing.
      if (c.kind == 'i') SaveJsonReader::singleInt(object, "animal");
      if (c.kind == 'b') SaveJsonReader::singleBool(object, "animal");
      if (c.kind == 't') SaveJsonReader::singleTimestampSeconds(object, "animal");
    });
    EXPECT_FALSE(outcome.ok());
  }
}

TEST(SaveJsonReader, ArrayElementsByPositionAndPastTheEnd) {
  auto list = parsed("[360.0,0.0,125.5,7]");
  EXPECT_EQ(SaveJsonReader::numberAt(list, 0), 360.0);
  EXPECT_EQ(SaveJsonReader::numberAt(list, 2), 125.5);
  EXPECT_EQ(SaveJsonReader::numberAt(list, 3), 7.0);
  // The list has four elements, so index 4 is the first one past the end.
  auto past = tryLoad([&] { SaveJsonReader::numberAt(list, 4); });
  EXPECT_FALSE(past.ok());
  // The reason has to carry the index that was asked for.
  EXPECT_NE(past.reason().find("4"), std::string::npos);

  auto records = parsed(R"([{"money":1},{"gem":2}])");
  Wallet second;
  // Element 1 holds only gem, so money and feed stay at the zeros of the fresh record.
  SaveJsonReader::readElementInto(records, 1, second);
  EXPECT_EQ(second, (Wallet{0, 2, 0}));
  EXPECT_FALSE(tryLoad([&] { SaveJsonReader::readElementInto(records, 2, second); }).ok());
  // List elements are stricter than single values: the quoted "5" is refused here, although
  // singleInt accepts "7".
  EXPECT_FALSE(tryLoad([&] { SaveJsonReader::numberAt(parsed(R"(["5"])"), 0); }).ok());
}

TEST(SaveJsonReader, StopsAtTheFirstFailureKeepingWhatCameBefore) {
  // A count of 3 over a list of 2: the first two are applied, then the routine stops.
  auto list = parsed(R"([{"money":1},{"money":2}])");
  // Declared outside the lambda so that the records added before the failure at i = 2 can still be
  // examined afterwards.
  std::vector<Wallet> applied;
  auto outcome = tryLoad([&] {
    for (std::size_t i = 0; i < 3; ++i) {
      Wallet wallet;
      SaveJsonReader::readElementInto(list, i, wallet);
      // Reached only when the read succeeded, so a failed element never adds a half-filled record.
      applied.push_back(wallet);
    }
  });
  EXPECT_FALSE(outcome.ok());
  ASSERT_EQ(applied.size(), 2u);
  EXPECT_EQ(applied[1].money, 2);
}

TEST(SaveJsonReader, RefusesTextsThatAreNotJson) {
  // In turn: no text, an unclosed object, leftovers after the end, a comma after the end, bytes
  // that are not UTF-8, and a two-byte character cut off after its first byte.
  const std::string_view damaged[] = {"", "{", R"({"a":1}x)", R"({"a":1},)", "\xff\xfe",
                                      R"({"a":"\xc3"})"};
  for (auto text : damaged) {
    SCOPED_TRACE(std::string(text));
    EXPECT_FALSE(tryLoad([&] { parsed(text); }).ok());
  }
  // Nesting is limited: 100 levels are refused although the brackets match, while the 20 below are
  // accepted.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  EXPECT_FALSE(tryLoad([&] { parsed(deep); }).ok());
  const std::string fine = std::string(20, '[') + std::string(20, ']');
  EXPECT_TRUE(tryLoad([&] { parsed(fine); }).ok());
}

TEST(SaveJsonReader, StoreReadsLeaveOutDerivedVectorKeysAndRefuseTheSameTexts) {
  Duck turned;
  turned.chickpos = {1.5f, -2.25f, -5.0f};
  // The normals of both vectors have normals of their own, so the written text holds derived
  // objects nested inside derived objects, and the first and third duck repeat one vector.
  std::vector<Duck> herd(3, turned);
  herd[1].chickpos = {0.1f, 0.2f, 0.3f};
  const std::string records = SaveJsonWriter::toText(herd);
  // The number list crosses the limits of 64-bit integers by one in each direction and adds
  // 1e-400, too small for a double, so both parsers must switch number type at the same place.
  // Other cases use "normalized" as a value as well as a key, repeat a key, or start with a byte
  // order mark.
  const std::string accepted[] = {
      records,
      SaveJsonWriter::toText(Everything{}),
      R"({"animal":7})",
      R"([1,-2,3.5e2,18446744073709551615,-9223372036854775808,18446744073709551616,-9223372036854775809,1e-400,"x\u00e9\ud83d\ude00",true,false,null])",
      R"( {"a" : [ {"magnitude":{"deep":[1,2]}, "b":{"normalized":null,"c":"normalized"}} ] } )",
      R"({"a":1,"a":2})",
      "\xEF\xBB\xBF[1]",
      std::string("559\0\0Q**\\", 9),
  };
  for (const std::string& text : accepted) {
    SCOPED_TRACE(text);
    // The expected tree comes from the full parser with the derived keys taken out afterwards, so
    // the two routes have to agree on everything else.
    EXPECT_EQ(SaveJsonReader::parseRecords(text), withoutDerivedKeys(parsed(text)));
  }
  // Damage inside a left-out value is damage all the same.
  const std::string_view damaged[] = {"", "{", R"({"a":1}x)", R"({"a":1},)", "\xff\xfe", R"({"a":"\xc3"})",
                                      R"({"x":1,"normalized":{"x":}})", R"({"magnitude":01})",
                                      R"({"sqrMagnitude":"\q"})", R"({"normalized":[1,]})", R"([1.])", R"([-])",
                                      R"([1e])", R"([1e400])", "[\"a\tb\"]", R"([tru])", R"({"a" 1})", R"({1:2})", "\xEF\xBB[1]",
                                      std::string_view("[1\0]", 4), std::string_view("[\"a\0\"]", 6)};
  // Both parsers must give the same verdict, so that leaving a value out never means leaving it
  // unchecked: {"magnitude":01} fails for its leading zero. 1e400 is beyond a double and refused,
  // although the tiny 1e-400 above is accepted.
  for (auto text : damaged) {
    SCOPED_TRACE(std::string(text));
    EXPECT_FALSE(tryLoad([&] { parsed(text); }).ok());
    EXPECT_FALSE(tryLoad([&] { (void)SaveJsonReader::parseRecords(text); }).ok());
  }
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  EXPECT_FALSE(tryLoad([&] { (void)SaveJsonReader::parseRecords(deep); }).ok());
}

TEST(SaveJsonReader, EveryFieldKindSurvivesARoundTrip) {
  Everything original;
  original.small = -123;
  // This is 2 to the 53rd plus 1, the first whole number a double cannot hold, so a detour through
  // double would change it.
  original.large = 9007199254740993LL;
  // Above the signed 32-bit maximum of 2147483647, so the field has to be handled as unsigned.
  original.count = 4000000000u;
  original.single = 1.0f / 3.0f;
  original.wide = 0.1 + 0.2;
  original.flag = true;
  original.where = {1.5f, -2.25f, -5};
  // Whole seconds only, because reading drops the fraction and the comparison below would
  // otherwise fail.
  original.when = SaveTime::fromSeconds(1714555815);
  original.label = "오리 \"섬\"\n";
  original.wallet = {1200, 15, 30};
  original.ducks = {{3, 5, 12, {0.1f, 0.2f, 0}, 1800.5f, false}, {20, 1, 0, {}, 0, true}};
  // The last feed is 0.1f widened to a double, which differs from the double 0.1, so it needs more
  // digits than a float would.
  original.feeds = {360.0, 0.0, 125.5, static_cast<double>(0.1f)};
  original.codes = {1, -2, 3};

  const std::string text = SaveJsonWriter::toText(original);
  Everything back = SaveJsonReader::read<Everything>(parsed(text));
  EXPECT_EQ(back, original);
  // Stricter than comparing values: zero and minus zero are equal as floats but are written
  // differently.
  EXPECT_EQ(SaveJsonWriter::toText(back), text);
}

TEST(SaveJsonReader, MomentsComeBackAsWholeSeconds) {
  Everything original;
  original.when = SaveTime::fromTicks(17145558159999999LL);  // 09:30:15.9999999
  auto back = SaveJsonReader::read<Everything>(parsed(SaveJsonWriter::toText(original)));
  // Even 0.9999999 of a second is dropped rather than carried into the next one.
  EXPECT_EQ(back.when, SaveTime::fromSeconds(1714555815));
}

}  // namespace
}  // namespace game

/*
 * Pins the exact characters the writer produces for records, vectors, lists and single values.
 * Vectors get the most attention, because a written vector nests its normal, that normal may nest
 * another, and the chain has to stop. Fixed cases compare whole strings, so a change in key order,
 * digits or spacing fails here even where a reader would accept it. The depth and random cases
 * parse the text back with nlohmann and check the chain level by level.
 */
#include "save/save_json_writer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include <cmath>
#include <random>

#include "save/test_records.hpp"

namespace game {
namespace {

using savetest::Duck;
using savetest::House;
using savetest::Wallet;

// Whole floats keep their ".0", and there is no "normalized" key because the zero vector is its
// own normal.
constexpr std::string_view kZeroVector =
    R"({"x":0.0,"y":0.0,"z":0.0,"magnitude":0.0,"sqrMagnitude":0.0})";

TEST(SaveJsonWriter, RecordIsCompactInDeclaredOrderWithDefaults) {
  EXPECT_EQ(SaveJsonWriter::toText(Wallet{1200, 15, 30}), R"({"money":1200,"gem":15,"feed":30})");
  EXPECT_EQ(SaveJsonWriter::toText(Wallet{}), R"({"money":0,"gem":0,"feed":0})");
  // The smallest int is written as a subtraction because 2147483648 does not fit an int before the
  // minus sign is applied.
  EXPECT_EQ(SaveJsonWriter::toText(Wallet{-2147483647 - 1, 2147483647, -1}),
            R"({"money":-2147483648,"gem":2147483647,"feed":-1})");
}

TEST(SaveJsonWriter, VectorObjects) {
  struct Case {
    SaveVec3 vector;
    std::string_view text;
  };
  // In the 3, 4, 0 case the squares add up to 25 and the length is 5, so the normal is 0.6, 0.8,
  // 0. Dividing that by its own length of 1 changes nothing, so the inner object has no
  // "normalized" key and the chain ends there.
  const Case cases[] = {
      {{0, 0, 0}, kZeroVector},
      // Shorter than the shortest direction: its normal is the zero vector.
      {{0.000001f, 0, 0},
       R"({"x":1E-06,"y":0.0,"z":0.0,"normalized":{"x":0.0,"y":0.0,"z":0.0,"magnitude":0.0,)"
       R"("sqrMagnitude":0.0},"magnitude":1E-06,"sqrMagnitude":1E-12})"},
      {{2, 0, 0},
       R"({"x":2.0,"y":0.0,"z":0.0,"normalized":{"x":1.0,"y":0.0,"z":0.0,"magnitude":1.0,)"
       R"("sqrMagnitude":1.0},"magnitude":2.0,"sqrMagnitude":4.0})"},
      // A unit vector is its own normal: no "normalized" key.
      {{0, -1, 0}, R"({"x":0.0,"y":-1.0,"z":0.0,"magnitude":1.0,"sqrMagnitude":1.0})"},
      {{3, 4, 0},
       R"({"x":3.0,"y":4.0,"z":0.0,"normalized":{"x":0.6,"y":0.8,"z":0.0,"magnitude":1.0,)"
       R"("sqrMagnitude":1.0},"magnitude":5.0,"sqrMagnitude":25.0})"},
      // The normal of a normal can differ in the last bit; then the chain goes one level
      // deeper, until a normal repeats a vector of the chain. Worked out independently with
      // Python, rounding to 32 bits after every operation.
      {{1.5f, -2.25f, -5},
       R"({"x":1.5,"y":-2.25,"z":-5.0,"normalized":{"x":0.2638797,"y":-0.395819545,)"
       R"("z":-0.879599,"normalized":{"x":0.263879716,"y":-0.395819575,"z":-0.879599035,)"
       R"("magnitude":1.0,"sqrMagnitude":1.00000012},"magnitude":0.99999994,)"
       R"("sqrMagnitude":0.99999994},"magnitude":5.68440866,"sqrMagnitude":32.3125})"},
      {{0.1f, 0.2f, 0.3f},
       R"({"x":0.1,"y":0.2,"z":0.3,"normalized":{"x":0.2672612,"y":0.5345224,"z":0.8017837,)"
       R"("normalized":{"x":0.267261237,"y":0.5345225,"z":0.8017838,"magnitude":1.0,)"
       R"("sqrMagnitude":1.00000012},"magnitude":0.9999999,"sqrMagnitude":0.9999998},)"
       R"("magnitude":0.374165773,"sqrMagnitude":0.140000015})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(SaveJsonWriter::toText(c.vector), c.text);
  }
}

// Counts the normals below a vector, not the vectors: the zero vector gives 0 and 2, 0, 0 gives 1.
int normalDepth(const nlohmann::json& vectorObject) {
  int depth = 0;
  // The contains test has to come before the step down, because operator[] on a const object
  // requires the key to be present.
  for (const nlohmann::json* level = &vectorObject; level->contains("normalized");
       level = &(*level)["normalized"]) {
    ++depth;
  }
  return depth;
}

TEST(SaveJsonWriter, NormalChainEndsAtARepeatOrAfterEightLevels) {
  struct Case {
    SaveVec3 vector;
    int depth;
  };
  // Hexadecimal literals fix every bit of the components. A rounded decimal could name a
  // neighbouring float, whose chain may have another length.
  const Case cases[] = {
      {{0x1.95ca7cp+6f, 0x1.83ec88p+6f, -0x1.08b712p+6f}, 6},  // settles after six normals
      {{0x1.b91edp+1f, 0x1.6b5b34p+1f, 0x1.03a9dcp+1f}, 7},
      // These two never settle within thousands of normals; the chain stops at eight.
      {{-0x1.825616p+15f, 0x1.b38264p+15f, 0x1.0b5d38p+14f}, 8},
      {{-0x1.e11c62p+32f, -0x1.c83672p+32f, -0x1.20ep+22f}, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    EXPECT_EQ(normalDepth(nlohmann::json::parse(SaveJsonWriter::toText(c.vector))), c.depth);
  }
}

TEST(SaveJsonWriter, EachNormalIsTheNormalOfTheLevelAbove) {
  // A fixed seed gives the same engine sequence on each run, so a failure can be met again.
  std::mt19937 random(12345);
  std::uniform_real_distribution<float> component(-1.0f, 1.0f);
  // Factors from 2 to the -30th up to 2 to the 30th reach vectors shorter than the 0.00001 limit
  // as well as very long ones. The largest sum of squares is about 3.5e18, well within a float.
  std::uniform_int_distribution<int> scale(-30, 30);
  for (int i = 0; i < 20000; ++i) {
    const float factor = std::ldexp(1.0f, scale(random));
    SaveVec3 v{component(random) * factor, component(random) * factor, component(random) * factor};
    auto json = nlohmann::json::parse(SaveJsonWriter::toText(v));
    ASSERT_LE(normalDepth(json), 8) << json.dump();
    for (const nlohmann::json* level = &json; level->contains("normalized");
         level = &(*level)["normalized"]) {
      // The level is read back from the text as floats, so the check also relies on the written
      // digits restoring the same 32-bit values.
      const float x = (*level)["x"], y = (*level)["y"], z = (*level)["z"];
      // Calculated in float throughout. Doubles would round differently in the last bit, and the
      // comparisons below are exact.
      const float length = std::sqrt(x * x + y * y + z * z);
      // At or below this length a vector has no direction and its normal is zero, as with the
      // length of 1E-06 in the fixed cases.
      const bool hasDirection = length > 0.00001f;
      const auto& normal = (*level)["normalized"];
      ASSERT_EQ(normal["x"].get<float>(), hasDirection ? x / length : 0.0f) << json.dump();
      ASSERT_EQ(normal["y"].get<float>(), hasDirection ? y / length : 0.0f) << json.dump();
      ASSERT_EQ(normal["z"].get<float>(), hasDirection ? z / length : 0.0f) << json.dump();
    }
  }
}

TEST(SaveJsonWriter, RecordsWithVectorsAndFloats) {
  Duck duck{3, 5, 12, {0, 0, 0}, 1800.0f, false};
  EXPECT_EQ(SaveJsonWriter::toText(duck),
            std::string(R"({"duckcode":3,"ducklevel":5,"nowexp":12,"chickpos":)") +
                std::string(kZeroVector) + R"(,"fullfeed":1800.0,"chickOX":false})");

  // Each of the two vectors expands into its own object with its own normal, and the angle's
  // square is 180 times 180, or 32400.
  House house{2, 153.25, {2, 0, 0}, {0, 180, 0}};
  EXPECT_EQ(SaveJsonWriter::toText(house),
            R"({"houselevel":2,"totalmoney":153.25,"housepos":{"x":2.0,"y":0.0,"z":0.0,)"
            R"("normalized":{"x":1.0,"y":0.0,"z":0.0,"magnitude":1.0,"sqrMagnitude":1.0},)"
            R"("magnitude":2.0,"sqrMagnitude":4.0},"houseangle":{"x":0.0,"y":180.0,"z":0.0,)"
            R"("normalized":{"x":0.0,"y":1.0,"z":0.0,"magnitude":1.0,"sqrMagnitude":1.0},)"
            R"("magnitude":180.0,"sqrMagnitude":32400.0}})");
}

// A list repeating vectors (the same turn, the same lattice point, zero and minus zero) is
// written exactly as its records are one by one.
TEST(SaveJsonWriter, RepeatedVectorsInAListAreWrittenAsEachAlone) {
  // The repeats are mixed with other vectors, so text reused from an earlier record has to be
  // matched to the right vector.
  const SaveVec3 vectors[] = {{0, 180, 0}, {0, 0, 0}, {1.3353f, -0.6676f, -1}, {-0.0f, 0, 0}, {0, 0, 0},
                              {0, 180, 0}, {1.3353f, -0.6676f, -1}, {0.1f, 0.2f, 0.3f}, {-0.0f, 0, 0}};
  std::vector<Duck> herd;
  std::string expected = "[";
  for (const SaveVec3& at : vectors) {
    Duck duck;
    duck.chickpos = {at.x, at.y, at.z};
    // A different code in each record keeps the records distinct even where their vectors repeat.
    duck.duckcode = static_cast<int>(herd.size()) + 1;
    if (!herd.empty()) expected += ',';
    expected += SaveJsonWriter::toText(duck);
    herd.push_back(duck);
  }
  expected += ']';
  EXPECT_EQ(SaveJsonWriter::toText(herd), expected);
  // Zero and minus zero compare equal as floats, so reusing text on the strength of == would write
  // one in place of the other.
  EXPECT_NE(SaveJsonWriter::toText(SaveVec3{-0.0f, 0, 0}), SaveJsonWriter::toText(SaveVec3{0, 0, 0}));
}

TEST(SaveJsonWriter, ListsAndSingleValues) {
  EXPECT_EQ(SaveJsonWriter::toText(std::vector<double>{360.0, 0.0, 125.5}), "[360.0,0.0,125.5]");
  EXPECT_EQ(SaveJsonWriter::toText(std::vector<double>{}), "[]");
  EXPECT_EQ(SaveJsonWriter::toText(std::vector<Wallet>{{1, 2, 3}, {}}),
            R"([{"money":1,"gem":2,"feed":3},{"money":0,"gem":0,"feed":0}])");

  EXPECT_EQ(SaveJsonWriter::singleValue("animal", 7), R"({"animal":7})");
  EXPECT_EQ(SaveJsonWriter::singleValue("has8HouseUpgrade", true), R"({"has8HouseUpgrade":true})");
  // There are ten million ticks in a second, so the last seven digits of the count become the
  // fraction. The writer keeps them, although the reader returns whole seconds.
  EXPECT_EQ(SaveJsonWriter::singleValue(
                "J_savetime", SaveTime::fromTicks(17145558151234567LL)),
            R"({"J_savetime":"2024-05-01T09:30:15.1234567Z"})");
}

TEST(SaveJsonWriter, TextsAreEscaped) {
  EXPECT_EQ(SaveJsonWriter::toText(std::string("오리 \"섬\"\\\n\x01")),
            "\"오리 \\\"섬\\\"\\\\\\n\\u0001\"");
}

}  // namespace
}  // namespace game

#include "save/float_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace game {
namespace {

// Expected texts worked out independently with Python's "%.7G"/"%.9G" ("%.15G"/"%.17G") and a
// struct round trip through 32-bit floats.
TEST(FloatText, SinglePrecisionTable) {
  struct Case {
    float value;
    std::string_view text;
  };
  const Case cases[] = {
      {0.1f, "0.1"},
      {3600.0f, "3600.0"},
      {0.0f, "0.0"},
      {-0.0f, "-0.0"},
      {0.00001f, "1E-05"},           // exponent form from below 1E-04
      {0.0001f, "0.0001"},           // still fixed at exponent -4
      {0.000123f, "0.000123"},
      {1.0f / 3.0f, "0.333333343"},  // seven digits would read back as a neighbour
      {2.0f / 3.0f, "0.6666667"},
      {16777216.0f, "16777216.0"},   // seven digits ("1.677722E+07") miss it; nine are fixed
      {16777217.0f, "16777216.0"},   // rounds to its float first
      {1234567.0f, "1234567.0"},
      {12345678.0f, "12345678.0"},
      {9999999.0f, "9999999.0"},
      {100000000.0f, "1E+08"},       // exponent form at or above the precision
      {1.5e20f, "1.5E+20"},
      {-2.5f, "-2.5"},
      {123456.7f, "123456.7"},
      {1.1f, "1.1"},
      {std::numeric_limits<float>::max(), "3.40282347E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(floatText(c.value), c.text);
  }
}

TEST(FloatText, DoublePrecisionTable) {
  struct Case {
    double value;
    std::string_view text;
  };
  const Case cases[] = {
      {0.1, "0.1"},
      {360.0, "360.0"},
      {153.25, "153.25"},
      {-0.0, "-0.0"},
      {1.0 / 3.0, "0.33333333333333331"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e-5, "1E-05"},
      {1e14, "100000000000000.0"},
      {1e15, "1E+15"},
      {9007199254740992.0, "9007199254740992.0"},
      {123456789012345680.0, "1.2345678901234568E+17"},
      {static_cast<double>(0.1f), "0.10000000149011612"},  // a float food time, widened
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(doubleText(c.value), c.text);
  }
}

TEST(FloatText, ValuesJsonCannotHoldBecomeNull) {
  EXPECT_EQ(floatText(std::numeric_limits<float>::quiet_NaN()), "null");
  EXPECT_EQ(floatText(std::numeric_limits<float>::infinity()), "null");
  EXPECT_EQ(doubleText(-std::numeric_limits<double>::infinity()), "null");
}

TEST(FloatText, EveryTextReadsBackBitForBit) {
  // A spread of bit patterns across every exponent, normal and subnormal, both signs.
  for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 0x00012345u) {
    for (std::uint32_t sign : {0u, 0x80000000u}) {
      const float value = std::bit_cast<float>(bits | sign);
      const std::string text = floatText(value);
      // strtof, not our own reader, so the check does not lean on the code under test.
      const float back = std::strtof(text.c_str(), nullptr);
      ASSERT_EQ(std::bit_cast<std::uint32_t>(back), bits | sign) << text;
    }
  }
}

// The save text of a float as defined: %.7G when it reads back exactly, else %.9G, with ".0"
// added to a text that has neither point nor exponent. The C library's own conversion is the
// yardstick here.
std::string definedText(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
  if (std::bit_cast<std::uint32_t>(std::strtof(text, nullptr)) != std::bit_cast<std::uint32_t>(value))
    std::snprintf(text, sizeof text, "%.9G", static_cast<double>(value));
  std::string out = text;
  if (out.find_first_of(".E") == std::string::npos) out += ".0";
  return out;
}

TEST(FloatText, MatchesTheCLibrarysConversionAcrossTheRange) {
  std::vector<float> values;
  for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 0x3FF1u) values.push_back(std::bit_cast<float>(bits));
  // Next to every power of ten, where the digit count and the exponent form change.
  for (int power = -45; power <= 38; ++power) {
    const float at = std::strtof(("1e" + std::to_string(power)).c_str(), nullptr);
    for (float near = at, step = 0; step < 4; ++step, near = std::nextafter(near, 0.0f)) values.push_back(near);
    for (float near = at, step = 0; step < 4; ++step, near = std::nextafter(near, std::numeric_limits<float>::infinity())) values.push_back(near);
  }
  // Values that sit exactly half-way at 7 digits (whole floats ending in 5 past seven digits,
  // and halves), and the places a field file writes most (lattice steps, turns, food times).
  for (float tie : {12345675.0f, 16777215.0f, 9999999.5f, 1234567.5f, 0.5f, 2.5e-7f, 8388607.5f})
    values.push_back(tie);
  for (int i = -200; i <= 200; ++i) {
    values.push_back(static_cast<float>(i) * 1.3353f);
    values.push_back(static_cast<float>(i) * 0.6676f - 0.25f);
    values.push_back(static_cast<float>(i * 90));
    values.push_back(static_cast<float>(i) * 0.02f);
  }
  values.push_back(std::numeric_limits<float>::max());
  values.push_back(std::numeric_limits<float>::denorm_min());
  for (float value : values) {
    for (float signedValue : {value, -value}) {
      ASSERT_EQ(floatText(signedValue), definedText(signedValue))
          << "bits " << std::bit_cast<std::uint32_t>(signedValue);
    }
  }
}

}  // namespace
}  // namespace game

/*
 * Turns a number into save text in two tries: the short form is written and read back, and the
 * long form replaces it if even one bit differs. Floats and doubles share one template, and the
 * point or exponent is put right last.
 */
#include "save/float_text.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace game {
namespace {

// The longest text, a negative double with 17 digits and an exponent such as e-308, takes 24
// characters, so the conversion does not run out of room.
constexpr std::size_t kTextCapacity = 48;

template <class F>
std::string_view generalText(char (&buffer)[kTextCapacity], F value, int digits) {
  auto result = std::to_chars(buffer, buffer + kTextCapacity, value, std::chars_format::general,
                              digits);
  // The view points into the caller's buffer and lasts only until that buffer is written again.
  return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }
std::uint64_t bitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }

// Compared bit for bit, so that -0 must come back as -0.
template <class F>
bool readsBackExactly(std::string_view text, F value) {
  F back{};
  auto result = std::from_chars(text.data(), text.data() + text.size(), back);
  return result.ec == std::errc{} && bitsOf(back) == bitsOf(value);
}

void appendGeneral(std::string& out, std::string_view text) {
  bool hasPointOrExponent = false;
  for (char c : text) {
    if (c == 'e') {
      out += 'E';
      hasPointOrExponent = true;
    } else {
      if (c == '.') hasPointOrExponent = true;
      out += c;
    }
  }
  if (!hasPointOrExponent) out += ".0";
}

template <class F>
void appendRoundTrip(std::string& out, F value, int shortDigits, int longDigits) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[kTextCapacity];
  std::string_view text = generalText(buffer, value, shortDigits);
  // 0.1f reads back from "0.1". A third does not read back from "0.3333333", so it becomes
  // "0.333333343"; 9 digits (17 for a double) are enough for every finite value.
  if (!readsBackExactly(text, value)) text = generalText(buffer, value, longDigits);
  appendGeneral(out, text);
}

}  // namespace

void appendFloatText(std::string& out, float value) { appendRoundTrip(out, value, 7, 9); }
void appendDoubleText(std::string& out, double value) { appendRoundTrip(out, value, 15, 17); }

std::string floatText(float value) {
  std::string out;
  appendFloatText(out, value);
  return out;
}

std::string doubleText(double value) {
  std::string out;
  appendDoubleText(out, value);
  return out;
}

}  // namespace game

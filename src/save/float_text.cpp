#include "save/float_text.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace game {
namespace {

constexpr std::size_t kTextCapacity = 48;

template <class F>
std::string_view generalText(char (&buffer)[kTextCapacity], F value, int digits) {
  auto result = std::to_chars(buffer, buffer + kTextCapacity, value, std::chars_format::general,
                              digits);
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

// Powers of ten from 10^0 to 10^60 as the nearest doubles (exact up to 10^22).
constexpr double kPowersOfTen[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31,
    1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39, 1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47,
    1e48, 1e49, 1e50, 1e51, 1e52, 1e53, 1e54, 1e55, 1e56, 1e57, 1e58, 1e59, 1e60};
constexpr int kLargestPower = 60;

// |value| × 10^shift in double arithmetic: within a few parts in 10^16 of the exact product.
double scaledBy(double value, int shift) {
  return shift >= 0 ? value * kPowersOfTen[shift] : value / kPowersOfTen[-shift];
}

// The %.{digits}g text of a finite, non-zero float (digits at most 9), worked out in double
// arithmetic, which holds a float and a power of ten to far more places than a float has: the
// float scaled to `digits` whole digits is rounded to the nearest integer, and only when it
// lies too close to a half for the double's own error to be sure of the side is nothing
// given (the exact conversion then decides). The save pass writes several thousand floats, and
// the exact general conversion took most of its time.
std::optional<std::string_view> quickGeneralText(char (&buffer)[kTextCapacity], float value, int digits) {
  const double magnitude = std::fabs(static_cast<double>(value));
  // The decimal exponent from the binary one (off by at most one; the loop below settles it).
  int exponent = static_cast<int>(std::floor(static_cast<double>(std::ilogb(magnitude)) * 0.30102999566398120));
  const double low = kPowersOfTen[digits - 1], high = kPowersOfTen[digits];
  double scaled = 0;
  for (int tries = 0;; ++tries) {
    const int shift = digits - 1 - exponent;
    if (shift > kLargestPower || -shift > kLargestPower || tries > 2) return std::nullopt;
    scaled = scaledBy(magnitude, shift);
    if (scaled >= high) {
      ++exponent;
    } else if (scaled < low) {
      --exponent;
    } else {
      break;
    }
  }
  const double whole = std::floor(scaled);
  const double part = scaled - whole;
  if (std::fabs(part - 0.5) < 1e-5) return std::nullopt;
  auto rounded = static_cast<std::uint64_t>(part > 0.5 ? whole + 1 : whole);
  if (rounded >= static_cast<std::uint64_t>(high)) {
    rounded /= 10;
    ++exponent;
  }
  char number[16];
  const auto written = std::to_chars(number, number + sizeof number, rounded);
  const int count = static_cast<int>(written.ptr - number);
  if (count != digits) return std::nullopt;
  int significant = count;
  while (significant > 1 && number[significant - 1] == '0') --significant;

  char* out = buffer;
  if (std::signbit(value)) *out++ = '-';
  if (exponent >= -4 && exponent < digits) {
    if (exponent >= 0) {
      const int before = exponent + 1;
      for (int i = 0; i < before; ++i) *out++ = number[i];
      if (significant > before) {
        *out++ = '.';
        for (int i = before; i < significant; ++i) *out++ = number[i];
      }
    } else {
      *out++ = '0';
      *out++ = '.';
      for (int i = 0; i < -exponent - 1; ++i) *out++ = '0';
      for (int i = 0; i < significant; ++i) *out++ = number[i];
    }
  } else {
    *out++ = number[0];
    if (significant > 1) {
      *out++ = '.';
      for (int i = 1; i < significant; ++i) *out++ = number[i];
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int size = exponent < 0 ? -exponent : exponent;
    if (size < 10) *out++ = '0';
    out = std::to_chars(out, buffer + kTextCapacity, size).ptr;
  }
  return std::string_view(buffer, static_cast<std::size_t>(out - buffer));
}

template <class F>
std::string_view roundTripText(char (&buffer)[kTextCapacity], F value, int digits) {
  if constexpr (std::same_as<F, float>) {
    if (value != 0.0f) {
      if (auto quick = quickGeneralText(buffer, value, digits)) return *quick;
    }
  }
  return generalText(buffer, value, digits);
}

template <class F>
void appendRoundTrip(std::string& out, F value, int shortDigits, int longDigits) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[kTextCapacity];
  std::string_view text = roundTripText(buffer, value, shortDigits);
  if (!readsBackExactly(text, value)) text = roundTripText(buffer, value, longDigits);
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

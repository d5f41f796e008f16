/*
 * Converts between tick counts, calendar dates and ISO 8601 text without using the system's time
 * zone or calendar functions. Writing splits ticks into seconds, days and a time of day, then
 * turns the day number into a date. Parsing walks one position through the text, each helper
 * moving it past what it accepted, and turns the date back into a day number. Divisions of moments
 * round toward the past, so times before 1970 fall on the right day.
 */
#include "save/save_time.hpp"

#include <algorithm>
#include <chrono>

namespace game {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

struct CivilDate {
  std::int64_t year;
  int month;  // 1 to 12
  int day;    // 1 to 31
};

// Plain division rounds toward zero: second -1 would give day 0 instead of day -1, the last day of
// 1969.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Proleptic Gregorian calendar, days counted from 1970-01-01.
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
  // Years are counted from March, which puts the leap day at the very end; January and February
  // belong to the year before.
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = floorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  // Days before the month, with March as 0: April gives (153 + 2) / 5 = 31, January (1530 + 2) / 5
  // = 306.
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146,097 days. For 1970-01-01 the sum is 4 * 146,097 + 135,080 =
  // 719,468, so the result is 0.
  return era * 146'097 + dayOfEra - 719'468;
}

CivilDate civilFromDays(std::int64_t days) {
  days += 719'468;
  const std::int64_t era = floorDiv(days, 146'097);
  const std::int64_t dayOfEra = days - era * 146'097;
  // Takes the leap days out before dividing by 365. On the era's last day, 146,096 - 100 + 4 - 1 =
  // 145,999 gives year 399; without the last term it would be 400.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverse of the month formula above: day 30 gives 152 / 153 = 0, March, and day 31 gives 157 /
  // 153 = 1, April.
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool isLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(std::int64_t year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be known to be 1 to 12, as it indexes the table.
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Fills from the right, so short values get leading zeros. The value must not be negative, and
// digits beyond `width` are lost.
void appendDigits(std::string& out, std::int64_t value, int width) {
  char digits[20];
  for (int i = width - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(digits, static_cast<std::size_t>(width));
}

// Reads exactly `width` decimal digits at `pos`.
bool readDigits(std::string_view text, std::size_t& pos, int width, int& value) {
  if (text.size() < pos + static_cast<std::size_t>(width)) return false;
  value = 0;
  for (int i = 0; i < width; ++i) {
    char c = text[pos++];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// Up to seven fraction digits: the tick resolution. They are checked, then dropped.
bool skipFraction(std::string_view text, std::size_t& pos) {
  if (pos >= text.size() || text[pos] != '.') return true;
  ++pos;
  std::size_t start = pos;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
  // A point with no digit after it is refused, as are eight digits or more.
  std::size_t count = pos - start;
  return count >= 1 && count <= 7;
}

// "Z", "+hh:mm", "-hh:mm" or nothing; gives the offset east of UTC in seconds.
bool readZone(std::string_view text, std::size_t& pos, std::int64_t& offsetSeconds) {
  offsetSeconds = 0;
  if (pos == text.size()) return true;
  if (text[pos] == 'Z') return ++pos == text.size();
  if (text[pos] != '+' && text[pos] != '-') return false;
  const int sign = text[pos++] == '-' ? -1 : 1;
  int hours = 0, minutes = 0;
  if (!readDigits(text, pos, 2, hours) || !expect(text, pos, ':') ||
      !readDigits(text, pos, 2, minutes) || hours > 14 || minutes > 59) {
    return false;
  }
  offsetSeconds = sign * (hours * 3600 + minutes * 60);
  return pos == text.size();
}

}  // namespace

SaveTime SaveTime::nowUtc() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return fromTicks(std::chrono::floor<Ticks>(sinceEpoch).count());
}

SaveTime SaveTime::fromTicks(std::int64_t ticksSinceEpoch) {
  return SaveTime(std::clamp(ticksSinceEpoch, kMinimumTicks, kMaximumTicks));
}

SaveTime SaveTime::fromSeconds(std::int64_t secondsSinceEpoch) {
  // Clamped before multiplying, since a large count of seconds would overflow in ticks. The lower
  // bound lies before year 1; fromTicks then raises it to the minimum.
  const std::int64_t limit = kMaximumTicks / kTicksPerSecond;
  return fromTicks(std::clamp(secondsSinceEpoch, -limit, limit) * kTicksPerSecond);
}

SaveTime SaveTime::minimum() { return SaveTime(kMinimumTicks); }

std::int64_t SaveTime::wholeSeconds() const { return floorDiv(ticks_, kTicksPerSecond); }

int SaveTime::dayOfMonth() const {
  return civilFromDays(floorDiv(wholeSeconds(), kSecondsPerDay)).day;
}

std::string SaveTime::toText() const {
  const std::int64_t seconds = wholeSeconds();
  // Never negative, because the seconds were rounded down: tick -1 is second -1 plus 9,999,999
  // ticks, written "1969-12-31T23:59:59.9999999Z".
  const std::int64_t fraction = ticks_ - seconds * kTicksPerSecond;
  const std::int64_t days = floorDiv(seconds, kSecondsPerDay);
  const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
  const CivilDate date = civilFromDays(days);

  std::string out;
  out.reserve(28);
  appendDigits(out, date.year, 4);
  out += '-';
  appendDigits(out, date.month, 2);
  out += '-';
  appendDigits(out, date.day, 2);
  out += 'T';
  appendDigits(out, secondOfDay / 3600, 2);
  out += ':';
  appendDigits(out, secondOfDay / 60 % 60, 2);
  out += ':';
  appendDigits(out, secondOfDay % 60, 2);
  // A non-zero fraction guarantees a digit that stops the trimming: 5,000,000 ticks become ".5".
  if (fraction != 0) {
    out += '.';
    appendDigits(out, fraction, 7);
    while (out.back() == '0') out.pop_back();
  }
  out += 'Z';
  return out;
}

std::optional<std::int64_t> SaveTime::parseSeconds(std::string_view text) {
  std::size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!readDigits(text, pos, 4, year) || !expect(text, pos, '-') ||
      !readDigits(text, pos, 2, month) || !expect(text, pos, '-') ||
      !readDigits(text, pos, 2, day) || !expect(text, pos, 'T') ||
      !readDigits(text, pos, 2, hour) || !expect(text, pos, ':') ||
      !readDigits(text, pos, 2, minute) || !expect(text, pos, ':') ||
      !readDigits(text, pos, 2, second)) {
    return std::nullopt;
  }
  // The month is tested before daysInMonth uses it. A leap second, 60, is refused.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  std::int64_t offsetSeconds = 0;
  if (!skipFraction(text, pos) || !readZone(text, pos, offsetSeconds)) return std::nullopt;
  // Local time minus its offset is UTC: 09:00 at "+09:00" on 1970-01-01 gives 32,400 - 32,400 = 0.
  return daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second -
         offsetSeconds;
}

}  // namespace game

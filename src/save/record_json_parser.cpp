/*
 * Reads JSON text in one forward pass by recursive descent, building the object model as it goes.
 * One cursor is shared by all the reading methods: each starts on the first character of its piece
 * and leaves the cursor just past the last. The Build switch makes two versions of the value
 * readers, one that stores and one that only checks, and a derived key moves the reading from the
 * first to the second for its whole value. The first failure ends the parse, since no method goes
 * back to try another reading.
 */
#include "save/record_json_parser.hpp"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace game {
namespace {

using Json = nlohmann::json;

// The match is by name alone, in every object at any depth and whatever the value is. A record
// field given one of these names would therefore never reach the model.
bool isDerivedKey(std::string_view key) {
  return key == "normalized" || key == "magnitude" || key == "sqrMagnitude";
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Lead bits first, then six bits per following byte: U+00E9 becomes C3 A9 and U+D55C becomes ED 95
// 9C. The caller has already ruled out surrogate halves, and a joined pair ends at 0x10FFFF, so
// four bytes are enough.
void appendUtf8(std::string& out, std::uint32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// A number the fast conversion calls out of range (an overflow, or a value below the smallest
// normal double) is converted again the slow way, in the "C" locale whatever the app's is.
double slowDouble(const char* first, const char* last) {
  // Made once and kept for the life of the program. Under a locale with a decimal comma the
  // conversion would stop at the point.
  static const locale_t plain = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  // The copy supplies the closing zero byte that strtod_l needs; the text being parsed is a view
  // and may have none.
  const std::string token(first, last);
  return strtod_l(token.c_str(), nullptr, plain);
}

class Parser {
 public:
  // Only pointers are kept, so the text has to stay alive and unchanged while the parser runs.
  explicit Parser(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool whole(Json& out) {
    // A byte order mark may open the text; a first byte that starts one must finish it.
    if (p_ != end_ && static_cast<unsigned char>(*p_) == 0xEF) {
      if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF)
        return false;
      p_ += 3;
    }
    skipSpace();
    if (!value<true>(&out)) return false;
    skipSpace();
    // The general parser takes a zero byte outside a string for the end of the text, whatever
    // follows it; a file it reads must read here too.
    return p_ == end_ || *p_ == '\0';
  }

 private:
  void skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool take(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }

  bool literal(std::string_view word) {
    // The length is compared first, so that a text cut short, such as "tru", is not read past its
    // end. On a mismatch the cursor stays where it was.
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  // `out` is null while a left-out value is read: it is checked, never built.
  template <bool Build>
  bool value(Json* out) {
    // Objects and arrays come back here for each value inside them, so the call depth follows the
    // nesting of the text.
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return object<Build>(out);
      case '[': return array<Build>(out);
      case '"': {
        if constexpr (Build) {
          std::string text;
          if (!string(&text)) return false;
          *out = std::move(text);
          return true;
        } else {
          return string(nullptr);
        }
      }
      case 't':
        if (!literal("true")) return false;
        if constexpr (Build) *out = true;
        return true;
      case 'f':
        if (!literal("false")) return false;
        if constexpr (Build) *out = false;
        return true;
      case 'n':
        if (!literal("null")) return false;
        if constexpr (Build) *out = nullptr;
        return true;
      default: return number<Build>(out);
    }
  }

  template <bool Build>
  bool object(Json* out) {
    ++p_;
    Json::object_t* fields = nullptr;
    if constexpr (Build) {
      *out = Json::object();
      // Fields go straight into the underlying map, which spares a type check on the model at
      // every key.
      fields = out->get_ptr<Json::object_t*>();
    }
    skipSpace();
    if (take('}')) return true;
    std::string key;
    for (;;) {
      // This also refuses a comma before the closing brace: after the comma in {"a":1,} a quote
      // must follow.
      if (p_ == end_ || *p_ != '"') return false;
      key.clear();
      // The key is compared after its escapes are decoded. Inside a left-out value no key is
      // needed, so it is checked without being stored.
      if (!string(Build ? &key : nullptr)) return false;
      skipSpace();
      if (!take(':')) return false;
      skipSpace();
      bool kept = false;
      if constexpr (Build) {
        kept = !isDerivedKey(key);
        if (kept) {
          // A repeated key keeps its last value, as the general parser does.
          Json& field = (*fields)[key];
          if (!value<true>(&field)) return false;
        }
      }
      // Reached with kept still false for a derived key, and for every key when nothing is being
      // built. The value must be read either way, or the cursor would stop in front of it.
      if (!kept && !value<false>(nullptr)) return false;
      skipSpace();
      if (take('}')) return true;
      if (!take(',')) return false;
      skipSpace();
    }
  }

  template <bool Build>
  bool array(Json* out) {
    ++p_;
    Json::array_t* elements = nullptr;
    if constexpr (Build) {
      *out = Json::array();
      elements = out->get_ptr<Json::array_t*>();
    }
    skipSpace();
    if (take(']')) return true;
    for (;;) {
      if constexpr (Build) {
        // The element is built in place at the end of the array. The reference holds while it is
        // filled, because nested values add only to their own containers.
        elements->emplace_back();
        if (!value<true>(&elements->back())) return false;
      } else if (!value<false>(nullptr)) {
        return false;
      }
      skipSpace();
      if (take(']')) return true;
      if (!take(',')) return false;
      skipSpace();
    }
  }

  bool hex4(std::uint32_t& out) {
    if (end_ - p_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = hexValue(p_[i]);
      if (digit < 0) return false;
      out = out * 16 + static_cast<std::uint32_t>(digit);
    }
    p_ += 4;
    return true;
  }

  bool escape(std::string* out) {
    if (p_ == end_) return false;
    const char c = *p_++;
    char plain = 0;
    switch (c) {
      case '"': plain = '"'; break;
      case '\\': plain = '\\'; break;
      case '/': plain = '/'; break;
      case 'b': plain = '\b'; break;
      case 'f': plain = '\f'; break;
      case 'n': plain = '\n'; break;
      case 'r': plain = '\r'; break;
      case 't': plain = '\t'; break;
      case 'u': {
        std::uint32_t codePoint = 0;
        if (!hex4(codePoint)) return false;
        // A low half is legal only straight after a high one, where the next branch reads it.
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) return false;  // a low half alone
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
          std::uint32_t low = 0;
          if (!take('\\') || !take('u') || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
          // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
          // 0x1F600.
          codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        if (out != nullptr) appendUtf8(*out, codePoint);
        return true;
      }
      default: return false;
    }
    if (out != nullptr) *out += plain;
    return true;
  }

  // One multi-byte UTF-8 character, held to the same well-formed ranges as the general parser.
  bool utf8(std::string* out) {
    const auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
    const auto in = [](unsigned char b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
    const unsigned char lead = byte(0);
    std::ptrdiff_t length = 0;
    // Only the second byte's range depends on the lead. The tighter limits refuse overlong forms
    // (after E0 and F0), surrogate halves (after ED) and code points above 0x10FFFF (after F4).
    unsigned secondLo = 0x80, secondHi = 0xBF;
    if (in(lead, 0xC2, 0xDF)) {
      length = 2;
    } else if (lead == 0xE0) {
      length = 3, secondLo = 0xA0;
    } else if (in(lead, 0xE1, 0xEC) || in(lead, 0xEE, 0xEF)) {
      length = 3;
    } else if (lead == 0xED) {
      length = 3, secondHi = 0x9F;
    } else if (lead == 0xF0) {
      length = 4, secondLo = 0x90;
    } else if (in(lead, 0xF1, 0xF3)) {
      length = 4;
    } else if (lead == 0xF4) {
      length = 4, secondHi = 0x8F;
    } else {
      return false;
    }
    // The length test must stay first, since byte() does no bounds check of its own.
    if (end_ - p_ < length || !in(byte(1), secondLo, secondHi)) return false;
    for (std::ptrdiff_t i = 2; i < length; ++i)
      if (!in(byte(i), 0x80, 0xBF)) return false;
    if (out != nullptr) out->append(p_, static_cast<std::size_t>(length));
    p_ += length;
    return true;
  }

  bool string(std::string* out) {
    ++p_;
    for (;;) {
      // Plain ASCII is collected as a run and appended in one go; a quote, a backslash, a control
      // character or a multi-byte character ends the run.
      const char* run = p_;
      while (p_ != end_) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
        ++p_;
      }
      if (out != nullptr) out->append(run, static_cast<std::size_t>(p_ - run));
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c == '\\') {
        ++p_;
        if (!escape(out)) return false;
      } else if (c < 0x20) {
        // Control characters must be escaped in JSON, so a raw line break or tab inside a string
        // is refused.
        return false;
      } else if (!utf8(out)) {
        return false;
      }
    }
  }

  template <bool Build>
  bool number(Json* out) {
    const char* start = p_;
    const bool negative = take('-');
    if (p_ == end_) return false;
    // A leading zero stands alone. In "01" the number ends after the 0, and the caller then
    // refuses the 1 because it expects a comma, a closing bracket or the end.
    if (*p_ == '0') {
      ++p_;
    } else if (*p_ >= '1' && *p_ <= '9') {
      while (p_ != end_ && isDigit(*p_)) ++p_;
    } else {
      return false;
    }
    // Together with the exponent this bounds the size without converting: -123.4e2 has 3 whole
    // digits and exponent 2, so it lies below 10^5 in magnitude.
    const std::ptrdiff_t wholeDigits = p_ - start - (negative ? 1 : 0);
    bool fraction = false;
    if (take('.')) {
      if (p_ == end_ || !isDigit(*p_)) return false;
      while (p_ != end_ && isDigit(*p_)) ++p_;
      fraction = true;
    }
    long exponent = 0;
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      const bool down = take('-');
      if (!down) (void)take('+');
      if (p_ == end_ || !isDigit(*p_)) return false;
      while (p_ != end_ && isDigit(*p_)) {
        // Further digits are read but no longer counted, so the exponent stays at 999999 or less
        // and cannot overflow.
        if (exponent < 100000) exponent = exponent * 10 + (*p_ - '0');
        ++p_;
      }
      if (down) exponent = -exponent;
      fraction = true;
    }
    if (!fraction) {
      if (negative) {
        std::int64_t whole = 0;
        // An integer without a point keeps its exact value and its signed type. "-0" becomes the
        // integer 0 here, while "-0.0" goes on to the double conversion and keeps its sign.
        if (std::from_chars(start, p_, whole).ec == std::errc{}) {
          if constexpr (Build) *out = static_cast<Json::number_integer_t>(whole);
          return true;
        }
      } else {
        std::uint64_t whole = 0;
        // Up to 18446744073709551615 the value is stored as unsigned; one more and it falls
        // through to a double.
        if (std::from_chars(start, p_, whole).ec == std::errc{}) {
          if constexpr (Build) *out = static_cast<Json::number_unsigned_t>(whole);
          return true;
        }
      }
      // Too large for 64 bits: a float, as with the general parser.
    }
    // A left-out value below 10^300 cannot overflow and need not be converted at all.
    if (!Build && wholeDigits + exponent <= 300) return true;
    double number = 0;
    const auto converted = std::from_chars(start, p_, number);
    if (converted.ec == std::errc::result_out_of_range) {
      // This separates the two cases: 1e-400 comes back as 0 and is accepted, 1e400 comes back as
      // infinity and is refused below.
      number = slowDouble(start, p_);
    } else if (converted.ec != std::errc{} || converted.ptr != p_) {
      return false;
    }
    // The general parser refuses a number too large for a double.
    if (!std::isfinite(number)) return false;
    if constexpr (Build) *out = number;
    return true;
  }

  const char* p_;
  const char* end_;
};

}  // namespace

std::optional<nlohmann::json> parseRecordJson(std::string_view text) {
  Json out;
  Parser parser(text);
  // On failure the partly built model is dropped, so a caller never sees half a file.
  if (!parser.whole(out)) return std::nullopt;
  return out;
}

}  // namespace game

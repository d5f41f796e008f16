/*
 * Turns bytes into Base64 text and back through OpenSSL's EVP block calls. Decoding first runs its
 * own canonical check, because EVP_DecodeBlock tolerates surrounding whitespace and does not
 * report padding; only then is the text decoded and the padding's zero bytes cut off.
 */
#include "save/base64.hpp"

#include <openssl/evp.h>

#include <array>
#include <limits>

namespace game {
namespace {

constexpr int kNotInAlphabet = -1;

constexpr std::array<signed char, 256> makeSextetTable() {
  std::array<signed char, 256> table{};
  table.fill(static_cast<signed char>(kNotInAlphabet));
  constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    table[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
  }
  return table;
}

constexpr auto kSextetTable = makeSextetTable();

// The cast keeps the index within 0 to 255: where char is signed, a byte above 127 would otherwise
// index below the table.
int sextetOf(char c) { return kSextetTable[static_cast<unsigned char>(c)]; }

// Stops at two, so a third "=" stays among the data characters, where the table rejects it.
std::size_t paddingOf(std::string_view text) {
  std::size_t pad = 0;
  while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
  return pad;
}

// With one "=" the last data character holds 2 unused bits, with two it holds 4; a canonical
// encoder leaves them zero.
bool unusedBitsAreZero(std::string_view text, std::size_t pad) {
  if (pad == 0) return true;
  int last = sextetOf(text[text.size() - 1 - pad]);
  // "QQ==" passes, since Q is 16 and its low four bits are zero; "QR==" fails, since R is 17 and
  // leaves a 1.
  int unusedMask = pad == 1 ? 0x03 : 0x0F;
  return (last & unusedMask) == 0;
}

bool isCanonical(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  std::size_t pad = paddingOf(text);
  std::size_t dataChars = text.size() - pad;
  for (std::size_t i = 0; i < dataChars; ++i) {
    if (sextetOf(text[i]) == kNotInAlphabet) return false;
  }
  return unusedBitsAreZero(text, pad);
}

}  // namespace

std::string encodeBase64(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {};
  // Five bytes make two groups, so 8 characters plus the zero, which the resize below drops.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // EVP adds a terminating zero
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::optional<std::vector<std::uint8_t>> decodeBase64Strict(std::string_view text) {
  if (!isCanonical(text)) return std::nullopt;
  // Empty text is valid and gives an empty vector, which callers can tell from the nullopt of
  // damaged text.
  if (text.empty()) return std::vector<std::uint8_t>{};
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  // Room for the padding too: 8 characters give 6 bytes here, and one "=" later cuts that to 5.
  std::vector<std::uint8_t> out(text.size() / 4 * 3);
  int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (written < 0 || static_cast<std::size_t>(written) != out.size()) return std::nullopt;
  // EVP counts the padding positions as decoded zero bytes.
  out.resize(out.size() - paddingOf(text));
  return out;
}

}  // namespace game

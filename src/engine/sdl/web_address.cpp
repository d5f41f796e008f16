/*
 * Checks a link in two steps: the scheme tells where the host starts, then the host and the whole
 * text are tested.
 */
#include "engine/sdl/web_address.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

bool hasOnlyPrintableCharacters(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so UTF-8 text is accepted; the cast keeps them from comparing as
    // negative.
    return byte <= 0x20 || byte == 0x7f;
  });
}

}  // namespace

bool isWebAddress(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (startsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (host.empty() || host.front() == '@' || host.front() == ':') return false;
  return hasOnlyPrintableCharacters(url);
}

}  // namespace engine

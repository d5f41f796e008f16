/*
 * Feeds a table of strings to isWebAddress and compares each answer with the one expected.
 * Accepted rows have an http or https scheme in either case, two slashes and a host, which may be
 * an IP address with a port.
 */
#include "engine/sdl/web_address.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WebAddress, OnlyPlainWebLinksPass) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.org/duckisle", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"http://127.0.0.1:8080/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"market://details?id=x", false},
      {"ftp://example.org", false},
      {"https:example.org", false},
      {"https://", false},
      {"http:///path", false},
      {"https://:80", false},
      {"httpx://example.org", false},
      {" https://example.org", false},
      {"https://exa mple.org", false},
      {"https://example.org/\n--flag", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isWebAddress(c.url), c.allowed) << '"' << c.url << '"';
}

}  // namespace
}  // namespace engine

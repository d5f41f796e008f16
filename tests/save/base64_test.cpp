#include "save/base64.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesTheStandardAlphabetWithPadding) {
  struct Case {
    std::string_view bytes, text;
  };
  const Case cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
      {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"\xfb\xff\xbf", "+/+/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(encodeBase64(bytesOf(c.bytes)), c.text);
    EXPECT_EQ(decodeBase64Strict(c.text), bytesOf(c.bytes));
  }
}

TEST(Base64, LongInputHasNoLineBreaks) {
  std::vector<std::uint8_t> bytes(300, 0x5a);
  std::string text = encodeBase64(bytes);
  EXPECT_EQ(text.size(), 400u);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(decodeBase64Strict(text), bytes);
}

TEST(Base64, RejectsEverythingButTheCanonicalForm) {
  const std::string_view rejected[] = {
      "Zg",        // length not a multiple of four
      "Zg=",       // length not a multiple of four
      "Zm9",       // length not a multiple of four
      "Zg===",     // three padding characters
      "Z===",      // padding where data belongs
      "====",      // only padding
      "Zg==Zg==",  // padding in the middle
      "Z=g=",      // padding in the middle
      "Zh==",      // non-zero bits after the last byte
      "Zm9=",      // non-zero bits after the last byte
      "Zm9v\n",    // line break
      "Zm9v Zm9v", // space
      " Zm9v",     // leading space
      "Zm9-",      // URL-safe alphabet
      "Zm9_",      // URL-safe alphabet
      "Zm9*",      // not in any alphabet
      "Zm\x009v",  // embedded zero byte (string_view keeps it)
  };
  for (auto text : rejected) {
    SCOPED_TRACE(std::string(text));
    EXPECT_FALSE(decodeBase64Strict(text));
  }
  EXPECT_FALSE(decodeBase64Strict(std::string_view("Zm\0v", 4)));
}

}  // namespace
}  // namespace game

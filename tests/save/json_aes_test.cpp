#include "save/json_aes.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "save/base64.hpp"

namespace game {
namespace {

constexpr std::string_view kKey = "mintHarborQuill7";

std::size_t cipherBytes(std::string_view envelope) {
  auto bytes = decodeBase64Strict(envelope);
  return bytes ? bytes->size() : 0;
}

// Made with the OpenSSL command line, as a second implementation to check ours against:
//   printf '%s' "$TEXT" | openssl enc -aes-128-cbc -K "$HEX" -iv "$HEX" -base64 -A
// where HEX is the 16-byte key material in hex: "mintHarborQuill7" gives
// 6d696e74486172626f725175696c6c37, "duck" zero padded gives 6475636b000000000000000000000000,
// the empty key 00000000000000000000000000000000.
struct KnownAnswer {
  std::string_view key;
  std::string_view text;
  std::string_view envelope;
};

constexpr KnownAnswer kKnownAnswers[] = {
    {kKey, "", "ThLiWbjPbH8GCJh12+dokg=="},
    {kKey, R"({"medalCount":5})", "IR+7qkicguIbr8Lcjnp5Mk92lOqGuxQXAUs/qld9yYc="},
    {kKey, R"({"animal":7})", "bEmwiK8tQtx+Z/tkn8qfUQ=="},
    {kKey, R"({"money":1200,"gem":15,"feed":30})",
     "AKmSk8qjPchrRoHquLo/wbEiaOM+iAOjzBcqmVaz0COOmkfstN0LBMAgunUwwDpK"},
    {kKey, R"({"name":"오리섬"})", "qtRpAF8zXqhreY7xonPVmlZN/Lad74Xbpgm0R2cz3AQ="},
    {"duck", R"({"island":3})", "FGDm3eVg4jqK8Ax9KgTnwQ=="},
    {"", R"({"island":3})", "ZpOGfMfSFbZJsc/U8wbN5g=="},
};

TEST(JsonAES, MatchesTheOpensslCommandLineBothWays) {
  for (const auto& answer : kKnownAnswers) {
    SCOPED_TRACE(std::string(answer.text));
    EXPECT_EQ(JsonAES::Encrypt(answer.text, answer.key), answer.envelope);
    EXPECT_EQ(JsonAES::Decrypt(answer.envelope, answer.key), answer.text);
  }
}

// A start sets the cipher up on a thread of its own while the game's thread reads files: set up
// from several threads at once, every thread still ciphers exactly the known answers.
TEST(JsonAES, PreparedOnSeveralThreadsAtOnceEveryThreadStillMatchesTheKnownAnswers) {
  std::vector<int> mismatches(6, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < mismatches.size(); ++t) {
    threads.emplace_back([t, &mismatches] {
      JsonAES::prepare();
      for (const auto& answer : kKnownAnswers) {
        if (JsonAES::Encrypt(answer.text, answer.key) != answer.envelope) ++mismatches[t];
        if (JsonAES::Decrypt(answer.envelope, answer.key) != answer.text) ++mismatches[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches, std::vector<int>(6, 0));
}

TEST(JsonAES, ObjectUsesItsOwnKeyForBothDirections) {
  JsonAES cipher{std::string(kKey)};
  EXPECT_EQ(cipher.JsonEncrypt(R"({"animal":7})"), "bEmwiK8tQtx+Z/tkn8qfUQ==");
  EXPECT_EQ(cipher.JsonDecrypt("bEmwiK8tQtx+Z/tkn8qfUQ=="), R"({"animal":7})");
}

TEST(JsonAES, PaddingAlwaysAddsUpToAWholeBlock) {
  struct Case {
    std::size_t textBytes, cipherBytes, base64Chars;
  };
  const Case cases[] = {{0, 16, 24}, {1, 16, 24}, {15, 16, 24}, {16, 32, 44}, {17, 32, 44},
                        {32, 48, 64}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.textBytes);
    auto envelope = JsonAES::Encrypt(std::string(c.textBytes, 'a'), kKey);
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->size(), c.base64Chars);
    EXPECT_EQ(cipherBytes(*envelope), c.cipherBytes);
  }
}

TEST(JsonAES, KeyMaterialIsTheFirstSixteenBytesOverZeros) {
  struct Case {
    std::string_view longKey, sameAs;
  };
  const Case cases[] = {
      {"mintHarborQuill7-and-then-some", "mintHarborQuill7"},
      {"duck", std::string_view("duck\0\0\0\0\0\0\0\0\0\0\0\0", 16)},
      {"", std::string_view("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16)},
      // 오리섬 is 9 bytes of UTF-8; "오리섬오리" is 15, one more 섬 is cut after its first byte.
      {"오리섬오리섬", "오리섬오리\xEC"},
  };
  const std::string text = R"({"chickNum":4})";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.longKey));
    EXPECT_EQ(JsonAES::keyMaterial(c.longKey), JsonAES::keyMaterial(c.sameAs));
    EXPECT_EQ(JsonAES::Encrypt(text, c.longKey), JsonAES::Encrypt(text, c.sameAs));
    auto envelope = JsonAES::Encrypt(text, c.longKey);
    ASSERT_TRUE(envelope);
    EXPECT_EQ(JsonAES::Decrypt(*envelope, c.sameAs), text);
  }
}

TEST(JsonAES, WrongKeyNeverGivesBackTheText) {
  const std::string text = R"({"money":1200,"gem":15,"feed":30})";
  auto envelope = JsonAES::Encrypt(text, kKey);
  ASSERT_TRUE(envelope);
  // The cipher is deterministic, so each of these keys always meets the same fate: with these
  // keys and this text the padding check refuses every one. (A wrong key that happens to end in
  // valid padding gives other bytes, never the text: the next test.)
  for (std::string_view other : {"mintHarborQuill8", "mintHarborQuill", "", "MINTHARBORQUILL7",
                                 "mintHarborQuilm7"}) {
    SCOPED_TRACE(std::string(other));
    const auto decrypted = JsonAES::Decrypt(*envelope, other);
    EXPECT_FALSE(decrypted.has_value()) << "gave back " << decrypted.value_or("");
  }
  EXPECT_FALSE(JsonAES::Decrypt("ThLiWbjPbH8GCJh12+dokg==", "mintHarborQuill8"));
}

TEST(JsonAES, AWrongKeyThatPassesThePaddingCheckStillGivesOtherBytes) {
  // About one wrong key in 256 leaves bytes that end in valid padding. Among a thousand wrong
  // keys some do, every time (the cipher is deterministic); each of those must give bytes that
  // are not the text.
  const std::string text = R"({"money":1200,"gem":15,"feed":30})";
  const auto envelope = JsonAES::Encrypt(text, kKey);
  ASSERT_TRUE(envelope);
  int passedPadding = 0;
  for (int n = 0; n < 1000; ++n) {
    const std::string other = "wrongKey" + std::to_string(n);
    const auto decrypted = JsonAES::Decrypt(*envelope, other);
    if (!decrypted) continue;
    ++passedPadding;
    EXPECT_NE(*decrypted, text) << other;
  }
  EXPECT_GT(passedPadding, 0) << "no wrong key reached the comparison";
}

TEST(JsonAES, DamagedEnvelopesFail) {
  const std::string_view damaged[] = {
      "",                                          // no ciphertext at all
      R"({"animal":7})",                           // the plain form
      "bEmwiK8tQtx+Z/tk",                          // 12 bytes: not whole blocks
      "bEmwiK8tQtx+Z/tkn8qfUQ==bEmw",              // text after the padding
      "bEmwiK8tQtx+Z/tkn8qfUQ==\n",                // a line break
      "bEmwiK8tQtx+Z/tkn8qfUQ",                    // padding missing
      "IR+7qkicguIbr8Lcjnp5Mk92lOqGuxQXAUs/qle9yYc=",  // last block altered: padding breaks
  };
  for (auto text : damaged) {
    SCOPED_TRACE(std::string(text));
    EXPECT_FALSE(JsonAES::Decrypt(text, kKey));
  }
}

}  // namespace
}  // namespace game

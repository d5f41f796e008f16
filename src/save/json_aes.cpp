#include "save/json_aes.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "save/base64.hpp"
#include "save/save_limits.hpp"

namespace game {
namespace {

constexpr std::size_t kBlockBytes = 16;

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

enum class Direction { encrypt = 1, decrypt = 0 };

// One pass of AES-128-CBC over `input`. A fresh context every call: nothing is shared between
// files, so one damaged file can never leave state behind for the next.
std::optional<std::vector<std::uint8_t>> runCipher(Direction direction, const std::uint8_t* input,
                                                   std::size_t size, std::string_view key) {
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()) - 2 * kBlockBytes) {
    return std::nullopt;
  }
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) return std::nullopt;
  const auto material = JsonAES::keyMaterial(key);
  if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, material.data(), material.data(),
                        static_cast<int>(direction)) != 1) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> out(size + kBlockBytes);
  int updated = 0;
  if (EVP_CipherUpdate(context.get(), out.data(), &updated, input, static_cast<int>(size)) != 1) {
    return std::nullopt;
  }
  int finished = 0;
  // Padding is PKCS#7, OpenSSL's default; on decryption this is where a wrong key or a cut
  // file shows up.
  if (EVP_CipherFinal_ex(context.get(), out.data() + updated, &finished) != 1) return std::nullopt;
  out.resize(static_cast<std::size_t>(updated) + static_cast<std::size_t>(finished));
  return out;
}

}  // namespace

std::array<std::uint8_t, 16> JsonAES::keyMaterial(std::string_view key) {
  std::array<std::uint8_t, 16> material{};
  std::size_t count = std::min(key.size(), material.size());
  std::copy_n(reinterpret_cast<const std::uint8_t*>(key.data()), count, material.begin());
  return material;
}

std::optional<std::string> JsonAES::Encrypt(std::string_view textToEncrypt, std::string_view key) {
  auto cipherBytes = runCipher(Direction::encrypt,
                               reinterpret_cast<const std::uint8_t*>(textToEncrypt.data()),
                               textToEncrypt.size(), key);
  if (!cipherBytes) return std::nullopt;
  return encodeBase64(*cipherBytes);
}

std::optional<std::string> JsonAES::Decrypt(std::string_view textToDecrypt, std::string_view key) {
  if (textToDecrypt.size() > kMaxSaveFileBytes) return std::nullopt;
  auto cipherBytes = decodeBase64Strict(textToDecrypt);
  if (!cipherBytes || cipherBytes->empty() || cipherBytes->size() % kBlockBytes != 0) {
    return std::nullopt;
  }
  auto plainBytes = runCipher(Direction::decrypt, cipherBytes->data(), cipherBytes->size(), key);
  if (!plainBytes) return std::nullopt;
  // The bytes are UTF-8 JSON text; the JSON parser is what rejects bytes that are not.
  return std::string(reinterpret_cast<const char*>(plainBytes->data()), plainBytes->size());
}

std::optional<std::string> JsonAES::JsonEncrypt(std::string_view text) const {
  return Encrypt(text, key);
}

std::optional<std::string> JsonAES::JsonDecrypt(std::string_view text) const {
  return Decrypt(text, key);
}

}  // namespace game

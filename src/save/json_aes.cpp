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

// The cipher is looked up once rather than at every file (a save pass ciphers a few dozen).
const EVP_CIPHER* aes128Cbc() {
  static const EVP_CIPHER* const fetched = [] {
    const EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    return cipher != nullptr ? cipher : EVP_aes_128_cbc();
  }();
  return fetched;
}

}  // namespace

void JsonAES::prepare() { (void)aes128Cbc(); }

namespace {

// One pass of AES-128-CBC over `input` into `out`. Each thread keeps one context and one
// buffer for all its files; every pass sets the cipher, key and initialisation vector afresh,
// and a pass that fails clears the context, so nothing of one file carries over to the next.
bool runCipher(Direction direction, const std::uint8_t* input, std::size_t size, std::string_view key,
               std::vector<std::uint8_t>& out) {
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()) - 2 * kBlockBytes) return false;
  thread_local const CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) return false;
  const auto material = JsonAES::keyMaterial(key);
  out.resize(size + kBlockBytes);
  int updated = 0;
  int finished = 0;
  // Padding is PKCS#7, OpenSSL's default; on decryption the final step is where a wrong key or
  // a cut file shows up.
  const bool done =
      EVP_CipherInit_ex(context.get(), aes128Cbc(), nullptr, material.data(), material.data(),
                        static_cast<int>(direction)) == 1 &&
      EVP_CipherUpdate(context.get(), out.data(), &updated, input, static_cast<int>(size)) == 1 &&
      EVP_CipherFinal_ex(context.get(), out.data() + updated, &finished) == 1;
  if (!done) {
    EVP_CIPHER_CTX_reset(context.get());
    return false;
  }
  out.resize(static_cast<std::size_t>(updated) + static_cast<std::size_t>(finished));
  return true;
}

std::vector<std::uint8_t>& cipherBuffer() {
  thread_local std::vector<std::uint8_t> buffer;
  return buffer;
}

}  // namespace

std::array<std::uint8_t, 16> JsonAES::keyMaterial(std::string_view key) {
  std::array<std::uint8_t, 16> material{};
  std::size_t count = std::min(key.size(), material.size());
  std::copy_n(reinterpret_cast<const std::uint8_t*>(key.data()), count, material.begin());
  return material;
}

std::optional<std::string> JsonAES::Encrypt(std::string_view textToEncrypt, std::string_view key) {
  std::vector<std::uint8_t>& cipherBytes = cipherBuffer();
  if (!runCipher(Direction::encrypt, reinterpret_cast<const std::uint8_t*>(textToEncrypt.data()),
                 textToEncrypt.size(), key, cipherBytes)) {
    return std::nullopt;
  }
  return encodeBase64(cipherBytes);
}

std::optional<std::string> JsonAES::Decrypt(std::string_view textToDecrypt, std::string_view key) {
  if (textToDecrypt.size() > kMaxSaveFileBytes) return std::nullopt;
  auto cipherBytes = decodeBase64Strict(textToDecrypt);
  if (!cipherBytes || cipherBytes->empty() || cipherBytes->size() % kBlockBytes != 0) {
    return std::nullopt;
  }
  std::vector<std::uint8_t>& plainBytes = cipherBuffer();
  if (!runCipher(Direction::decrypt, cipherBytes->data(), cipherBytes->size(), key, plainBytes)) return std::nullopt;
  // The bytes are UTF-8 JSON text; the JSON parser is what rejects bytes that are not.
  return std::string(reinterpret_cast<const char*>(plainBytes.data()), plainBytes.size());
}

std::optional<std::string> JsonAES::JsonEncrypt(std::string_view text) const {
  return Encrypt(text, key);
}

std::optional<std::string> JsonAES::JsonDecrypt(std::string_view text) const {
  return Decrypt(text, key);
}

}  // namespace game

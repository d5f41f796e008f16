#pragma once
// The save-file cipher: AES-128-CBC with PKCS#7 padding, the 16-byte key material serving as
// both key and initialisation vector, the ciphertext carried as standard Base64 text.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class JsonAES {
 public:
  // The key text every save file is written and read with. The scene fills it from the app
  // settings (see save_key.hpp); it is never logged.
  std::string key;

  // Envelope text of `text` under `key`; nothing only if the cipher library itself fails.
  std::optional<std::string> JsonEncrypt(std::string_view text) const;
  // JSON text inside an envelope, or nothing when the envelope is damaged or the key is wrong.
  std::optional<std::string> JsonDecrypt(std::string_view text) const;

  static std::optional<std::string> Encrypt(std::string_view textToEncrypt, std::string_view key);
  static std::optional<std::string> Decrypt(std::string_view textToDecrypt, std::string_view key);

  // Sets the cipher library up and looks the cipher up, which the first file would otherwise
  // pay for (the library reads its configuration and starts its providers: a few milliseconds).
  // Any thread may call it, any number of times; a start calls it on a thread of its own while
  // the game's thread reads the catalogues.
  static void prepare();

  // The leading UTF-8 bytes of `key`, at most 16, over a block of zero bytes.
  static std::array<std::uint8_t, 16> keyMaterial(std::string_view key);
};

}  // namespace game

// Arbitrary bytes as the content of an envelope file: Base64, decryption, padding and parsing
// must refuse damage without crashing. Whatever Base64 accepts must be its one canonical form.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "save/base64.hpp"
#include "save/json_aes.hpp"
#include "save/save_json_reader.hpp"
#include "save/save_key.hpp"
#include "save/save_load_error.hpp"
#include "save/test_records.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stored(reinterpret_cast<const char*>(data), size);

  if (auto bytes = game::decodeBase64Strict(stored)) {
    if (game::encodeBase64(*bytes) != stored) std::abort();
  }

  game::JsonAES cipher{std::string(game::kFallbackSaveKey)};
  auto json = cipher.JsonDecrypt(stored);
  if (!json) return 0;
  // Anything that decrypts re-encrypts to the very same envelope.
  if (cipher.JsonEncrypt(*json) != stored) std::abort();
  (void)game::tryLoad([&] {
    auto parsed = game::SaveJsonReader::parse(*json);
    savetest::Everything record;
    if (parsed.is_object()) game::SaveJsonReader::readInto(parsed, record);
  });
  return 0;
}

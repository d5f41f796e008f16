#pragma once
// How a save file is stored on disk.
namespace game {

enum class SaveForm {
  envelope,  // Base64 of the AES ciphertext of the JSON text
  plain,     // the JSON text itself (the small advert counter files)
};

}  // namespace game

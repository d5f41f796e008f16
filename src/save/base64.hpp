#pragma once
// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks) for the save envelope.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

std::string encodeBase64(std::span<const std::uint8_t> bytes);

// Accepts only the one canonical encoding of some byte string: length a multiple of four,
// alphabet characters only, at most two "=" and only at the end, and zero in the bits that the
// last character carries beyond the data. Anything else is damage and gives nothing.
std::optional<std::vector<std::uint8_t>> decodeBase64Strict(std::string_view text);

}  // namespace game

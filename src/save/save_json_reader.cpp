/*
 * Turns save text into a JSON tree and takes checked values out of it. Both parse functions bound
 * the text's size, then its nesting, before a parser sees it. After that two families of readers
 * work on the tree: the single-value ones look a key up and go through text, while the read ones
 * take a value already found and insist on its JSON kind. Failures detected here leave as
 * SaveLoadError, with the key quoted in the message where one is known.
 */
#include "save/save_json_reader.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "save/record_json_parser.hpp"
#include "save/save_limits.hpp"

namespace game {
namespace {

// Deepest bracket nesting of a JSON text, strings skipped. Checked before parsing so that a
// hostile file cannot make the object model grow one level per byte.
int nestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped whatever it is, so an escaped quote does not
      // end the string. For [{"a":"]"}] the bracket inside the string is ignored and the result is
      // 2.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > deepest) deepest = depth;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

// `word` must already be lower case, since only `text` is folded: "True" matches "true", but
// nothing would match "TRUE".
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast matters because tolower is undefined for negative char values, which bytes above
    // 127 can be.
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return true;
}

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

nlohmann::json SaveJsonReader::parse(std::string_view text) {
  if (text.size() > kMaxSaveFileBytes) throw SaveLoadError("save text too large");
  // A depth of exactly 64 still passes; 65 is refused.
  if (nestingDepth(text) > kMaxSaveJsonDepth) throw SaveLoadError("save text nested too deeply");
  auto parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr,
                                      /*allow_exceptions=*/false);
  // With exceptions switched off, a failed parse comes back as a discarded value, so it has to be
  // tested before use.
  if (parsed.is_discarded()) throw SaveLoadError("save text is not JSON");
  return parsed;
}

nlohmann::json SaveJsonReader::parseRecords(std::string_view text) {
  if (text.size() > kMaxSaveFileBytes) throw SaveLoadError("save text too large");
  if (nestingDepth(text) > kMaxSaveJsonDepth) throw SaveLoadError("save text nested too deeply");
  auto parsed = parseRecordJson(text);
  if (!parsed) throw SaveLoadError("save text is not JSON");
  // Without the move, the whole tree would be copied on return.
  return std::move(*parsed);
}

const nlohmann::json& SaveJsonReader::requireObject(const nlohmann::json& value) {
  if (!value.is_object()) throw SaveLoadError("expected a JSON object");
  return value;
}

const nlohmann::json& SaveJsonReader::requireArray(const nlohmann::json& value) {
  if (!value.is_array()) throw SaveLoadError("expected a JSON array");
  return value;
}

// The result refers into `array`, so it is valid only as long as the tree it belongs to.
const nlohmann::json& SaveJsonReader::element(const nlohmann::json& array, std::size_t index) {
  requireArray(array);
  if (index >= array.size()) {
    throw SaveLoadError("list has " + std::to_string(array.size()) + " entries, entry " +
                        std::to_string(index) + " was asked for");
  }
  return array[index];
}

double SaveJsonReader::numberAt(const nlohmann::json& array, std::size_t index) {
  return readDouble(element(array, index), "list entry");
}

// A number or boolean is dumped back to its JSON text, so 7 and "7" both come out as 7. Null,
// arrays and objects are refused.
std::string SaveJsonReader::singleText(const nlohmann::json& object, std::string_view key) {
  requireObject(object);
  auto found = object.find(key);
  if (found == object.end()) throw SaveLoadError("missing key " + quoted(key));
  const nlohmann::json& value = *found;
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean() || value.is_number()) return value.dump();
  throwWrongKind(key, "a single value");
}

std::int32_t SaveJsonReader::singleInt(const nlohmann::json& object, std::string_view key) {
  const std::string text = singleText(object, key);
  std::int32_t number = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it cannot use, so the end pointer is checked too: 7.0
  // stops at the point and is refused, as is "7 ". 2147483648 fails through the error code.
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
    throw SaveLoadError(quoted(key) + " is not a whole number");
  }
  return number;
}

bool SaveJsonReader::singleBool(const nlohmann::json& object, std::string_view key) {
  const std::string text = singleText(object, key);
  if (equalsIgnoringCase(text, "true")) return true;
  if (equalsIgnoringCase(text, "false")) return false;
  throw SaveLoadError(quoted(key) + " is not true or false");
}

std::int64_t SaveJsonReader::singleTimestampSeconds(const nlohmann::json& object,
                                                    std::string_view key) {
  auto seconds = SaveTime::parseSeconds(singleText(object, key));
  if (!seconds) throw SaveLoadError(quoted(key) + " is not a date and time");
  return *seconds;
}

bool SaveJsonReader::readBool(const nlohmann::json& value, std::string_view key) {
  if (!value.is_boolean()) throwWrongKind(key, "true or false");
  return value.get<bool>();
}

float SaveJsonReader::readFloat(const nlohmann::json& value, std::string_view key) {
  const double number = readDouble(value, key);
  // Compared while still a double, because converting a value beyond float's range is undefined.
  // 1e39 is refused here; readDouble has already stopped NaN and infinity.
  if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
    throwOutOfRange(key);
  }
  return static_cast<float>(number);
}

double SaveJsonReader::readDouble(const nlohmann::json& value, std::string_view key) {
  if (!value.is_number()) throwWrongKind(key, "a number");
  const double number = value.get<double>();
  if (!std::isfinite(number)) throwOutOfRange(key);
  return number;
}

std::int64_t SaveJsonReader::readTimestampSeconds(const nlohmann::json& value,
                                                  std::string_view key) {
  // Stricter than singleTimestampSeconds, which would hand a number's text to the time parser.
  if (!value.is_string()) throwWrongKind(key, "a date and time");
  auto seconds = SaveTime::parseSeconds(value.get_ref<const std::string&>());
  if (!seconds) throw SaveLoadError(quoted(key) + " is not a date and time");
  return *seconds;
}

std::string SaveJsonReader::readString(const nlohmann::json& value, std::string_view key) {
  if (!value.is_string()) throwWrongKind(key, "a text");
  return value.get<std::string>();
}

// Never returns, which lets singleText end on this call without a return value. A text under
// "money" read as a float gives: "money" should be a number.
void SaveJsonReader::throwWrongKind(std::string_view key, std::string_view expected) {
  throw SaveLoadError(quoted(key) + " should be " + std::string(expected));
}

void SaveJsonReader::throwOutOfRange(std::string_view key) {
  throw SaveLoadError(quoted(key) + " is out of range");
}

}  // namespace game

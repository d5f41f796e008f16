/*
 * Gives the catalogue loaders typed reads from one JSON object. A JsonEntry points at a node and
 * carries the file and entry names; its readers get the value through field(), check the type and
 * then convert, and any broken rule ends in fail(), which throws a CatalogError with those names.
 * The entry does not own the node, so the document must outlive it. documentArray does the same
 * job for a top-level list, before any entry exists.
 */
#include "catalog/json_entry.hpp"

#include "catalog/catalog_error.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <utility>

namespace game::catalog {
namespace {

// Unsigned values are compared as unsigned first, because a huge one would turn negative when read
// as int64: 18446744073709551615 would become -1 and pass. Floating-point values are refused even
// when whole, so 3.0 does not count as 3.
bool fitsInt32(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <=
           static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  }
  if (!value.is_number_integer()) return false;
  const auto v = value.get<std::int64_t>();
  return v >= std::numeric_limits<std::int32_t>::min() &&
         v <= std::numeric_limits<std::int32_t>::max();
}

// Call only after fitsInt32 has accepted the value; the cast does no range check.
int readInt(const nlohmann::json& value) { return static_cast<int>(value.get<std::int64_t>()); }

}  // namespace

// The members are set before the body runs, so fail() can already use the names.
JsonEntry::JsonEntry(const nlohmann::json& node, std::string file, std::string entry)
    : node_(&node), file_(std::move(file)), entry_(std::move(entry)) {
  if (!node.is_object()) fail("must be a JSON object");
}

bool JsonEntry::has(std::string_view key) const { return node_->contains(key); }

// Separates a missing field from one of the wrong type, which the callers report. The reference
// points into the document.
const nlohmann::json& JsonEntry::field(std::string_view key) const {
  const auto it = node_->find(key);
  if (it == node_->end()) fail(fmt::format("field \"{}\" is missing", key));
  return *it;
}

int JsonEntry::integer(std::string_view key) const {
  const auto& value = field(key);
  if (!fitsInt32(value)) fail(fmt::format("field \"{}\" must be a 32-bit whole number", key));
  return readInt(value);
}

float JsonEntry::number(std::string_view key) const {
  const auto& value = field(key);
  if (!value.is_number()) fail(fmt::format("field \"{}\" must be a number", key));
  return value.get<float>();
}

bool JsonEntry::flag(std::string_view key) const {
  const auto& value = field(key);
  if (!value.is_boolean()) fail(fmt::format("field \"{}\" must be true or false", key));
  return value.get<bool>();
}

std::string JsonEntry::text(std::string_view key) const {
  const auto& value = field(key);
  if (!value.is_string()) fail(fmt::format("field \"{}\" must be a text", key));
  return value.get<std::string>();
}

std::string JsonEntry::filledText(std::string_view key) const {
  std::string value = text(key);
  if (value.empty()) fail(fmt::format("{} must not be empty", key));
  return value;
}

// An empty list is valid and gives an empty vector. One bad element rejects the whole list.
std::vector<int> JsonEntry::integers(std::string_view key) const {
  const auto& value = field(key);
  if (!value.is_array()) fail(fmt::format("field \"{}\" must be a list of whole numbers", key));
  std::vector<int> out;
  out.reserve(value.size());
  for (const auto& element : value) {
    if (!fitsInt32(element)) fail(fmt::format("field \"{}\" must be a list of whole numbers", key));
    out.push_back(readInt(element));
  }
  return out;
}

Rgba JsonEntry::colour(std::string_view key) const {
  const auto& value = field(key);
  // One message serves all three failures: wrong shape, a component that is not a number, and one
  // out of range.
  const auto rule = fmt::format("field \"{}\" must be [r, g, b, a] with components from 0 to 1", key);
  if (!value.is_array() || value.size() != 4) fail(rule);
  float parts[4];
  for (std::size_t i = 0; i < 4; ++i) {
    if (!value[i].is_number()) fail(rule);
    parts[i] = value[i].get<float>();
    if (parts[i] < 0.0f || parts[i] > 1.0f) fail(rule);
  }
  return Rgba{parts[0], parts[1], parts[2], parts[3]};
}

std::pair<int, int> JsonEntry::integerPair(std::string_view key) const {
  const auto& value = field(key);
  // The size test comes before value[0] and value[1], so neither index can run past the end of the
  // list.
  if (!value.is_array() || value.size() != 2 || !fitsInt32(value[0]) || !fitsInt32(value[1])) {
    fail(fmt::format("field \"{}\" must be a pair of whole numbers [a, b]", key));
  }
  return {readInt(value[0]), readInt(value[1])};
}

// The type is checked here as well as in the constructor, because only this message can name the
// key. The child keeps the parent's entry name, so its own errors do not mention the nested
// object.
JsonEntry JsonEntry::object(std::string_view key) const {
  const auto& value = field(key);
  if (!value.is_object()) fail(fmt::format("field \"{}\" must be a JSON object", key));
  return JsonEntry(value, file_, entry_);
}

// Returns a reference into the document, not a copy, and leaves the elements unchecked for the
// caller.
const nlohmann::json& JsonEntry::array(std::string_view key) const {
  const auto& value = field(key);
  if (!value.is_array()) fail(fmt::format("field \"{}\" must be a list", key));
  return value;
}

// Always throws, so the checks above need no return after calling it.
void JsonEntry::fail(const std::string& rule) const { throw CatalogError(file_, entry_, rule); }

const nlohmann::json& documentArray(const nlohmann::json& document, const std::string& file,
                                    std::string_view key) {
  if (!document.is_object()) throw CatalogError(file, "document", "must be a JSON object");
  const auto it = document.find(key);
  if (it == document.end() || !it->is_array()) {
    throw CatalogError(file, "document", fmt::format("must hold a list \"{}\"", key));
  }
  return *it;
}

}  // namespace game::catalog

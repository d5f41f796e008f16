#pragma once
// Reads the fields of one catalogue entry. Every read names the field it wanted, and a missing
// or mistyped field becomes a CatalogError that points at this entry of this file.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game::catalog {

// An RGBA colour with components from 0 to 1, as the catalogues write them: [r, g, b, a].
struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

class JsonEntry {
 public:
  JsonEntry(const nlohmann::json& node, std::string file, std::string entry);

  bool has(std::string_view key) const;
  int integer(std::string_view key) const;
  float number(std::string_view key) const;
  bool flag(std::string_view key) const;
  std::string text(std::string_view key) const;
  // A text the entry may not leave empty.
  std::string filledText(std::string_view key) const;
  std::vector<int> integers(std::string_view key) const;
  Rgba colour(std::string_view key) const;
  // A pair of integers written as [a, b] (lattice cells, footprints, draw ranges).
  std::pair<int, int> integerPair(std::string_view key) const;
  // A nested object, read as part of the same entry.
  JsonEntry object(std::string_view key) const;
  // A nested array; its elements are read by the caller.
  const nlohmann::json& array(std::string_view key) const;

  [[noreturn]] void fail(const std::string& rule) const;

  const nlohmann::json& node() const { return *node_; }
  const std::string& file() const { return file_; }
  const std::string& entry() const { return entry_; }

 private:
  const nlohmann::json& field(std::string_view key) const;

  const nlohmann::json* node_;
  std::string file_;
  std::string entry_;
};

// The array under `key` of a whole catalogue document; anything else is an error of that file.
const nlohmann::json& documentArray(const nlohmann::json& document, const std::string& file,
                                    std::string_view key);

}  // namespace game::catalog

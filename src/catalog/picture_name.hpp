#pragma once
// A picture is named by its path under content/art without ".svg". The name becomes part of a
// file path, so only plain lower-case path pieces are accepted: nothing can climb out of the
// art folder or point somewhere absolute.
#include <string>
#include <string_view>
#include <utility>

#include "catalog/json_entry.hpp"

namespace game::catalog {

bool isWellFormedPictureName(const std::string& name);

// Throws a CatalogError for `file`/`entry` when the name is not well formed.
void requirePictureName(const std::string& file, const std::string& entry, const std::string& name);

// The two picture names an entry keeps under "pictures" (such as a crop's two growth stages),
// both read before either is checked; a bad name is reported against the entry itself.
std::pair<std::string, std::string> readPicturePair(const JsonEntry& e, std::string_view first,
                                                    std::string_view second);

}  // namespace game::catalog

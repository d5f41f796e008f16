#pragma once
// A picture is named by its path under content/art without ".svg". The name becomes part of a
// file path, so only plain lower-case path pieces are accepted: nothing can climb out of the
// art folder or point somewhere absolute.
#include <string>

namespace game::catalog {

bool isWellFormedPictureName(const std::string& name);

// Throws a CatalogError for `file`/`entry` when the name is not well formed.
void requirePictureName(const std::string& file, const std::string& entry, const std::string& name);

}  // namespace game::catalog

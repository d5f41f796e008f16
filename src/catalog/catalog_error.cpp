/*
 * Joins the file, entry and rule into the what() text; the base is built before the members move
 * from the parameters.
 */
#include "catalog/catalog_error.hpp"

#include <fmt/format.h>

#include <utility>

namespace game::catalog {

CatalogError::CatalogError(std::string file, std::string entry, std::string rule)
    : std::runtime_error(fmt::format("{}: {}: {}", file, entry, rule)),
      file_(std::move(file)),
      entry_(std::move(entry)),
      rule_(std::move(rule)) {}

}  // namespace game::catalog

/*
 * Decides whether a picture name is well formed and reports a bad one against the entry that holds
 * it. readPicturePair and the catalogue loaders go through requirePictureName, which turns the
 * plain yes or no into a CatalogError.
 */
#include "catalog/picture_name.hpp"

#include "catalog/catalog_error.hpp"

#include <fmt/format.h>

namespace game::catalog {
namespace {

// The dot is not accepted, so "../duck" and "duck.svg" are both refused.
bool isNameCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

bool isWellFormedPictureName(const std::string& name) {
  // Emptiness is tested first because front() and back() need at least one character.
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  char previous = '/';
  for (const char c : name) {
    if (c == '/') {
      // Two slashes in a row would leave an empty piece: "duck//grown" fails at its second slash.
      if (previous == '/') return false;
    } else if (!isNameCharacter(c)) {
      return false;
    }
    previous = c;
  }
  return true;
}

std::pair<std::string, std::string> readPicturePair(const JsonEntry& e, std::string_view first,
                                                    std::string_view second) {
  const JsonEntry pictures = e.object("pictures");
  std::pair<std::string, std::string> names{pictures.text(first), pictures.text(second)};
  requirePictureName(e.file(), e.entry(), names.first);
  requirePictureName(e.file(), e.entry(), names.second);
  return names;
}

void requirePictureName(const std::string& file, const std::string& entry, const std::string& name) {
  if (!isWellFormedPictureName(name)) {
    throw CatalogError(file, entry,
                       fmt::format("picture name \"{}\" must be lower-case path pieces of a-z, 0-9 "
                                   "and _ separated by /",
                                   name));
  }
}

}  // namespace game::catalog

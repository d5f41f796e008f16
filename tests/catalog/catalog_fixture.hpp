#pragma once
// A complete, valid and deliberately small set of catalogue documents. Each rule test breaks
// exactly one thing in it, so a failure can only come from that one thing.
#include "catalog/catalogs.hpp"

#include <nlohmann/json.hpp>

namespace catalog_fixture {

game::catalog::CatalogDocuments smallValidDocuments();

// The entry of `list` (an array in `document`) whose `key` equals `value`.
nlohmann::json& entryWith(nlohmann::json& list, const char* key, int value);

}  // namespace catalog_fixture

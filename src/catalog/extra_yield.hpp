#pragma once
// Crops and fruit trees both give a random extra on harvest, between two bounds the catalogue
// writes as randomnum1 and randomnum2.
#include <string_view>
#include <utility>

#include "catalog/json_entry.hpp"

namespace game::catalog {

// Reads randomnum1 and randomnum2, which must satisfy 0 <= randomnum1 <= randomnum2; `what`
// names the bounds in the error ("extra yield bounds").
std::pair<int, int> readExtraBounds(const JsonEntry& e, std::string_view what);

}  // namespace game::catalog

#pragma once
// The general parser's object model with a vector's derived keys taken out at every level, as
// the store's own reads are meant to give it: what a store read is compared against.
#include <nlohmann/json.hpp>

namespace savetest {

inline nlohmann::json withoutDerivedKeys(nlohmann::json value) {
  if (value.is_object()) {
    for (const char* key : {"normalized", "magnitude", "sqrMagnitude"}) value.erase(key);
    for (auto& [key, inner] : value.items()) inner = withoutDerivedKeys(inner);
  } else if (value.is_array()) {
    for (auto& inner : value) inner = withoutDerivedKeys(inner);
  }
  return value;
}

}  // namespace savetest

#pragma once
// The coin house as saved: its capacity level, the coins it held, and where its building
// stands and how it is turned.
#include <cstdint>

#include "engine/core/vec.hpp"

namespace game {

struct housedata {
  std::int32_t houselevel = 0;
  double totalmoney = 0;
  engine::Vec3 housepos{};
  engine::Vec3 houseangle{};

  template <class V>
  void fields(V& v) {
    v("houselevel", houselevel);
    v("totalmoney", totalmoney);
    v("housepos", housepos);
    v("houseangle", houseangle);
  }
  friend bool operator==(const housedata&, const housedata&) = default;
};

}  // namespace game

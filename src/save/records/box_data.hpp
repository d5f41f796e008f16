#pragma once
// The storage box as saved: "/boxdata.json" holds its 69 places, place 0 first (a free place is
// written with every field 0, and `boxpos` is always the zero vector and never read back);
// "/boxposdata.json" holds where the box stands on the field.
#include <cstdint>

#include "engine/core/vec.hpp"

namespace game {

struct boxdata {
  engine::Vec3 boxpos{};
  std::int32_t itemOX = 0;
  std::int32_t itemNum = 0;
  std::int32_t itemcode = 0;
  std::int32_t playeritem = 0;

  template <class V>
  void fields(V& v) {
    v("boxpos", boxpos);
    v("itemOX", itemOX);
    v("itemNum", itemNum);
    v("itemcode", itemcode);
    v("playeritem", playeritem);
  }
  friend bool operator==(const boxdata&, const boxdata&) = default;
};

struct boxPosData {
  engine::Vec3 boxpos{};

  template <class V>
  void fields(V& v) {
    v("boxpos", boxpos);
  }
  friend bool operator==(const boxPosData&, const boxPosData&) = default;
};

}  // namespace game

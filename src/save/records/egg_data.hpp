#pragma once
// One unhatched egg on the field as saved: its item code and where it lies.
#include <cstdint>

#include "engine/core/vec.hpp"

namespace game {

struct EggData {
  EggData(std::int32_t code, engine::Vec3 position) : eggCode(code), eggPos(position) {}

  std::int32_t eggCode;
  engine::Vec3 eggPos;

  template <class V>
  void fields(V& v) {
    v("eggCode", eggCode);
    v("eggPos", eggPos);
  }
};

}  // namespace game

#pragma once
// One duck on the field as saved. Its position is where it rests, never a point mid-walk.
#include <cstdint>

#include "engine/core/vec.hpp"

namespace game {

struct chickdata {
  std::int32_t duckcode = 0;
  std::int32_t ducklevel = 0;
  std::int32_t nowexp = 0;
  engine::Vec3 chickpos{};
  float fullfeed = 0;
  bool chickOX = false;

  template <class V>
  void fields(V& v) {
    v("duckcode", duckcode);
    v("ducklevel", ducklevel);
    v("nowexp", nowexp);
    v("chickpos", chickpos);
    v("fullfeed", fullfeed);
    v("chickOX", chickOX);
  }
  friend bool operator==(const chickdata&, const chickdata&) = default;
};

}  // namespace game

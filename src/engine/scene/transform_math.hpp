#pragma once
// 3×4 affine matrices for the scene graph (column vectors; m[row*4 + col]).
#include "engine/core/vec.hpp"

namespace engine::detail {

struct Affine {
  float m[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
};

// Translation · rotation (z first, then x, then y) · scale.
Affine composeTrs(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
Affine multiply(const Affine& a, const Affine& b);
Affine inverse(const Affine& a);
// Inline: a walking object is placed through two of these at every fixed step.
inline Vec3 apply(const Affine& a, Vec3 p) {
  const float* m = a.m;
  return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
          m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

}  // namespace engine::detail

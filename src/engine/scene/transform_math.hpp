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
Vec3 apply(const Affine& a, Vec3 p);

}  // namespace engine::detail

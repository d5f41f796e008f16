/*
 * Builds, chains and inverts affine transforms held as three rows of four floats: rotation and
 * scale in the left 3x3 block, translation in the fourth column. Points are column vectors, so
 * multiply(a, b) applies b first and then a.
 */
#include "engine/scene/transform_math.hpp"

#include <cmath>
#include <numbers>

namespace engine::detail {
namespace {

// Fills r row by row. The product turns a vector about z first, then x, then y.
void rotation(Vec3 eulerDegrees, float r[9]) {
  constexpr float toRad = std::numbers::pi_v<float> / 180.0f;
  const float cx = std::cos(eulerDegrees.x * toRad), sx = std::sin(eulerDegrees.x * toRad);
  const float cy = std::cos(eulerDegrees.y * toRad), sy = std::sin(eulerDegrees.y * toRad);
  const float cz = std::cos(eulerDegrees.z * toRad), sz = std::sin(eulerDegrees.z * toRad);
  // Ry * Rx * Rz
  r[0] = cy * cz + sy * sx * sz;
  r[1] = -cy * sz + sy * sx * cz;
  r[2] = sy * cx;
  r[3] = cx * sz;
  r[4] = cx * cz;
  r[5] = -sx;
  r[6] = -sy * cz + cy * sx * sz;
  r[7] = sy * sz + cy * sx * cz;
  r[8] = cy * cx;
}

}  // namespace

Affine composeTrs(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  Affine a;
  // Skips the trigonometry and relies on a default Affine having zeros off the diagonal.
  if (eulerDegrees.x == 0 && eulerDegrees.y == 0 && eulerDegrees.z == 0) {
    a.m[0] = scale.x;
    a.m[5] = scale.y;
    a.m[10] = scale.z;
  } else {
    float r[9];
    rotation(eulerDegrees, r);
    for (int row = 0; row < 3; ++row) {
      // Scaling whole columns makes the scale act before the rotation.
      a.m[row * 4 + 0] = r[row * 3 + 0] * scale.x;
      a.m[row * 4 + 1] = r[row * 3 + 1] * scale.y;
      a.m[row * 4 + 2] = r[row * 3 + 2] * scale.z;
    }
  }
  a.m[3] = position.x;
  a.m[7] = position.y;
  a.m[11] = position.z;
  return a;
}

Affine multiply(const Affine& a, const Affine& b) {
  Affine out;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      float v = a.m[row * 4 + 0] * b.m[0 * 4 + col] + a.m[row * 4 + 1] * b.m[1 * 4 + col] +
                a.m[row * 4 + 2] * b.m[2 * 4 + col];
      // Only the fourth column takes a's translation: pure shifts of 1 and 2 give 2 + 1 = 3.
      if (col == 3) v += a.m[row * 4 + 3];
      out.m[row * 4 + col] = v;
    }
  }
  return out;
}

Affine inverse(const Affine& a) {
  const float* m = a.m;
  const float c00 = m[5] * m[10] - m[6] * m[9];
  const float c01 = m[6] * m[8] - m[4] * m[10];
  const float c02 = m[4] * m[9] - m[5] * m[8];
  const float det = m[0] * c00 + m[1] * c01 + m[2] * c02;
  Affine out;
  // A scale of 0 on one axis has no inverse; the caller gets a default Affine.
  if (det == 0) return out;
  const float inv = 1.0f / det;
  float r[9];
  r[0] = c00 * inv;
  r[1] = (m[2] * m[9] - m[1] * m[10]) * inv;
  r[2] = (m[1] * m[6] - m[2] * m[5]) * inv;
  r[3] = c01 * inv;
  r[4] = (m[0] * m[10] - m[2] * m[8]) * inv;
  r[5] = (m[2] * m[4] - m[0] * m[6]) * inv;
  r[6] = c02 * inv;
  r[7] = (m[1] * m[8] - m[0] * m[9]) * inv;
  r[8] = (m[0] * m[5] - m[1] * m[4]) * inv;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) out.m[row * 4 + col] = r[row * 3 + col];
  // Undoes the translation through the inverted block: scale 2 and shift 6 give 0.5 and -3, so 4
  // maps to 14 and back to 4.
  for (int row = 0; row < 3; ++row)
    out.m[row * 4 + 3] = -(r[row * 3 + 0] * m[3] + r[row * 3 + 1] * m[7] + r[row * 3 + 2] * m[11]);
  return out;
}

}  // namespace engine::detail

/*
 * Builds each shape as a list of triangles in y-down pixel coordinates and hands the list to the
 * draw batch. A fill sets the colour and empties the list with begin, adds its triangles, then
 * calls flush; adding before begin would use the previous shape's colour and lose the vertices.
 * Colour and white texel are copied into each vertex as it is added, so useWhite has to come
 * before the fill it is meant for.
 */
#include "engine/sdl/shape_painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kCornerSegments = 6;
constexpr int kEllipseSegments = 64;  // a multiple of 8 so the hole's box corners are hit exactly

// Clamping keeps the cast within a byte, and adding 0.5 rounds to nearest: 0.5 becomes 128, and
// 1.2 becomes 255.
Uint8 channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Rotates `point` about `centre`, counter-clockwise as seen on a y-down screen.
SDL_FPoint rotated(SDL_FPoint point, SDL_FPoint centre, float cosine, float sine) {
  // With y down, the sine terms have the opposite signs to the textbook form. At 90 degrees a
  // point 10 to the right of the centre lands 10 above it.
  const float dx = point.x - centre.x;
  const float dy = point.y - centre.y;
  return {centre.x + dx * cosine + dy * sine, centre.y - dx * sine + dy * cosine};
}

}  // namespace

SDL_Color toSdlColor(Color color) { return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)}; }

ShapePainter::ShapePainter(DrawBatch& batch) : batch_(batch) {
  vertices_.reserve(1024);
  outline_.reserve(64);
}

void ShapePainter::begin(Color color) {
  color_ = toSdlColor(color);
  vertices_.clear();
}

void ShapePainter::addTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
  vertices_.push_back({a, color_, whiteUv_});
  vertices_.push_back({b, color_, whiteUv_});
  vertices_.push_back({c, color_, whiteUv_});
}

void ShapePainter::addQuad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d) {
  // The quad is split along a to c, so its corners must be given in order around the edge.
  addTriangle(a, b, c);
  addTriangle(a, c, d);
}

void ShapePainter::addRect(float left, float top, float right, float bottom) {
  // fillCover relies on this: a strip with no width or height simply adds nothing.
  if (right <= left || bottom <= top) return;
  addQuad({left, top}, {right, top}, {right, bottom}, {left, bottom});
}

void ShapePainter::flush() {
  batch_.addTriangles(white_, vertices_.data(), static_cast<int>(vertices_.size()));
}

void ShapePainter::fillRect(const PixelRect& rect, Color color, float rotationDegrees) {
  if (color.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
  begin(color);
  if (rotationDegrees == 0) {
    addRect(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
    flush();
    return;
  }
  const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
  const float cosine = std::cos(radians), sine = std::sin(radians);
  const SDL_FPoint centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
  addQuad(rotated({rect.x, rect.y}, centre, cosine, sine), rotated({rect.x + rect.w, rect.y}, centre, cosine, sine),
          rotated({rect.x + rect.w, rect.y + rect.h}, centre, cosine, sine),
          rotated({rect.x, rect.y + rect.h}, centre, cosine, sine));
  flush();
}

void ShapePainter::fillRoundedRect(const PixelRect& rect, float radius, Color color, float rotationDegrees) {
  // The radius is held to half the shorter side so that opposite corners cannot overlap: a 100 by
  // 40 panel asked for 30 gets 20 and round ends. An empty rectangle ends up below 1 here and is
  // turned away by fillRect.
  radius = std::min({radius, rect.w / 2, rect.h / 2});
  if (radius < 1) {
    fillRect(rect, color, rotationDegrees);
    return;
  }
  if (color.a <= 0) return;
  begin(color);
  const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
  const float cosine = std::cos(radians), sine = std::sin(radians);
  const SDL_FPoint centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
  // Corner centres clockwise from the top right, each with the quarter arc it sweeps.
  const SDL_FPoint corners[4] = {{rect.x + rect.w - radius, rect.y + radius},
                                 {rect.x + rect.w - radius, rect.y + rect.h - radius},
                                 {rect.x + radius, rect.y + rect.h - radius},
                                 {rect.x + radius, rect.y + radius}};
  outline_.clear();
  for (int corner = 0; corner < 4; ++corner) {
    // Angle 0 points right and angles grow clockwise on the screen, so the top right corner starts
    // at -90 degrees, straight up, and each next corner starts 90 further on.
    const float startAngle = -std::numbers::pi_v<float> / 2 + static_cast<float>(corner) * std::numbers::pi_v<float> / 2;
    // Both ends of the arc are included, 7 points per corner and 28 in all; the straight sides
    // come from joining one arc's last point to the next one's first.
    for (int step = 0; step <= kCornerSegments; ++step) {
      const float angle = startAngle + static_cast<float>(step) / kCornerSegments * std::numbers::pi_v<float> / 2;
      const SDL_FPoint point{corners[corner].x + radius * std::cos(angle), corners[corner].y + radius * std::sin(angle)};
      outline_.push_back(rotated(point, centre, cosine, sine));
    }
  }
  // A fan from the centre fills the outline because the shape is convex; the remainder joins the
  // last point back to the first.
  for (size_t i = 0; i < outline_.size(); ++i) {
    addTriangle(centre, outline_[i], outline_[(i + 1) % outline_.size()]);
  }
  flush();
}

void ShapePainter::fillCover(const PixelRect& area, const PixelRect& hole, bool roundHole, Color color) {
  if (color.a <= 0) return;
  begin(color);
  const float areaRight = area.x + area.w, areaBottom = area.y + area.h;
  // The hole is cut to the area. One lying wholly to the right gives left = right = areaRight, and
  // the strips then cover the whole area.
  const float left = std::clamp(hole.x, area.x, areaRight);
  const float right = std::clamp(hole.x + hole.w, area.x, areaRight);
  const float top = std::clamp(hole.y, area.y, areaBottom);
  const float bottom = std::clamp(hole.y + hole.h, area.y, areaBottom);
  // The upper and lower strips span the full width and the side ones only the rows between, so no
  // pixel is covered twice; with a translucent colour an overlap would show darker.
  addRect(area.x, area.y, areaRight, top);           // above the hole
  addRect(area.x, bottom, areaRight, areaBottom);    // below
  addRect(area.x, top, left, bottom);                // left of it
  addRect(right, top, areaRight, bottom);            // right of it
  if (roundHole && hole.w > 0 && hole.h > 0) {
    // Between the ellipse and its box: each ellipse point joins the point of the box straight
    // out from the centre. The box may stick out of the area; the clip rectangle trims that.
    const float cx = hole.x + hole.w / 2, cy = hole.y + hole.h / 2;
    // Taken from the hole as given, not the clamped edges, so an ellipse partly outside the area
    // keeps its shape.
    const float rx = hole.w / 2, ry = hole.h / 2;
    auto onEllipse = [&](int i, float scale) {
      const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kEllipseSegments;
      const float c = std::cos(angle), s = std::sin(angle);
      // `scale` only chooses between the ellipse (0) and its box (1). Dividing by the larger of
      // cosine and sine pushes the point out to the box: at i = 8, 45 degrees, both are 0.707, the
      // stretch is 1.414 and the point is the box's corner.
      const float stretch = scale > 0 ? 1 / std::max(std::abs(c), std::abs(s)) : 1;
      return SDL_FPoint{cx + rx * c * stretch, cy + ry * s * stretch};
    };
    // On the last round i + 1 is 64, a full turn, which closes the ring at its starting point.
    for (int i = 0; i < kEllipseSegments; ++i) {
      addQuad(onEllipse(i, 0), onEllipse(i, 1), onEllipse(i + 1, 1), onEllipse(i + 1, 0));
    }
  }
  flush();
}

}  // namespace engine

#pragma once
// Flat-coloured shapes the renderer has no call for: rotated rectangles, rounded panels and the
// spotlight cover with its hole. Everything is turned into flat-coloured triangles for the draw
// batch, so neighbouring shapes go out as one call; the vertex buffers are kept between frames
// so drawing allocates nothing once warm.
#include <SDL.h>

#include <vector>

#include "engine/backend/backend.hpp"
#include "engine/sdl/draw_batch.hpp"
#include "engine/sdl/view_transform.hpp"

namespace engine {

SDL_Color toSdlColor(Color color);

class ShapePainter {
 public:
  explicit ShapePainter(DrawBatch& batch);

  // Shapes are drawn with the texel at `uv` of `texture` (plain white), so that they join the
  // runs of pictures on that texture; nullptr: with no texture at all.
  void useWhite(SDL_Texture* texture, SDL_FPoint uv) {
    white_ = texture;
    whiteUv_ = uv;
  }

  // `rotationDegrees` turns counter-clockwise on the screen, about the rectangle's centre.
  void fillRect(const PixelRect& rect, Color color, float rotationDegrees = 0);
  void fillRoundedRect(const PixelRect& rect, float radius, Color color, float rotationDegrees = 0);
  // Darkens `area` except for `hole` (a rectangle, or the ellipse inside it).
  void fillCover(const PixelRect& area, const PixelRect& hole, bool roundHole, Color color);

 private:
  void begin(Color color);
  void addTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c);
  void addQuad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d);
  void addRect(float left, float top, float right, float bottom);
  void flush();

  DrawBatch& batch_;
  SDL_Texture* white_ = nullptr;
  SDL_FPoint whiteUv_{0, 0};
  SDL_Color color_{};
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_FPoint> outline_;
};

}  // namespace engine

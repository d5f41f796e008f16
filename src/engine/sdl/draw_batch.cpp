/*
 * Gathers quads and triangles into one vertex list and one index list and sends them as a single
 * geometry call. Each shape passes through use(), which sends the gathered run first when the
 * texture or blending differs. The last run waits until flush() is called.
 */
#include "engine/sdl/draw_batch.hpp"

namespace engine {

DrawBatch::DrawBatch(SDL_Renderer* renderer) : renderer_(renderer) {
  vertices_.reserve(4096);
  indices_.reserve(6144);
}

void DrawBatch::use(SDL_Texture* texture, SDL_BlendMode blend) {
  if (texture == texture_ && blend == blend_) return;
  // Must come before the fields change, since flush() draws with them.
  flush();
  texture_ = texture;
  blend_ = blend;
}

void DrawBatch::addQuad(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color color, const SDL_FRect& uv,
                        bool mirror) {
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  if (texture != nullptr) SDL_GetTextureBlendMode(texture, &blend);
  use(texture, blend);
  // Read after use(), which may have emptied the list.
  const int first = static_cast<int>(vertices_.size());
  float left = uv.x, right = uv.x + uv.w;
  if (mirror) std::swap(left, right);
  const float top = uv.y, bottom = uv.y + uv.h;
  vertices_.push_back({corners[0], color, {left, top}});
  vertices_.push_back({corners[1], color, {right, top}});
  vertices_.push_back({corners[2], color, {right, bottom}});
  vertices_.push_back({corners[3], color, {left, bottom}});
  // Two triangles share the diagonal between corners 0 and 2: with first = 4 they are 4, 5, 6 and
  // 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
  ++stats_.quads;
}

void DrawBatch::addTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count) {
  if (count <= 0) return;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  if (texture != nullptr) SDL_GetTextureBlendMode(texture, &blend);
  use(texture, blend);
  const int first = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + count);
  for (int i = 0; i < count; ++i) indices_.push_back(first + i);
}

void DrawBatch::flush() {
  if (vertices_.empty()) return;
  if (nudge_ != 0) {
    // The whole run moves by the value set when it is sent, and clearing the list below keeps a
    // vertex from moving twice.
    for (SDL_Vertex& vertex : vertices_) vertex.position.y += nudge_;
  }
  // SDL blends untextured geometry by the renderer's draw mode.
  if (texture_ == nullptr) SDL_SetRenderDrawBlendMode(renderer_, blend_);
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++stats_.draws;
  // lastDrawn_ starts out null, so drewAny_ is what makes a first run without a texture count.
  if (!drewAny_ || texture_ != lastDrawn_) ++stats_.textureChanges;
  drewAny_ = true;
  lastDrawn_ = texture_;
  vertices_.clear();
  indices_.clear();
}

void DrawBatch::setClip(const SDL_Rect* clip) {
  flush();
  SDL_RenderSetClipRect(renderer_, clip);
}

DrawStats DrawBatch::takeStats() {
  const DrawStats taken = stats_;
  stats_ = {};
  drewAny_ = false;
  return taken;
}

}  // namespace engine

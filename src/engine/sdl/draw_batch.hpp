#pragma once
// Draws that follow each other with the same texture (or none: flat colour), the same blending
// and the same clip go to the renderer as one SDL_RenderGeometry call: a run of atlas pictures
// costs one draw instead of one each. The order of drawing is kept exactly: anything that differs
// from the run being gathered sends that run first. Turning, mirroring, tint and a gauge's
// partial source are in the vertices, so none of them breaks a run.
#include <SDL.h>

#include <vector>

namespace engine {

// What a frame's drawing cost in renderer calls (see SdlBackend::lastFrameStats).
struct DrawStats {
  int draws = 0;           // SDL_RenderGeometry calls sent
  int quads = 0;           // pictures and texts among them (flat shapes are not counted)
  int textureChanges = 0;  // runs that drew with another texture than the run before
};

class DrawBatch {
 public:
  explicit DrawBatch(SDL_Renderer* renderer);

  // A rectangle given by its four corners (top left, top right, bottom right, bottom left on
  // screen) showing `uv` of `texture` (left, top, width, height in 0..1; ignored without one).
  // `mirror` swaps the left and right of the source.
  void addQuad(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color color, const SDL_FRect& uv,
               bool mirror = false);
  // Triangles, three vertices each, drawn with `texture` (nullptr: flat colour).
  void addTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count);

  // Everything gathered goes to the renderer; call before any other drawing call and at the
  // end of the frame.
  void flush();
  // Changes the clip rectangle (nullptr: none) after sending what was gathered under the old one.
  void setClip(const SDL_Rect* clip);
  // A texture that is about to be destroyed: what was gathered with it goes first.
  void forget(SDL_Texture* texture) {
    if (texture == texture_ && !vertices_.empty()) flush();
  }

  // Moves everything sent from now on by `pixels` down the screen (up when negative).
  void setVerticalNudge(float pixels) { nudge_ = pixels; }

  // Counts since the last call, then starts counting afresh.
  DrawStats takeStats();

 private:
  void use(SDL_Texture* texture, SDL_BlendMode blend);

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  SDL_Texture* lastDrawn_ = nullptr;
  bool drewAny_ = false;
  float nudge_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  DrawStats stats_;
};

}  // namespace engine

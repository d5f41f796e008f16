#pragma once
// One SVG file, kept as text, that can be rasterised in parts. The root element's frame is
// rewritten for each part, so a big picture needs pixels only where it is seen, and parts can be
// rasterised on several threads at once: rasterise() touches nothing shared.
#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A rectangle of the picture's own coordinates (its viewBox).
struct SvgFrame {
  float x = 0, y = 0, width = 0, height = 0;
};

class SvgDocument {
 public:
  explicit SvgDocument(std::string text);

  // The root names its frame (a viewBox, or a width and a height), so parts can be framed.
  bool framed() const { return framed_; }
  // Width over height; 1 until known (an unframed picture learns it from its first raster).
  float aspect() const { return aspect_; }
  const SvgFrame& frame() const { return frame_; }

  // The pixels `area` of the whole picture drawn `fullWidth` x `fullHeight`, as an RGBA surface
  // of exactly area.w x area.h (the caller frees it), or nullptr. An unframed picture is always
  // rasterised whole, `fullWidth` wide.
  SDL_Surface* rasterise(const SDL_Rect& area, int fullWidth, int fullHeight) const;

  // The text that rasterise() hands to the SVG loader for `area` of the picture drawn
  // `fullWidth` wide: the root framed to the part,
  // without the top-level paths that lie wholly outside it (the loader's cost grows with every
  // shape it is given, seen or not).
  std::string partText(const SDL_Rect& area, int fullWidth) const;

 private:
  // A stretch of the text after the root's start tag: a top-level path whose bounds are known
  // (it can be left out of a part it does not reach), or anything else, always kept.
  struct Piece {
    std::size_t begin = 0, end = 0;
    bool bounded = false;
    SvgFrame bounds;
  };

  void readRoot();
  void readPieces(std::size_t bodyBegin);
  SDL_Surface* rasteriseWhole(int width) const;

  std::string text_;
  std::string head_;  // up to the root's last kept attribute
  std::vector<Piece> pieces_;
  SvgFrame frame_;
  float aspect_ = 1;
  bool framed_ = false;
};

}  // namespace engine

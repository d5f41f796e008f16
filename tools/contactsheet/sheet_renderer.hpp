#pragma once
// Lays pictures out in a grid, one cell each with its name underneath. Every folder starts a
// new row so ducks, eggs, world pieces and the UI kit read as separate blocks.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "picture_list.hpp"
#include "svg_raster.hpp"

namespace contactsheet {

struct SheetLayout {
  int cell = 128;      // picture box, pixels
  int columns = 16;
  int labelHeight = 30;
  int gap = 6;
};

struct SheetResult {
  SurfacePtr sheet;
  std::vector<std::string> failures;  // "name: reason"
};

class SheetRenderer {
 public:
  SheetRenderer(SheetLayout layout, TTF_Font* labelFont);
  SheetResult render(const PictureList& pictures) const;

 private:
  struct Placement {
    std::string name;
    int column = 0, row = 0;
  };
  std::vector<Placement> place(const std::vector<std::string>& names, int& rowCount) const;
  void drawChecker(SDL_Surface* sheet, const SDL_Rect& box) const;
  void drawPicture(SDL_Surface* sheet, const SDL_Rect& box, const PictureList& pictures,
                   const std::string& name, std::vector<std::string>& failures) const;
  void drawLabel(SDL_Surface* sheet, const SDL_Rect& box, const std::string& name) const;
  void drawLine(SDL_Surface* sheet, const std::string& text, int centreX, int top,
                int maxWidth) const;
  SDL_Rect cellBox(int column, int row) const;

  SheetLayout layout_;
  TTF_Font* font_;
};

}  // namespace contactsheet

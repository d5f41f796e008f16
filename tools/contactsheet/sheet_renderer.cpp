/*
 * Draws a list of pictures into one surface. The names are first given a column and row, which
 * fixes the number of rows and so the height of the sheet. Each cell is then painted in layers:
 * checker, picture, label. A picture that fails is noted in the result and the remaining cells are
 * still drawn.
 */
#include "sheet_renderer.hpp"

#include <algorithm>

namespace contactsheet {

namespace {

std::string folderOf(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

std::string leafOf(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

SheetRenderer::SheetRenderer(SheetLayout layout, TTF_Font* labelFont)
    : layout_(layout), font_(labelFont) {}

// Fills rows from left to right and breaks when a row is full or the folder changes. With 3
// columns, four names in "ducks" and one in "eggs" land at (0,0), (1,0), (2,0), (0,1) and (0,2),
// so rowCount is 3. Each name is compared only with the folder of the one before it, so names must
// arrive grouped by folder.
std::vector<SheetRenderer::Placement> SheetRenderer::place(const std::vector<std::string>& names,
                                                           int& rowCount) const {
  std::vector<Placement> placements;
  int column = 0, row = 0;
  std::string folder = names.empty() ? std::string() : folderOf(names.front());
  for (const std::string& name : names) {
    if (folderOf(name) != folder || column == layout_.columns) {
      if (column != 0) ++row;
      column = 0;
      folder = folderOf(name);
    }
    placements.push_back({name, column, row});
    ++column;
  }
  rowCount = names.empty() ? 0 : row + 1;
  return placements;
}

// Gives the picture box only; the label goes into the labelHeight pixels below it. With the
// default layout the steps are 134 across and 164 down, so column 2, row 1 starts at x = 274, y =
// 170.
SDL_Rect SheetRenderer::cellBox(int column, int row) const {
  const int pitchX = layout_.cell + layout_.gap;
  const int pitchY = layout_.cell + layout_.labelHeight + layout_.gap;
  return {layout_.gap + column * pitchX, layout_.gap + row * pitchY, layout_.cell, layout_.cell};
}

SheetResult SheetRenderer::render(const PictureList& pictures) const {
  int rows = 0;
  const std::vector<Placement> placements = place(pictures.names(), rows);
  // Must agree with the steps in cellBox: a gap before the first cell and one after each. The
  // default layout gives 6 + 16 * 134 = 2150 pixels.
  const int width = layout_.gap + layout_.columns * (layout_.cell + layout_.gap);
  // An empty list still gets the height of one row, because a surface without height would hold
  // nothing to save.
  const int height =
      layout_.gap + std::max(rows, 1) * (layout_.cell + layout_.labelHeight + layout_.gap);
  SheetResult result;
  result.sheet.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!result.sheet) {
    result.failures.push_back(std::string("sheet: ") + SDL_GetError());
    return result;
  }
  SDL_FillRect(result.sheet.get(), nullptr, SDL_MapRGBA(result.sheet->format, 236, 232, 224, 255));
  for (const Placement& placement : placements) {
    const SDL_Rect box = cellBox(placement.column, placement.row);
    drawChecker(result.sheet.get(), box);
    drawPicture(result.sheet.get(), box, pictures, placement.name, result.failures);
    drawLabel(result.sheet.get(), box, placement.name);
  }
  return result;
}

void SheetRenderer::drawChecker(SDL_Surface* sheet, const SDL_Rect& box) const {
  // A light checker shows where a picture is transparent without hiding pale colours.
  const int square = 16;
  for (int y = 0; y < box.h; y += square) {
    for (int x = 0; x < box.w; x += square) {
      const bool dark = ((x / square) + (y / square)) % 2 == 1;
      // Tiles at the right and bottom edges are trimmed to the box: in a 100 pixel cell the last
      // one starts at 96 and is 4 wide.
      SDL_Rect tile{box.x + x, box.y + y, std::min(square, box.w - x), std::min(square, box.h - y)};
      const Uint8 shade = dark ? 214 : 246;
      SDL_FillRect(sheet, &tile, SDL_MapRGBA(sheet->format, shade, shade, shade, 255));
    }
  }
}

void SheetRenderer::drawPicture(SDL_Surface* sheet, const SDL_Rect& box,
                                const PictureList& pictures, const std::string& name,
                                std::vector<std::string>& failures) const {
  std::string error;
  SurfacePtr picture = SvgRaster::load(pictures.fileOf(name), box.w, box.h, error);
  if (!picture) {
    failures.push_back(name + ": " + error);
    // A solid red cell marks a picture that did not load.
    SDL_FillRect(sheet, &box, SDL_MapRGBA(sheet->format, 230, 40, 40, 255));
    return;
  }
  if (!SvgRaster::hasVisiblePixel(picture.get())) failures.push_back(name + ": fully transparent");
  // Blending lets the checker show through transparent parts instead of being overwritten by them.
  SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
  // The loaded picture can be smaller than the box, so it is centred: one of 128 by 64 in a 128
  // cell starts 32 pixels down.
  SDL_Rect target{box.x + (box.w - picture->w) / 2, box.y + (box.h - picture->h) / 2, picture->w,
                  picture->h};
  SDL_BlitSurface(picture.get(), nullptr, sheet, &target);
}

void SheetRenderer::drawLabel(SDL_Surface* sheet, const SDL_Rect& box,
                              const std::string& name) const {
  if (font_ == nullptr) return;
  const int lineHeight = layout_.labelHeight / 2;
  const int centreX = box.x + box.w / 2;
  // Folder above, leaf name below, each with half the label height. The width limit equals the
  // distance between two cells, so neighbouring labels can touch but not overlap. A name without a
  // folder leaves the upper line blank.
  drawLine(sheet, folderOf(name), centreX, box.y + box.h + 1, box.w + layout_.gap);
  drawLine(sheet, leafOf(name), centreX, box.y + box.h + 1 + lineHeight, box.w + layout_.gap);
}

void SheetRenderer::drawLine(SDL_Surface* sheet, const std::string& text, int centreX, int top,
                             int maxWidth) const {
  if (text.empty()) return;
  SDL_Surface* line = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{50, 40, 36, 255});
  if (line == nullptr) return;
  // A name wider than its cell is cut on both sides rather than spilling into the next cell.
  SDL_Rect source{std::max(0, (line->w - maxWidth) / 2), 0, std::min(line->w, maxWidth), line->h};
  SDL_Rect target{centreX - source.w / 2, top, source.w, source.h};
  SDL_BlitSurface(line, &source, sheet, &target);
  SDL_FreeSurface(line);
}

}  // namespace contactsheet

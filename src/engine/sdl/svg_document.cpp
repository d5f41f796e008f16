#include "engine/sdl/svg_document.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

struct Attribute {
  std::string_view name, value;
  std::size_t begin = 0, end = 0;  // the whole `name="value"` within the text
};

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Reads the attribute starting at `at` (after white space) of a start tag; nullopt at the tag's
// end or when the tag cannot be read.
std::optional<Attribute> readAttribute(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] == '>' || text[at] == '/') return std::nullopt;
  std::size_t nameEnd = at;
  while (nameEnd < text.size() && text[nameEnd] != '=' && !isSpace(text[nameEnd]) && text[nameEnd] != '>') ++nameEnd;
  std::size_t eq = nameEnd;
  while (eq < text.size() && isSpace(text[eq])) ++eq;
  if (eq >= text.size() || text[eq] != '=') return std::nullopt;
  std::size_t quote = eq + 1;
  while (quote < text.size() && isSpace(text[quote])) ++quote;
  if (quote >= text.size() || (text[quote] != '"' && text[quote] != '\'')) return std::nullopt;
  const std::size_t close = text.find(text[quote], quote + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return Attribute{text.substr(at, nameEnd - at), text.substr(quote + 1, close - quote - 1), at, close + 1};
}

// Up to `count` numbers separated by white space or commas; how many were read.
int readNumbers(std::string_view value, float* out, int count) {
  const std::string copy(value);
  const char* at = copy.c_str();
  int read = 0;
  while (read < count) {
    while (*at != '\0' && (isSpace(*at) || *at == ',')) ++at;
    char* end = nullptr;
    const float number = std::strtof(at, &end);
    if (end == at) break;
    out[read++] = number;
    at = end;
  }
  return read;
}

// A length without units, or with px; 0 when it is something else (a percentage, em, …).
float readLength(std::string_view value) {
  float number = 0;
  if (readNumbers(value, &number, 1) != 1) return 0;
  const std::size_t unit = value.find_first_not_of("0123456789.+-eE \t");
  if (unit != std::string_view::npos && value.substr(unit, 2) != "px") return 0;
  return number;
}

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}


struct Bounds {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  void add(float x, float y, float spread) {
    if (!any) {
      left = x - spread, right = x + spread, top = y - spread, bottom = y + spread;
      any = true;
      return;
    }
    left = std::min(left, x - spread), right = std::max(right, x + spread);
    top = std::min(top, y - spread), bottom = std::max(bottom, y + spread);
  }
};

// Bounds of path data made of absolute moves, lines, curves and arcs: every point it names (a
// curve stays inside its control points; an arc inside twice its radius around its ends). Data
// with relative or smooth commands is not bounded here.
std::optional<Bounds> pathBounds(std::string_view data) {
  const std::string copy(data);
  const char* at = copy.c_str();
  Bounds bounds;
  char command = 0;
  float x = 0, y = 0;
  for (;;) {
    while (*at != '\0' && (isSpace(*at) || *at == ',')) ++at;
    if (*at == '\0') break;
    if (std::isalpha(static_cast<unsigned char>(*at)) != 0) {
      command = *at++;
      if (std::string_view("MLCQHVAZ").find(command) == std::string_view::npos) return std::nullopt;
      continue;
    }
    const int wanted = command == 'H' || command == 'V' ? 1 : command == 'C' ? 6 : command == 'Q' ? 4 : command == 'A' ? 7 : 2;
    if (command == 0 || command == 'Z') return std::nullopt;
    float n[7];
    for (int i = 0; i < wanted; ++i) {
      while (*at != '\0' && (isSpace(*at) || *at == ',')) ++at;
      char* end = nullptr;
      n[i] = std::strtof(at, &end);
      if (end == at) return std::nullopt;
      at = end;
    }
    if (command == 'H') {
      x = n[0];
      bounds.add(x, y, 0);
    } else if (command == 'V') {
      y = n[0];
      bounds.add(x, y, 0);
    } else if (command == 'A') {
      const float reach = 2 * std::max(std::abs(n[0]), std::abs(n[1]));
      bounds.add(x, y, reach);
      x = n[5], y = n[6];
      bounds.add(x, y, reach);
    } else {
      for (int i = 0; i < wanted; i += 2) bounds.add(n[i], n[i + 1], 0);
      x = n[wanted - 2], y = n[wanted - 1];
      if (command == 'M') command = 'L';
    }
  }
  if (!bounds.any) return std::nullopt;
  return bounds;
}

// The bounds of a `<path .../>` start tag, its stroke included, or nullopt when they cannot be
// told from its own attributes (a transform, a style, unbounded data).
std::optional<SvgFrame> pathElementBounds(std::string_view tag) {
  std::optional<Bounds> bounds;
  float strokeWidth = 1;
  bool stroked = false;
  std::size_t at = 5;  // after "<path"
  for (;;) {
    while (at < tag.size() && isSpace(tag[at])) ++at;
    const std::optional<Attribute> attribute = readAttribute(tag, at);
    if (!attribute) break;
    const std::string_view name = attribute->name;
    if (name == "d") {
      bounds = pathBounds(attribute->value);
      if (!bounds) return std::nullopt;
    } else if (name == "stroke") {
      stroked = attribute->value != "none";
    } else if (name == "stroke-width") {
      if (readNumbers(attribute->value, &strokeWidth, 1) != 1) return std::nullopt;
    } else if (name == "transform" || name == "style" || name == "class" || name == "stroke-miterlimit") {
      return std::nullopt;
    }
    at = attribute->end;
  }
  if (!bounds) return std::nullopt;
  // A mitred corner reaches at most twice the stroke's width beyond the outline.
  const float spread = stroked ? 2 * std::abs(strokeWidth) + 1 : 1;
  return SvgFrame{bounds->left - spread, bounds->top - spread, bounds->right - bounds->left + 2 * spread,
                  bounds->bottom - bounds->top + 2 * spread};
}

}  // namespace

SvgDocument::SvgDocument(std::string text) : text_(std::move(text)) { readRoot(); }

void SvgDocument::readRoot() {
  const std::string_view text = text_;
  std::size_t root = text.find("<svg");
  while (root != std::string_view::npos && root + 4 < text.size() && !isSpace(text[root + 4]) && text[root + 4] != '>') {
    root = text.find("<svg", root + 4);
  }
  if (root == std::string_view::npos || root + 4 >= text.size()) return;
  head_ = "<svg";
  std::size_t at = root + 4;
  float width = 0, height = 0, box[4] = {0, 0, 0, 0};
  bool boxed = false;
  for (;;) {
    while (at < text.size() && isSpace(text[at])) ++at;
    const std::optional<Attribute> attribute = readAttribute(text, at);
    if (!attribute) break;
    const std::string_view name = attribute->name;
    if (name == "viewBox") {
      boxed = readNumbers(attribute->value, box, 4) == 4 && box[2] > 0 && box[3] > 0;
    } else if (name == "width") {
      width = readLength(attribute->value);
    } else if (name == "height") {
      height = readLength(attribute->value);
    } else if (name != "preserveAspectRatio") {
      head_ += ' ';
      head_ += text.substr(attribute->begin, attribute->end - attribute->begin);
    }
    at = attribute->end;
  }
  if (at >= text.size() || text[at] != '>') return;  // a root that is empty or cannot be read
  head_ = std::string(text.substr(0, root)) + head_;
  readPieces(at);
  if (boxed) {
    frame_ = {box[0], box[1], box[2], box[3]};
  } else if (width > 0 && height > 0) {
    frame_ = {0, 0, width, height};
  } else {
    return;
  }
  framed_ = true;
  aspect_ = frame_.width / frame_.height;
}

void SvgDocument::readPieces(std::size_t bodyBegin) {
  const std::string_view text = text_;
  pieces_.clear();
  std::size_t kept = bodyBegin;  // the start of text not yet given to a piece
  int depth = 0;
  std::size_t at = text.find('<', bodyBegin + 1);
  while (at != std::string_view::npos) {
    if (text.compare(at, 4, "<!--") == 0) {
      const std::size_t close = text.find("-->", at);
      at = close == std::string_view::npos ? close : text.find('<', close);
      continue;
    }
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) break;
    const std::string_view tag = text.substr(at, close + 1 - at);
    if (tag.size() > 1 && tag[1] == '/') {
      --depth;
    } else if (tag[tag.size() - 2] != '/' && tag[1] != '?' && tag[1] != '!') {
      ++depth;
    } else if (depth == 0 && tag.compare(0, 5, "<path") == 0 && tag.size() > 5 && isSpace(tag[5])) {
      if (const std::optional<SvgFrame> bounds = pathElementBounds(tag)) {
        if (at > kept) pieces_.push_back(Piece{kept, at, false, {}});
        pieces_.push_back(Piece{at, close + 1, true, *bounds});
        kept = close + 1;
      }
    }
    at = text.find('<', close);
  }
  pieces_.push_back(Piece{kept, text.size(), false, {}});
}

std::string SvgDocument::partText(const SDL_Rect& area, int fullWidth) const {
  // One scale both ways, as the loader draws the whole picture: the last row may reach past it.
  const double perPixelX = static_cast<double>(frame_.width) / fullWidth;
  const double perPixelY = perPixelX;
  std::string part = head_;
  part += " width=\"" + std::to_string(area.w) + "\" height=\"" + std::to_string(area.h) + "\" viewBox=\"" +
          number(frame_.x + area.x * perPixelX) + ' ' + number(frame_.y + area.y * perPixelY) + ' ' +
          number(area.w * perPixelX) + ' ' + number(area.h * perPixelY) + "\" preserveAspectRatio=\"none\"";
  // The part's frame in the picture's coordinates; shapes beyond it (with a pixel to spare for
  // their smoothed edges) add nothing to its pixels.
  const double spareX = perPixelX * 2, spareY = perPixelY * 2;
  const double left = frame_.x + area.x * perPixelX - spareX, right = frame_.x + (area.x + area.w) * perPixelX + spareX;
  const double top = frame_.y + area.y * perPixelY - spareY, bottom = frame_.y + (area.y + area.h) * perPixelY + spareY;
  for (const Piece& piece : pieces_) {
    if (piece.bounded && (piece.bounds.x > right || piece.bounds.x + piece.bounds.width < left ||
                          piece.bounds.y > bottom || piece.bounds.y + piece.bounds.height < top)) {
      continue;
    }
    part.append(text_, piece.begin, piece.end - piece.begin);
  }
  return part;
}

SDL_Surface* SvgDocument::rasterise(const SDL_Rect& area, int fullWidth, int fullHeight) const {
  if (!framed_) return rasteriseWhole(fullWidth);
  if (area.w <= 0 || area.h <= 0 || fullWidth <= 0 || fullHeight <= 0) return nullptr;
  const std::string part = partText(area, fullWidth);
  SDL_RWops* source = SDL_RWFromConstMem(part.data(), static_cast<int>(part.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, area.w, area.h);
  SDL_RWclose(source);
  if (surface != nullptr && (surface->w < area.w || surface->h < area.h)) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

SDL_Surface* SvgDocument::rasteriseWhole(int width) const {
  // The image library leaks a little on text that is not a picture at all, so such text
  // never reaches it.
  if (text_.find("<svg") == std::string::npos) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(text_.data(), static_cast<int>(text_.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, 0);
  SDL_RWclose(source);
  return surface;
}

}  // namespace engine

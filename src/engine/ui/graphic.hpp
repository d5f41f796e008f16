#pragma once
// Widgets that paint: Image (a picture or a plain rectangle, with a fill gauge), Panel (a plain
// rounded fill), Text, and the spotlight cover. A graphic with raycastTarget catches touches:
// a touch that begins on it belongs to the UI. Images and panels catch by default, texts not.
#include <string>
#include <vector>

#include "engine/backend/backend.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
  // Adds this graphic's paint to `out`. `tint` carries a button's pressed or disabled look.
  virtual void appendDraw(const UiFrame& frame, Color tint, std::vector<UiDraw>& out) const = 0;
  // Whether a canvas point inside the frame catches the touch (the cover lets its hole through).
  virtual bool catches(const UiFrame& frame, Vec2 canvasPoint) const;
};

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(std::string pictureName) : picture(std::move(pictureName)) {}
  std::string picture;   // empty paints a plain rectangle of `color`
  float fillAmount = 1;  // 0..1, the visible fraction from the left
  void setOpacity(float a) { color.a = a; }
  void appendDraw(const UiFrame& frame, Color tint, std::vector<UiDraw>& out) const override;
};

class Panel : public Graphic {
 public:
  Panel() { color = {1, 1, 1, 0.9f}; }
  void appendDraw(const UiFrame& frame, Color tint, std::vector<UiDraw>& out) const override;
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; color = {0, 0, 0, 1}; }
  explicit Text(std::string value, float size = 40) : Text() { setText(std::move(value)); fontSize = size; }
  // `<br>` and "\n" both break lines.
  void setText(std::string value);
  const std::string& text() const { return text_; }
  const std::string& displayText() const { return display_; }  // breaks turned into '\n'
  float fontSize = 40;
  TextAlign align = TextAlign::Center;
  void setOpacity(float a) { color.a = a; }
  void appendDraw(const UiFrame& frame, Color tint, std::vector<UiDraw>& out) const override;

 private:
  std::string text_, display_;
};

// A dark cover over the whole canvas with a clear hole. The hole is this object's own rect, so
// moving or resizing the object (tweenSize) moves or resizes the hole. Touches outside the hole
// are caught; touches inside pass through to what lies below.
class SpotlightCover : public Graphic {
 public:
  SpotlightCover() { color = {0, 0, 0, 0.7f}; }
  bool roundHole = false;
  void appendDraw(const UiFrame& frame, Color tint, std::vector<UiDraw>& out) const override;
  bool catches(const UiFrame& frame, Vec2 canvasPoint) const override;
};

}  // namespace engine

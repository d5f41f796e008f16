/*
 * Turns the state of the painting widgets into UiDraw records and decides which canvas points they
 * catch. Each appendDraw adds one record to the caller's list, with the widget's colour multiplied
 * by the tint handed in. Image, Panel and Text place theirs through base(), which flattens the
 * frame to a centre, a scaled size and an angle. The cover instead paints the whole canvas and
 * uses its frame as the hole, so its touch test is inverted too.
 */
#include "engine/ui/graphic.hpp"

#include "engine/ui/canvas.hpp"

namespace engine {
namespace {

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

UiDraw base(UiDraw::Kind kind, const UiFrame& frame, Color color) {
  UiDraw d;
  d.kind = kind;
  const Vec2 c = frame.centre();
  const Vec2 s = frame.size();
  d.rect = {c.x, c.y, s.x, s.y};
  d.rotationDegrees = frame.rotationDegrees();
  d.color = color;
  return d;
}

}  // namespace

bool Graphic::catches(const UiFrame& frame, Vec2 canvasPoint) const {
  return raycastTarget && frame.contains(canvasPoint);
}

void Image::appendDraw(const UiFrame& frame, Color tint, std::vector<UiDraw>& out) const {
  UiDraw d = base(UiDraw::Kind::Image, frame, times(color, tint));
  d.picture = picture;
  // The clamp applies to the painted copy only; fillAmount itself keeps what the caller stored,
  // such as 1.2.
  d.fill = fillAmount < 0 ? 0 : (fillAmount > 1 ? 1 : fillAmount);
  out.push_back(d);
}

void Panel::appendDraw(const UiFrame& frame, Color tint, std::vector<UiDraw>& out) const {
  out.push_back(base(UiDraw::Kind::Panel, frame, times(color, tint)));
}

void Text::setText(std::string value) {
  text_ = std::move(value);
  // Counters are set many times a frame (a restored stack counts up unit by unit), so the
  // line breaks are found with one search each rather than a comparison at every character.
  display_.clear();
  display_.reserve(text_.size());
  std::size_t from = 0;
  for (std::size_t at = text_.find("<br>"); at != std::string::npos; at = text_.find("<br>", from)) {
    display_.append(text_, from, at - from);
    display_ += '\n';
    // Skips the four characters of the tag: "a<br>b" finds it at 1, resumes at 5 and gives "a\nb".
    from = at + 4;
  }
  display_.append(text_, from, std::string::npos);
}

void Text::appendDraw(const UiFrame& frame, Color tint, std::vector<UiDraw>& out) const {
  UiDraw d = base(UiDraw::Kind::Text, frame, times(color, tint));
  d.text = display_;
  // Text follows the frame's vertical scale only: size 40 under a scale of 1.5 is drawn at 60.
  d.fontSize = fontSize * frame.axisY.length();
  d.align = align;
  out.push_back(d);
}

void SpotlightCover::appendDraw(const UiFrame& frame, Color tint, std::vector<UiDraw>& out) const {
  UiDraw d;
  d.kind = UiDraw::Kind::Cover;
  d.rect = {0, 0, kCanvasWidth, kCanvasHeight};
  d.color = times(color, tint);
  const Vec2 c = frame.centre();
  const Vec2 s = frame.size();
  d.hole = {c.x, c.y, s.x, s.y};
  d.holeRound = roundHole;
  out.push_back(d);
}

bool SpotlightCover::catches(const UiFrame& frame, Vec2 canvasPoint) const {
  if (!raycastTarget) return false;
  // A closed hole lets nothing through, not even at its exact centre.
  if (frame.rectMax.x <= frame.rectMin.x || frame.rectMax.y <= frame.rectMin.y) return true;
  if (!roundHole) return !frame.contains(canvasPoint);
  const Vec2 p = frame.toLocal(canvasPoint);
  const float cx = (frame.rectMin.x + frame.rectMax.x) / 2, cy = (frame.rectMin.y + frame.rectMax.y) / 2;
  const float rx = (frame.rectMax.x - frame.rectMin.x) / 2, ry = (frame.rectMax.y - frame.rectMin.y) / 2;
  if (rx <= 0 || ry <= 0) return true;
  const float nx = (p.x - cx) / rx, ny = (p.y - cy) / ry;
  // Ellipse test in units of the radii. With radii 100 and 50, the offset (60, 40) gives 0.36 +
  // 0.64 = 1 and passes through, while (80, 40) gives 1.28 and is caught.
  return nx * nx + ny * ny > 1;
}

}  // namespace engine

/*
 * Builds the greeting card once, hidden, and joins it to the component that opens it later. The
 * builder gathers pointers to the widgets it makes in one struct and the wiring copies them over,
 * so building has to come first. No row gets its real words or picture here: each starts with an
 * empty text and a coin, inactive until a greeting uses it.
 */
#include "save/cycle/welcome_back_page.hpp"

#include <fmt/format.h>

#include "common/page_parts.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {
namespace {

constexpr float kWindowWidth = 1760;
constexpr engine::Vec2 kRowSize{1520, 128};
constexpr engine::Vec2 kPictureSize{112, 112};

// A widget held at the top (or the bottom) edge of its parent, `offset` from that edge.
engine::GameObject& pinTo(engine::GameObject& widget, float edge) {
  // Both anchors meet in one point, so the offset counts from that edge and still holds when the
  // card changes height. Edge 1 is the top and 0 the bottom, hence -110 for the title and 115 for
  // the button.
  widget.rect().anchorMin = {0.5f, edge};
  widget.rect().anchorMax = {0.5f, edge};
  return widget;
}

WelcomeBack::Row addRow(engine::GameObject& window, std::size_t i) {
  // Each greeting places the rows it uses (WelcomeBack::greet).
  engine::GameObject& row = engine::createWidget(window, fmt::format("awayLine{}", i + 1), kRowSize,
                                                 {0, -static_cast<float>(i) * WelcomeBack::kRowStep});
  auto& ground = row.addComponent<engine::Panel>();
  ground.color = palette::withAlpha(palette::white, 0.6f);
  ground.raycastTarget = false;
  WelcomeBack::Row parts;
  parts.holder = &row;
  parts.picture = &pageparts::addPicture(row, "picture", "ui/icon_coin", kPictureSize,
                                         {-kRowSize.x / 2 + 80, 0});
  parts.picture->raycastTarget = false;
  // The text is 1520 - 200 = 1320 wide and moved 80 to the right, which leaves the left end of the
  // row to the picture.
  parts.text = &pageparts::addText(row, "text", "", 44, {kRowSize.x - 200, kRowSize.y - 8},
                                   {80, 0});
  parts.text->align = engine::TextAlign::Left;
  row.setActive(false);
  return parts;
}

}  // namespace

WelcomeBackPage buildWelcomeBackPage(engine::GameObject& pageCanvas) {
  WelcomeBackPage parts;
  engine::GameObject& page = pageparts::addCover(pageCanvas, "welcomeBack");
  // Room for all five rows: 290 + 230 + 138 * 5 = 1210.
  const float tallest = WelcomeBack::kHeaderHeight + WelcomeBack::kFooterHeight +
                        WelcomeBack::kRowStep * static_cast<float>(WelcomeBackPage::kRowCount);
  engine::GameObject& window = engine::createWidget(page, "window", {kWindowWidth, tallest});
  window.addComponent<engine::Image>("ui/panel");
  auto& clock = pageparts::addPicture(window, "clock", "ui/icon_clock", {170, 170},
                                      {-kWindowWidth / 2 + 190, -140});
  clock.raycastTarget = false;
  pinTo(clock.gameObject(), 1);
  pinTo(pageparts::addText(window, "title", welcometext::kTitle, 84, {1200, 110}, {0, -110}).gameObject(), 1);
  parts.subtitle = &pageparts::addText(window, "subtitle", "", 52, {1400, 80}, {0, -210});
  pinTo(parts.subtitle->gameObject(), 1);
  for (std::size_t i = 0; i < WelcomeBackPage::kRowCount; ++i) parts.rows.push_back(addRow(window, i));
  parts.ok = &pageparts::addButton(window, "welcomeBackOk", "확인", {440, 130}, {0, 115});
  pinTo(parts.ok->gameObject(), 0);
  page.setActive(false);
  parts.page = &page;
  parts.window = &window;
  return parts;
}

void wireWelcomeBackPage(const WelcomeBackPage& page, WelcomeBack& welcome) {
  welcome.page = page.page;
  welcome.window = page.window;
  welcome.subtitle = page.subtitle;
  welcome.rows = page.rows;
  // The action holds a reference, so the component has to outlive the last press of this button.
  page.ok->addAction([&welcome] { welcome.invokeWelcomeOk(); });
}

}  // namespace game

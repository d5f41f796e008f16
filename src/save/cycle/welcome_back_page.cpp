#include "save/cycle/welcome_back_page.hpp"

#include <fmt/format.h>

#include "common/page_parts.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kWindowSize{1760, 1160};
constexpr engine::Vec2 kRowSize{1520, 128};
constexpr float kRowStep = 138;
constexpr float kFirstRowY = 230;
constexpr engine::Vec2 kPictureSize{112, 112};

WelcomeBack::Row addRow(engine::GameObject& window, std::size_t i) {
  const float y = kFirstRowY - static_cast<float>(i) * kRowStep;
  engine::GameObject& row = engine::createWidget(window, fmt::format("awayLine{}", i + 1), kRowSize, {0, y});
  auto& ground = row.addComponent<engine::Panel>();
  ground.color = palette::withAlpha(palette::white, 0.6f);
  ground.raycastTarget = false;
  WelcomeBack::Row parts;
  parts.holder = &row;
  parts.picture = &pageparts::addPicture(row, "picture", "ui/icon_coin", kPictureSize,
                                         {-kRowSize.x / 2 + 80, 0});
  parts.picture->raycastTarget = false;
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
  engine::GameObject& window = engine::createWidget(page, "window", kWindowSize);
  window.addComponent<engine::Image>("ui/panel");
  pageparts::addPicture(window, "clock", "ui/icon_clock", {170, 170}, {-kWindowSize.x / 2 + 190, 420})
      .raycastTarget = false;
  pageparts::addText(window, "title", welcometext::kTitle, 84, {1200, 110}, {0, 455});
  parts.subtitle = &pageparts::addText(window, "subtitle", "", 52, {1400, 80}, {0, 355});
  for (std::size_t i = 0; i < WelcomeBackPage::kRowCount; ++i) parts.rows.push_back(addRow(window, i));
  parts.ok = &pageparts::addButton(window, "welcomeBackOk", "확인", {440, 130}, {0, -470});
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
  page.ok->addAction([&welcome] { welcome.invokeWelcomeOk(); });
}

}  // namespace game

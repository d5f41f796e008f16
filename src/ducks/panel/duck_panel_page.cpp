/*
 * Builds the whole duck panel page once, hidden, and returns pointers to its parts. The container
 * holds the backdrop, the panel and the sale question; the duckfeedslider on the panel does the
 * work. Helpers add widgets in a fixed order and store each one in the page handle, in the slider,
 * or in both, so the slider can fill the labels and the buttons can call it. Closing goes through
 * the background component instead, and linkDuckPanel passes the parts a duck tints or opens to
 * the ducks' shared links.
 */
#include "ducks/panel/duck_panel_page.hpp"

#include <string>

#include "common/page_parts.hpp"
#include "ducks/duck_prefab.hpp"
#include "ducks/panel/backdrop_veil.hpp"
#include "ducks/panel/background.hpp"
#include "ducks/panel/duckfeedslider.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {
namespace {

using pageparts::addButton;
using pageparts::addPicture;
using pageparts::addStretched;
using pageparts::addText;

// Canvas layout (2560 x 1440, origin at the centre): the panel fills most of the right half.
constexpr engine::Vec2 kPanelSize{1120, 1240};
// The panel spans x 40 to 1160 and y -620 to 620, which leaves the left half free and a margin of
// 120 at the canvas's right edge.
constexpr engine::Vec2 kPanelCentre{600, 0};
constexpr float kLabelFont = 44;
constexpr float kValueFont = 50;
constexpr engine::Vec2 kGaugeSize{940, 56};
// Set 360 apart, buttons this wide leave 30 units between neighbours in the bottom row.
constexpr engine::Vec2 kButtonSize{330, 140};
constexpr float kCardsY = 250;    // portrait and numbers
constexpr float kGaugesY = -150;  // food time and experience

engine::Slider& addGauge(engine::GameObject& parent, const char* name, engine::Vec2 at) {
  engine::Slider& gauge = pageparts::addGauge(parent, name, kGaugeSize, at);
  gauge.backgroundColor = palette::white;  // the pictures carry their own colours
  gauge.fillColor = palette::white;
  return gauge;
}

// The panel's coloured parts come first, as its children 0..3: the header band, the portrait
// frame, the card behind the numbers (its colour also goes to the sale question) and the
// card behind the gauges.
void addColouredParts(DuckPanelPage& page) {
  // These must be the first widgets added to the panel: ducksellpage reads the sale colour from
  // child 2, so a widget added before them would make it pick the wrong part.
  engine::GameObject& panel = *page.panel;
  const float top = kPanelSize.y / 2;
  page.colours[0] = &addPicture(panel, "color", "", {kPanelSize.x - 60, 140}, {0, top - 110})
                         .gameObject();
  page.colours[1] = &addPicture(panel, "color2", "ui/slot", {320, 320}, {-330, kCardsY})
                         .gameObject();
  page.colours[2] = &addPicture(panel, "color3", "ui/panel", {600, 340}, {220, kCardsY})
                         .gameObject();
  page.colours[3] = &addPicture(panel, "color4", "ui/panel", {kPanelSize.x - 80, 380}, {0, kGaugesY})
                         .gameObject();
}

// value refers to one of the slider's own pointers, so each call links a label that Textdef2 fills
// later. The caption box ends at x 250 and the number box starts at 260.
void addStatRow(engine::GameObject& panel, const char* name, const char* caption, float y,
                engine::Text*& value) {
  auto& label = addText(panel, std::string(name) + "Caption", caption, kLabelFont, {300, 70}, {100, y});
  label.align = engine::TextAlign::Left;
  value = &addText(panel, name, "", kValueFont, {220, 70}, {370, y});
  value->align = engine::TextAlign::Right;
}

void addNumbers(DuckPanelPage& page, duckfeedslider& shown) {
  engine::GameObject& panel = *page.panel;
  const float top = kPanelSize.y / 2;
  shown.duckname_t = &addText(panel, "duckname_t", "", 64, {900, 100}, {0, top - 110},
                              palette::ink);
  page.ducksprite = &addPicture(panel, "ducksprite", "", {280, 280}, {-330, kCardsY + 5}).gameObject();
  addStatRow(panel, "duckProduce_h_t", "시간당 코인", kCardsY + 120, shown.duckProduce_h_t);
  addStatRow(panel, "duckeat_t", "먹이 사용량", kCardsY + 40, shown.duckeat_t);
  addStatRow(panel, "ducklevel_t", "레벨", kCardsY - 40, shown.ducklevel_t);
  addStatRow(panel, "duckprice_t", "판매가", kCardsY - 120, shown.duckprice_t);
}

void addGauges(DuckPanelPage& page, duckfeedslider& shown) {
  engine::GameObject& panel = *page.panel;
  // The rows below hang from this height, -20: the food gauge lands at -95, the experience caption
  // at -195 and its gauge at -270. The card behind them spans 40 down to -340, so both groups fit
  // on it.
  const float food = kGaugesY + 130;
  addText(panel, "foodCaption", "남은 먹이 시간", kLabelFont, {500, 70}, {-200, food}).align =
      engine::TextAlign::Left;
  shown.hour_t = &addText(panel, "hour_t", "00", kValueFont, {80, 70}, {210, food});
  addText(panel, "colon1", ":", kValueFont, {30, 70}, {265, food});
  shown.min_t = &addText(panel, "min_t", "00", kValueFont, {80, 70}, {320, food});
  addText(panel, "colon2", ":", kValueFont, {30, 70}, {375, food});
  shown.sec_t = &addText(panel, "sec_t", "00", kValueFont, {80, 70}, {430, food});
  shown.duckfeedSlider = &addGauge(panel, "duckfeedSlider", {0, food - 75});
  addText(panel, "expCaption", "경험치", kLabelFont, {500, 70}, {-200, food - 175}).align =
      engine::TextAlign::Left;
  shown.expSlider = &addGauge(panel, "expSlider", {0, food - 250});
}

void addControls(DuckPanelPage& page, duckfeedslider& shown) {
  engine::GameObject& panel = *page.panel;
  // Composing sits in the middle, so the row stays balanced while it is hidden.
  const float y = -kPanelSize.y / 2 + 130;
  page.feedButton = &addButton(panel, "feedButton", "먹이주기", kButtonSize, {-360, y});
  page.composeButton = &addButton(panel, "composeButton", "합성하기", kButtonSize, {0, y});
  page.sellButton = &addButton(panel, "sellButton", "판매하기", kButtonSize, {360, y});
  // The handlers capture the slider and not page: buildDuckPanelPage returns page by value, so a
  // kept reference to it could dangle, while the slider sits on the same panel as the buttons.
  page.feedButton->addAction([&shown] { shown.feedButton(); });
  page.sellButton->addAction([&shown] { shown.ducksellpage(); });
  page.composeButton->addAction([&shown] { shown.composebutton(); });
  // showDuck turns this control on or off for each duck, depending on whether composeDirect is
  // set.
  shown.composeControl = &page.composeButton->gameObject();
}

// The cross in the panel's corner closes it the way a tap beside it does, so a new player who
// has not found the backdrop is not stuck.
void addCloseControl(DuckPanelPage& page) {
  const engine::Vec2 corner{kPanelSize.x / 2 - 70, kPanelSize.y / 2 - 70};
  page.closeButton = &pageparts::addPictureButton(*page.panel, "close", "ui/close", {120, 120}, corner);
  background* closer = page.closer;
  page.closeButton->addAction([closer] { closer->InvokeClickX(); });
}

void addFeedLack(DuckPanelPage& page, duckfeedslider& shown, std::string_view message) {
  engine::GameObject& notice =
      pageparts::addNoticePage(*page.panel, "feedLack", message, {1000, 560}, {0, 0});
  // feedButton opens this when feednum is below duckeat: with 3 feed and a duck that eats 5, the
  // notice shows and no feed is taken.
  shown.feedLack = &notice;
  shown.deniedSound = &page.panel->addComponent<engine::Sound>("denied");
  page.feedLack = &notice;
}

void addSellPage(DuckPanelPage& page, duckfeedslider& shown) {
  // Hung on the container and not the panel, so its cover also lies over the backdrop and the
  // cross. It keeps its own active flag, so ducksellbutton hides it separately; otherwise the
  // question would still be up when the next duck opens the panel.
  engine::GameObject& sellpage = addStretched(*page.container, "sellpage");
  pageparts::addCover(sellpage, "cover");
  engine::Image& card = addPicture(sellpage, "card", "ui/panel", {1000, 560}, kPanelCentre);
  shown.sellPicture = &card;
  shown.sellQuestion =
      &addText(card.gameObject(), "question", "", 60, {900, 200}, {0, 90}, palette::ink);
  page.sellAccept = &addButton(card.gameObject(), "accept", "판매", kButtonSize, {-200, -150});
  page.sellCancel = &addButton(card.gameObject(), "cancel", "취소", kButtonSize, {200, -150});
  // Accept starts a timer in the slider, and cancel is ignored while that timer runs, so the page
  // stays up until the sale completes.
  page.sellAccept->addAction([&shown] { shown.invokeSellButton(); });
  page.sellCancel->addAction([&shown] { shown.cancelSell(); });
  sellpage.setActive(false);
  page.sellpage = &sellpage;
  shown.sellpage = &sellpage;
}

}  // namespace

DuckPanelPage buildDuckPanelPage(engine::GameObject& pages, feeding* feedUI, money* coins,
                                 std::string_view feedLackText) {
  DuckPanelPage page;
  page.container = &addStretched(pages, "duckUIparent");

  page.backdrop = &addStretched(*page.container, "background");
  page.backdrop->setTag("background");
  page.backdrop->addComponent<BackdropVeil>().color = {0, 0, 0, 1};
  page.closer = &page.backdrop->addComponent<background>();
  page.closer->X = page.container;
  background* closer = page.closer;
  page.backdrop->addComponent<engine::Button>().addAction([closer] { closer->InvokeClickX(); });

  // Must stay a direct child of the container: the slider closes the page by hiding its own
  // parent, after a sale and when composing starts.
  page.panel = &engine::createWidget(*page.container, "duckUI", kPanelSize, kPanelCentre);
  page.panel->addComponent<engine::Image>("ui/panel");
  duckfeedslider& shown = page.panel->addComponent<duckfeedslider>();
  page.slider = &shown;
  // Both links may be null: without feedUI the feed button does nothing, and without coins a sale
  // adds nothing to the balance.
  shown.feedUI = feedUI;
  shown.moneyobject = coins;
  shown.sound1 = &page.panel->addComponent<engine::Sound>("click");
  shown.feedsound = &page.panel->addComponent<engine::Sound>("feed");

  addColouredParts(page);
  addNumbers(page, shown);
  addGauges(page, shown);
  addControls(page, shown);
  addCloseControl(page);
  addFeedLack(page, shown, feedLackText);
  addSellPage(page, shown);

  page.container->setActive(false);
  return page;
}

// Copies pointers only, so the page handle may go afterwards, but it has to be fully built first.
// The colour parts keep their order: colours[0] becomes color and colours[3] becomes color4.
void linkDuckPanel(const DuckPanelPage& page, DuckSceneLinks& links) {
  links.duckUI = page.panel;
  links.duckUIparent = page.container;
  links.color = page.colours[0];
  links.color2 = page.colours[1];
  links.color3 = page.colours[2];
  links.color4 = page.colours[3];
  links.background = page.backdrop;
  links.ducksprite = page.ducksprite;
}

}  // namespace game

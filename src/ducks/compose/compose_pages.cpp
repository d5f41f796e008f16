/*
 * Creates the composing panel on an object of its own, then builds its pages on the canvas and
 * stores each in the panel's fields. The buttons call straight back into the panel, which shows
 * and hides the pages from then on. Pages are created from the bottom up: list, confirmation,
 * notices, hints. The links to the farm, such as `moneyobj`, `state` and `duckcollect`, are not
 * set here and are left to the caller.
 */
#include "ducks/compose/compose_pages.hpp"

#include "common/page_parts.hpp"
#include "ducks/compose/duck_compose.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {
namespace {

using pageparts::addButton;
using pageparts::addText;

constexpr engine::Vec2 kListWindow{1560, 1240};
constexpr engine::Vec2 kListView{1360, 820};
constexpr engine::Vec2 kConfirmWindow{1240, 640};

constexpr const char* kListTitle = "함께 합성할 오리를 골라 주세요";
constexpr const char* kRefused = "이 오리는 더 이상 합성할 수 없어요.\n코인은 그대로예요.";
constexpr const char* kHouseHint = "코인 집이 더 많이 모을 수 있게 되었어요!";
constexpr const char* kHerdHint = "키울 수 있는 오리가 늘었어요!";

// A hint page: a title and two lines, before and after, with an arrow between them.
engine::GameObject& buildHintPage(engine::GameObject& canvas, const char* name, const char* title,
                                  engine::Text*& before, engine::Text*& after) {
  engine::GameObject& page = pageparts::addNoticePage(canvas, name, title);
  // Lifts the title from the notice's usual 90 to 170, clearing the row at 20 for the two values
  // and the arrow.
  page.findChild("message")->setLocalPosition({0, 170, 0});
  before = &addText(page, "before", "", 64, {360, 100}, {-260, 20});
  addText(page, "arrow", "→", 64, {120, 100}, {0, 20});
  // Both values start empty; the panel writes them each time, just before it pops the page up.
  after = &addText(page, "after", "", 64, {360, 100}, {260, 20});
  return page;
}

}  // namespace

duckCompose& buildComposePages(engine::GameObject& pageCanvas, const ComposePageTexts& texts) {
  engine::Scene& scene = pageCanvas.scene();
  engine::GameObject& holder = scene.createObject("duckCompose");
  auto& compose = holder.addComponent<duckCompose>();
  compose.clickAudio = &holder.addComponent<engine::Sound>("click");
  compose.effectSound = &holder.addComponent<engine::Sound>("levelup");
  // The button actions copy this pointer, so the panel has to live as long as the pages do.
  duckCompose* panel = &compose;

  // The candidate list.
  engine::GameObject& list = pageparts::addCover(pageCanvas, "composeList");
  engine::GameObject& window = engine::createWidget(list, "window", kListWindow);
  window.addComponent<engine::Image>("ui/panel");
  addText(window, "title", kListTitle, 66, {1300, 110}, {0, 520});
  engine::GameObject& view = engine::createWidget(window, "candidates", kListView, {0, -20});
  auto& scroller = view.addComponent<engine::ScrollList>();
  engine::GameObject& content = engine::createWidget(view, "Composelist", kListView);
  // With its pivot on the top edge, and that edge placed 410 above the view's middle (half of
  // 820), the content grows downward from the top of the view as candidates are added.
  content.rect().pivot = {0.5f, 1.0f};
  content.setLocalPosition({0, kListView.y / 2, 0});
  scroller.content = &content;
  addButton(window, "composeCancel", "취소", {360, 130}, {0, -520}).addAction([panel] { panel->cancelCompose(); });
  list.setActive(false);
  compose.scroll = &list;
  // The view lies inside the list but is hidden separately when the pages close, so showing the
  // list alone is not enough: `takeMainDuck` has to switch the view on again.
  compose.slider = &view;

  // The confirmation.
  engine::GameObject& confirm = pageparts::addCover(pageCanvas, "composeConfirm");
  engine::GameObject& card = engine::createWidget(confirm, "window", kConfirmWindow);
  card.addComponent<engine::Image>("ui/panel");
  // Left blank because the price depends on the pair; `select2` fills it in before the page opens.
  compose.question = &addText(card, "question", "", 64, {1000, 200}, {0, 90});
  addButton(card, "composeOk", "합성", {360, 130}, {-220, -170}).addAction([panel] { panel->composeButton(); });
  addButton(card, "composeNo", "취소", {360, 130}, {220, -170}).addAction([panel] { panel->cancelCompose(); });
  confirm.setActive(false);
  compose.ImageOK = &confirm;

  // The notices, above the list and the confirmation.
  compose.moneylack = &pageparts::addNoticePage(pageCanvas, "composeMoneyLack", texts.moneyLack);
  compose.failimage = &pageparts::addNoticePage(pageCanvas, "composeHerdFull", texts.herdFull);
  engine::GameObject* full = compose.failimage;
  // Moves "ok" off the centre to make room for a second button: at 360 wide they span -400 to -40
  // and 40 to 400.
  full->findChild("ok")->setLocalPosition({-220, -150, 0});
  addButton(*full, "herdHint", "오리 자리", {360, 130}, {220, -150}).addAction([panel] { panel->duckupui(); });
  compose.refused = &pageparts::addNoticePage(pageCanvas, "composeRefused", kRefused);
  compose.houseupimg = &buildHintPage(pageCanvas, "houseHintPage", kHouseHint, compose.houseBefore, compose.houseAfter);
  compose.duckupimg = &buildHintPage(pageCanvas, "herdHintPage", kHerdHint, compose.herdBefore, compose.herdAfter);
  return compose;
}

}  // namespace game

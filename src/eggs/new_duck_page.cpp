/*
 * Builds and drives the page that announces a duck kind. buildNewDuckPage creates it once, hidden,
 * and stores pointers to the parts that vary; fill writes a kind's picture, colour and name into
 * them, and show and hide switch the whole cover. One page serves many kinds, so fill has to come
 * before show, or the page appears with the previous kind or with none.
 */
#include "eggs/new_duck_page.hpp"

#include "common/page_parts.hpp"
#include "ducks/duck_condition.hpp"
#include "eggs/collection/collectiongo.hpp"
#include "engine/anim/tween.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {
namespace {

using pageparts::addButton;
using pageparts::addPicture;
using pageparts::addText;

constexpr engine::Vec2 kWindowSize{1500, 1200};

}  // namespace

// Changes the contents without touching visibility. Each part is optional, and `position` goes to
// the book button as the kind to open on.
void NewDuckPage::fill(const duckCondition& kind, std::int32_t position) {
  if (picture != nullptr) picture->picture = kind.grownPicture;
  // The halo, ribbon and pedestal take the kind's top colour; the duck's picture is not in this
  // list and keeps its own colours.
  for (engine::Image* part : tinted)
    if (part != nullptr) part->color = kind.topcolor;
  if (name != nullptr) name->setText(kind.duckname);
  if (bookButton != nullptr) bookButton->ducknum = position;
}

// Only the window pops in. The cover around it is there at once.
void NewDuckPage::show() {
  gameObject().setActive(true);
  if (window != nullptr) engine::popIn(*window);
}

void NewDuckPage::hide() { gameObject().setActive(false); }

NewDuckPage& buildNewDuckPage(engine::GameObject& pageCanvas, const std::string& objectName,
                              const std::string& title, const std::string& bookLabel) {
  engine::GameObject& cover = pageparts::addCover(pageCanvas, objectName);
  auto& page = cover.addComponent<NewDuckPage>();
  engine::GameObject& window = engine::createWidget(cover, "window", kWindowSize);
  window.addComponent<engine::Image>("ui/panel");
  page.window = &window;

  engine::Image& halo = addPicture(window, "halo", "ui/halo", {760, 760}, {0, 40});
  engine::Image& pedestal = addPicture(window, "pedestal", "ui/pedestal", {620, 240}, {0, -230});
  page.picture = &addPicture(window, "picture", "", {560, 560}, {0, 40});
  engine::Image& ribbon = addPicture(window, "ribbon", "ui/ribbon", {1300, 238}, {0, 470});
  // These pictures are decoration, so they are kept out of raycasts and cannot take presses meant
  // for the buttons.
  for (engine::Image* part : {&halo, &pedestal, page.picture, &ribbon}) part->raycastTarget = false;
  page.tinted = {&halo, &ribbon, &pedestal};
  addText(window, "title", title, 66, {1040, 120}, {0, 486});
  page.name = &addText(window, "name", "", 84, {1100, 120}, {0, -370});

  engine::Button& ok = addButton(window, "ok", "확인", {400, 140}, {0, -500});
  // `page` refers to the component on the cover, so the capture outlives this function along with
  // the page itself.
  ok.addAction([&page] { page.hide(); });
  // The book opens from here once the collection book is part of the farm; until then the
  // button keeps the kind it would open on, hidden.
  engine::Button& book = addButton(window, "collectiongo", bookLabel, {400, 140}, {480, -500});
  page.bookButton = &book.gameObject().addComponent<collectiongo>();
  book.gameObject().setActive(false);

  // Hidden last, after the parts are linked, so the page stays out of sight until show is called.
  cover.setActive(false);
  return page;
}

}  // namespace game

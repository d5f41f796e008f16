/*
 * Switches between two pages by number. The buttons look up the Winddirector on their direct
 * object, change its pagenum and call Wdirect to apply it; a missing director or page is skipped.
 */
#include "fx/winddirector.hpp"

#include "engine/scene/game_object.hpp"

namespace game {
namespace {

void show(engine::GameObject* page, bool shown) {
  if (page != nullptr) page->setActive(shown);
}

Winddirector* directorOf(engine::GameObject* holder) {
  return holder != nullptr ? holder->getComponent<Winddirector>() : nullptr;
}

}  // namespace

// Sets only the number; the pages keep their active state until Wdirect runs.
void Winddirector::start() { pagenum = 0; }

void Winddirector::Wdirect() {
  if (pagenum == 0) {
    show(Wbox[0], true);
    show(Wbox[1], false);
  } else if (pagenum == 1) {
    show(Wbox[0], false);
    show(Wbox[1], true);
  }
}

void windbutton1::windbutton() {
  Winddirector* switcher = directorOf(direct);
  // The guard keeps pagenum within 0 and 1, the two values Wdirect handles.
  if (switcher == nullptr || switcher->pagenum == 1) return;
  ++switcher->pagenum;
  switcher->Wdirect();
}

void windbutton2::windbutton() {
  Winddirector* switcher = directorOf(direct);
  if (switcher == nullptr || switcher->pagenum == 0) return;
  --switcher->pagenum;
  switcher->Wdirect();
}

}  // namespace game

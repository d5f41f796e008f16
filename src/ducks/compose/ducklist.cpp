/*
 * Rebuilds the grid of candidate buttons from the ducks that are children of this component's
 * object. Each build empties the holder, walks the field in child order, gives the accepted ducks
 * consecutive slots and then sizes the holder to the rows used. A press passes the button's own
 * object to the composing panel.
 */
#include "ducks/compose/ducklist.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <string>
#include <vector>

#include "common/page_parts.hpp"
#include "ducks/compose/duck_compose.hpp"
#include "ducks/duck_condition.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {

void ducklist::buildCandidates(std::int32_t index) {
  // The index is only stored; the duck to leave out comes from composer->mainduck, which must be
  // set before this call.
  mynum = index;
  duckbutton();
}

void ducklist::duckbutton() {
  if (Composelist == nullptr) return;
  // Detached at once, so the new buttons take their places from the first slot this frame.
  std::vector<engine::GameObject*> old(Composelist->children().begin(), Composelist->children().end());
  for (engine::GameObject* button : old) {
    button->setParent(nullptr);
    scene().destroy(*button);
  }
  // With no composer or no first duck this is null, and no duck is left out.
  const engine::GameObject* first = composer != nullptr ? composer->mainduck.get() : nullptr;
  int slot = 0;
  for (engine::GameObject* child : gameObject().children()) {
    if (!child->compareTag("duck") || child == first || child->isDestroyed()) continue;
    addButton(*child, slot++);
  }
  // Rounds up to whole rows: 9 slots give (9 + 3) / 4 = 3 rows, and none give 0.
  const int rows = (slot + kColumns - 1) / kColumns;
  engine::GameObject* view = Composelist->parent();
  const float viewHeight = view != nullptr ? view->rect().sizeDelta.y : 0;
  const float height = std::max(viewHeight, static_cast<float>(rows) * kCellHeight);
  // The holder hangs from the view's top edge (its pivot), so growing it only adds rows below.
  Composelist->rect().sizeDelta.y = height;
}

void ducklist::addButton(engine::GameObject& fieldDuck, int slot) {
  const auto* record = fieldDuck.getComponent<duckCondition>();
  if (record == nullptr) return;
  const float width = Composelist->rect().sizeDelta.x;
  const int column = slot % kColumns;
  const int row = slot / kColumns;
  // Slot 5 is column 1, row 1; in a holder 1320 wide its centre is x = -660 + 330 * 1.5 = -165, y
  // = -600.
  const engine::Vec2 at{-width / 2 + kCellWidth * (static_cast<float>(column) + 0.5f),
                        -kCellHeight * (static_cast<float>(row) + 0.5f)};
  engine::GameObject& cell =
      engine::createWidget(*Composelist, fmt::format("candidate{}", slot), {kCellWidth - 30, kCellHeight - 30});
  cell.rect().anchorMin = cell.rect().anchorMax = {0.5f, 1.0f};
  cell.setLocalPosition({at.x, at.y, 0});
  auto& face = cell.addComponent<engine::Image>("ui/slot");
  face.color = record->topcolor;
  auto& press = cell.addComponent<engine::Button>();
  // Neither the picture nor the texts take the pointer, so a press on them still reaches the
  // button.
  pageparts::addPicture(cell, "picture", record->grownPicture, {210, 210}, {0, 60}).raycastTarget = false;
  auto& card = cell.addComponent<game::duckbutton>();
  card.duckcode = record->duckcode;
  card.ducklevel = record->duckLevel;
  card.duck.reset(&fieldDuck);
  card.duckname_t = &pageparts::addText(cell, "name", record->duckname, 40, {290, 56}, {0, -80});
  card.duckComposeprice_t =
      &pageparts::addText(cell, "price", std::to_string(record->duckcomposeprice), 38, {290, 56}, {0, -132});
  card.duckname_t->raycastTarget = false;
  card.duckComposeprice_t->raycastTarget = false;
  // The panel pointer is captured by value, so a composer assigned later does not reach buttons
  // already built.
  duckCompose* panel = composer;
  engine::GameObject* self = &cell;
  press.addAction([panel, self] {
    if (panel != nullptr) panel->select(*self);
  });
}

}  // namespace game

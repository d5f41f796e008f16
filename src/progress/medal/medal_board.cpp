/*
 * Builds the hidden tree of medal lists and the one detail pane they share. Each medal is wired to
 * the same pane and farm, so counting and earning work while nothing is on show. The returned
 * board holds plain pointers to objects created through the scene.
 */
#include "progress/medal/medal_board.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "progress/medal/left.hpp"
#include "progress/medal/medal.hpp"
#include "progress/medal/medal_parent.hpp"

namespace game {

MedalBoard buildMedalBoard(engine::GameObject& parent, FarmState& farm) {
  engine::Scene& scene = parent.scene();
  MedalBoard board;
  board.root = &scene.createObject("medalBoard", &parent);
  board.root->setActive(false);
  engine::GameObject& paneObject = scene.createObject("left", board.root);
  board.pane = &paneObject.addComponent<game::left>();
  for (std::size_t list = 0; list < board.lists.size(); ++list) {
    // Lists are named from 1 but medals from 0: the second list's first medal is "medal2_0".
    const std::string number = std::to_string(list + 1);
    engine::GameObject& holder = scene.createObject("medallist" + number, board.root);
    engine::GameObject& notice = scene.createObject("notice" + number, board.root);
    notice.setActive(false);
    // medal::isTrue looks for this component on the medal's parent object, so medals must stay
    // direct children of the holder.
    holder.addComponent<MedalParent>().notice = &notice;
    board.lists[list] = &holder;
    board.notices[list] = &notice;
    for (std::size_t index = 0; index < MedalBoard::kListSizes[list]; ++index) {
      engine::GameObject& medalObject =
          scene.createObject("medal" + number + "_" + std::to_string(index), &holder);
      medal& counted = medalObject.addComponent<medal>();
      counted.left = board.pane;
      counted.farm = &farm;
      board.medals[list].push_back(&counted);
    }
  }
  return board;
}

}  // namespace game

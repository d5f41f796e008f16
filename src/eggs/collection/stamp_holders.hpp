#pragma once
// Which duck kinds the player has ever obtained: one flag per catalogue position, held by the
// collection book's two stamp holders (basic kinds 0 to 12 with the secret kind at 12, café
// kinds 13 to 19 with the pudding kind at 19). A flag is set once and never cleared. Each
// holder knows the book's stamp buttons of its series, in the same order, and refreshes them.
#include <array>
#include <vector>

#include "engine/scene/component.hpp"

namespace game {

class buttonscript;

class butondirect : public engine::Component {
 public:
  static constexpr int kFirstPosition = 0;
  std::array<bool, 13> stparray{};
  std::vector<buttonscript*> buttons;  // the book's basic stamp buttons, once the book is built

  void stpbool();
  void onEnable() override { stpbool(); }
};

class CafeBtnDirect : public engine::Component {
 public:
  static constexpr int kFirstPosition = 13;
  std::array<bool, 7> stparray{};
  std::vector<buttonscript*> buttons;

  void stpbool();
  void onEnable() override { stpbool(); }
};

}  // namespace game

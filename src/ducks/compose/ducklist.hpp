#pragma once
// The candidate list of composing: one button for every other duck on the field, with its name,
// its kind's colour and grown picture and its kind's composing price. The first duck is left
// out by identity, so a list built while the field order changes never drops the wrong duck.
#include <cstdint>

#include "ducks/panel/compose_ports.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class duckCompose;

class ducklist : public engine::Component, public ComposeCandidatesPort {
 public:
  static constexpr int kColumns = 4;
  static constexpr float kCellWidth = 330;
  static constexpr float kCellHeight = 400;

  engine::GameObject* Composelist = nullptr;  // the list's content holder
  std::int32_t mynum = -1;                    // the first duck's index, as the panel knew it
  duckCompose* composer = nullptr;            // holds the first duck and takes the choice

  void buildCandidates(std::int32_t index) override;
  void duckbutton();

 private:
  void addButton(engine::GameObject& fieldDuck, int slot);
};

}  // namespace game

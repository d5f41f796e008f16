#pragma once
// What the farming tool button asks of the field's tap dispatcher: make the tool the chosen item
// (category 1) without touching the inventory's own choice, and say whether it still is, so the
// button can show that it is in hand. The dispatcher implements it.
namespace game {

class FarmingToolChoice {
 public:
  virtual ~FarmingToolChoice() = default;
  virtual void chooseFarmingTool() = 0;
  virtual bool farmingToolChosen() const = 0;
};

}  // namespace game

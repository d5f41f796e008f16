#pragma once
// The island level-up: five levels, each bought with coins from the island-upgrade entry of the
// shop. A level-up lays the lattice out two positions wider and longer, lays the ground tiles
// again, swaps the island's scenery for the next level's and locks the entry behind a higher
// medal requirement. At load the same steps are replayed, free, once per level above 1, with the
// ground laid once, for the level reached: each step's tiles replace the last step's, so laying
// them on the way up would build and tear down hundreds of tiles for nothing.
#include <array>
#include <cstdint>
#include <functional>

#include "common/island_level_view.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class IslandShopEntry;
class bottomprefqb;
class jsonfielddata;
class money;

class levelupbutton : public engine::Component {
 public:
  static constexpr std::int32_t kTopLevel = 5;

  // One row of the level table: leaving level `from` for from + 1.
  struct Step {
    int line;            // datadef(line, …): the new lattice is (line − 1) per side
    int end;             // datadef(…, end): positions dropped after the first
    int tiles;           // bottommake(tiles)
    int medalsNext;      // requirement of the entry afterwards; 0 at the last level
  };
  static constexpr std::array<Step, 4> kSteps{{
      {13, 99, 145, 7},
      {15, 144, 197, 11},
      {17, 196, 257, 15},
      {19, 256, 325, 0},
  }};

  std::array<std::int32_t, 4> islandupprice{3000, 10000, 50000, 100000};
  jsonfielddata* fielddata = nullptr;     // the field grid
  bottomprefqb* fieldmaker = nullptr;     // the ground-tile maker
  IslandShopEntry* xbutton = nullptr;     // the shop's saving close control
  game::money* coin = nullptr;            // the HUD coin counter
  engine::Text* price = nullptr;          // the confirmation's price line
  engine::Text* level = nullptr;          // the confirmation's level line
  std::array<engine::GameObject*, 5> levels{};  // level1 … level5: the scenery of each level
  engine::GameObject* moneylack = nullptr;
  IslandShopEntry* islandShopButton = nullptr;  // the island-upgrade entry
  std::int32_t nowlevel = 1;

  // Our own wiring: the confirmation page (the parent of the accept control), and a hook told
  // after every level-up so the field camera can take in the larger island.
  engine::GameObject* page = nullptr;
  std::function<void()> raised;

  void textdef();
  void Click();     // accept: buy one level
  void ClickX();    // cancel: hide the confirmation
  void islandup();  // one level, free, nothing closed
  // The load's replay: free steps up to `reached` (at most the top), nothing closed.
  void restoreLevel(std::int32_t reached);
  void islandLockOn(std::int32_t medalNum);

  // The level as the shop reads it.
  const IslandLevelView& view() const { return view_; }
  std::int32_t gridLevel() const;

 private:
  class View : public IslandLevelView {
   public:
    explicit View(const levelupbutton& owner) : owner_(owner) {}
    std::int32_t nowlevel() const override { return owner_.gridLevel(); }
    std::int32_t islandupprice(std::int32_t index) const override;

   private:
    const levelupbutton& owner_;
  };

  // Steps 3, 4, 5 and 7 of a level-up from `from` (1 to 4); the ground tiles only with `layGround`.
  void raiseFrom(std::int32_t from, bool layGround = true);
  void closeShop();

  View view_{*this};
};

// The island-upgrade entry's tap: the highest-level page at 5, nothing while locked, else the
// confirmation.
class islandlevel : public engine::Component {
 public:
  engine::GameObject* leveluppage = nullptr;
  levelupbutton* button = nullptr;
  engine::GameObject* full = nullptr;

  void Click();
};

}  // namespace game

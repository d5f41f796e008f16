#pragma once
// The guide book window: the index of the seven guides, each guide as a panel of its own pages
// over the index, and the page control with its next and previous buttons above them. Built
// hidden on the page canvas from the guides of content/data/guides.json, wired inside; the
// caller hands the window to the HUD button that opens it.
#include <string>
#include <vector>

#include "catalog/guide_catalog.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class Gem;
class guideUI;
class guidebutton;
class guidebuttonlist;
class money;

struct GuideBookParts {
  engine::GameObject* window = nullptr;  // the whole book, hidden until opened
  guidebuttonlist* index = nullptr;
  guidebutton* control = nullptr;
  engine::Button* close = nullptr;       // puts the book away (the caller binds it)
  engine::Button* next = nullptr;
  engine::Button* previous = nullptr;
  std::vector<engine::Button*> indexButtons;  // guide 1 first
  std::vector<guideUI*> guides;
  std::vector<engine::Button*> rewardButtons;
  std::vector<engine::Button*> exitButtons;   // the close button on each guide's last page
};

// The settings key that remembers that guide k (1 to 7) has paid its reward.
std::string guideRewardKey(int k);

GuideBookParts buildGuideBook(engine::GameObject& pageCanvas, const catalog::GuideCatalog& guides,
                              money& coins, Gem& gems);

}  // namespace game

#pragma once
// The windmill's page: the general conversion and the carrot-and-peach recipe side by side, each
// with what it takes and gives, what the bag holds towards it and its button. A button the bag
// cannot pay for is greyed out and says in words what is missing; the page keeps that up to date
// while it is open (a harvest behind it, a conversion just made).
#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class InventoryChoice;
class feed1;
class feed2;
class feeding;
namespace catalog {
struct FeedRules;
}

class FeedPage : public engine::Component {
 public:
  feed1* conversion = nullptr;
  feed2* recipe = nullptr;
  engine::Button* conversionButton = nullptr;
  engine::Button* recipeButton = nullptr;
  engine::Text* conversionStatus = nullptr;
  engine::Text* recipeStatus = nullptr;
  engine::GameObject* container = nullptr;  // what the windmill shows and the close control hides
  engine::GameObject* drag = nullptr;       // the camera drag controller, on again after closing

  void onEnable() override { refresh(); }
  void update(float) override { refresh(); }
  void refresh();
  void invokeClose();
  void close();
};

struct FeedPageParts {
  engine::GameObject* container = nullptr;  // hidden; the windmill pops it in
  FeedPage* page = nullptr;
  feed1* conversion = nullptr;
  feed2* recipe = nullptr;
  engine::GameObject* close = nullptr;
};

FeedPageParts buildFeedPage(engine::GameObject& pageCanvas, const catalog::FeedRules& rules,
                            InventoryChoice& dispatcher, engine::GameObject& feedCounter);

}  // namespace game

#pragma once
// The page that announces a duck kind met for the first time: the kind's grown picture, three
// parts tinted with its colour, its name and a button to the collection book. The same page
// serves hatching and composing; the secret and pudding kinds have a page of their own look.
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class collectiongo;
class duckCondition;

class NewDuckPage : public engine::Component {
 public:
  engine::Image* picture = nullptr;
  std::array<engine::Image*, 3> tinted{};
  engine::Text* name = nullptr;
  collectiongo* bookButton = nullptr;
  engine::GameObject* window = nullptr;  // pops in when shown

  // Shows catalogue entry `position` (its template's record) on the page.
  void fill(const duckCondition& kind, std::int32_t position);
  void show();
  void hide();
};

// `title` is the page's heading; the page is built hidden on `pageCanvas`.
NewDuckPage& buildNewDuckPage(engine::GameObject& pageCanvas, const std::string& objectName,
                              const std::string& title, const std::string& bookLabel);

}  // namespace game

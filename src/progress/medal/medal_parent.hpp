#pragma once
// One medal list: its children carry the medals, and `notice` is the list's new-medal marker,
// shown whenever one of its medals is earned.
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class MedalParent : public engine::Component {
 public:
  engine::GameObject* notice = nullptr;
};

}  // namespace game

#pragma once
// The catalogue entry of a kind that stands on the field (a decoration, a big item, a tree, a
// road piece, an egg) keeps its inventory icon as one of its parts: `mini`, `Icon` or
// `minitree`. The entry's component says which object that is.
namespace engine {
class GameObject;
}

namespace game {

class ItemIconSource {
 public:
  virtual ~ItemIconSource() = default;
  virtual engine::GameObject* iconObject() const = 0;
};

}  // namespace game

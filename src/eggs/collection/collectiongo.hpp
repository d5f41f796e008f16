#pragma once
// A button that opens the collection book on one duck kind (the new-kind pages carry one).
// The page that shows a kind hands it the kind's catalogue position.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace game {

class collectiongo : public engine::Component {
 public:
  std::int32_t ducknum = 0;  // catalogue position of the kind to show
};

}  // namespace game

#pragma once
// Rise: every time the element is shown it starts startPosOffset below its place and rises back
// to it over goalTime seconds. Its place is the height it had when first shown, so showing it
// again in the middle of a rise starts from the same place instead of settling lower each time.
#include <optional>

#include "engine/scene/component.hpp"

namespace game {

class UpUIEffect : public engine::Component {
 public:
  float startPosOffset = 60.0f;
  float goalTime = 0.4f;

  void onEnable() override;

  // The height the element rises to (its local y when first shown); empty before that.
  std::optional<float> homeHeight() const { return home_; }

 private:
  std::optional<float> home_;
};

}  // namespace game

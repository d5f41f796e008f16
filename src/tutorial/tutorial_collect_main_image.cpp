/*
 * Keeps an image opaque white by resetting its colour every update.
 */
#include "tutorial/tutorial_collect_main_image.hpp"

#include "engine/ui/graphic.hpp"

namespace game {

void TutorialCollectMainImage::update(float) {
  if (main != nullptr) main->color = {1, 1, 1, 1};
}

}  // namespace game

#pragma once
// Making a live duck from a template: the copy goes last under the field duck collection at the
// given point, with production on. Restoring a saved duck (or laying out the starting farm)
// then puts back its own progress and the look that goes with it.
#include <cstdint>

#include "engine/core/vec.hpp"

namespace engine {
class GameObject;
}

namespace game {

class duckCondition;

struct DuckProgress {
  std::int32_t duckLevel = 1;
  std::int32_t nowexp = 0;
  float fullfeed = 0;
  bool chickOX = false;
};

// The copy's record, or null when the template carries none.
duckCondition* copyDuck(const engine::GameObject& templateDuck, engine::GameObject& collection,
                        engine::Vec3 at);

// Level, experience, food time and kept-chick switch, the level and experience kept within what
// the kind allows; a grown duck takes the grown look (without the growth burst), and a kept
// chick the chick look.
void applyDuckProgress(duckCondition& copy, const DuckProgress& progress);

}  // namespace game

#pragma once
// The animation clips behind the duck animators' "moveint" values, drawn from a look's poses
// (the art names them after the look: "<look>_walk1", "<look>_back", "<look>_greet" …). The
// pictures face right; walking left mirrors them, and the two upward walks show the back.
#include <string>

namespace engine {
class Animator;
}

namespace game {

void addDuckClips(engine::Animator& animator, const std::string& look);

}  // namespace game

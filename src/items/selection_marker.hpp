#pragma once
// Both selection frames work the same way: the frame lies over its slot list, its child 0 is the
// marker, and choosing a slot moves the marker there and shows the frame.
namespace engine {
class GameObject;
}

namespace game {

void showFrameOn(engine::GameObject& frame, const engine::GameObject& chosen);
void hideFrame(engine::GameObject& frame);

}  // namespace game

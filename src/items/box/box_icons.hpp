#pragma once
// Icons of slots and box places are UI copies of a kind's icon object, standing above the count
// label (child 0). A removed icon stays a child until the end of the frame, so within one frame
// the live icon is the first child after the label that is not on its way out.
namespace engine {
class GameObject;
}

namespace game::boxicons {

engine::GameObject* iconIn(const engine::GameObject& holder);
// Puts `icon` into `holder` as its icon, above the count.
void moveInto(engine::GameObject& icon, engine::GameObject& holder);
// A fresh copy of `icon` as the icon of `holder`; null when the icon has no template.
engine::GameObject* copyInto(const engine::GameObject& icon, engine::GameObject& holder);
// Takes the icon of `holder` away at once (it is removed at the end of the frame).
void removeFrom(engine::GameObject& holder);

}  // namespace game::boxicons

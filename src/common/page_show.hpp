#pragma once
// Showing, hiding and opening pages, and playing a control's sound: the small steps every
// component repeats, each written once. All of them accept a missing object and then do nothing,
// because a page built without one of its parts (a test rig, a trimmed scene) must still run.
namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

void setShown(engine::GameObject* object, bool shown);
void playSound(engine::Sound* sound);

// Opens a pop-up page. The page itself (its cover over whatever lies below) appears at full size
// at once, so it takes every touch from the first frame; only `window`, the part inside it, pops
// in. A window that is the page itself pops alone, as a page without a cover does.
void openPage(engine::GameObject* page, engine::GameObject* window);

}  // namespace game

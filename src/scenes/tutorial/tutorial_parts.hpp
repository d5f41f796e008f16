#pragma once
// The tutorial scene's own build steps, run after the farm's builders (tutorial_scene.cpp).
#include <string_view>

#include "engine/ui/canvas.hpp"
#include "scenes/tutorial/tutorial_scene.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

struct TutorialScene;

// The first object of that name in tree order, hidden or not; null when there is none.
engine::GameObject* findNamed(engine::Scene& scene, std::string_view name);
engine::GameObject* findNamedIn(engine::GameObject& root, std::string_view name);

// The field: fixed camera, nothing that pans or saves, the objects the steps point at.
void layOutTutorialField(TutorialScene& tutorial);
// The tutorial's bag: seeds, a decoration and an egg in the quick bar, some produce behind.
void fillTutorialBag(TutorialScene& tutorial);
// The controls the steps press, moved under their spots and handed to the touch target.
void placeGuidedControls(TutorialScene& tutorial);
// The lock over the user interface, the spotlight above it and the line that says what to tap.
void buildSpotlight(TutorialScene& tutorial);
void buildHintBanner(TutorialScene& tutorial);
// The four page groups, the skip control and the black mask of the tutorial's end.
void buildGuidePages(TutorialScene& tutorial);

// Canvas units to one field unit under the tutorial's camera.
inline constexpr float kCanvasPerFieldUnit = engine::kCanvasHeight / (2 * kTutorialCameraSize);
// Where a field point shows on the canvas under the tutorial's camera.
struct CanvasPoint {
  float x, y;
};
CanvasPoint canvasOfField(float x, float y);

}  // namespace game

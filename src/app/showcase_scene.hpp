#pragma once
// A small scene that shows what the window can do: pictures through the field camera, Korean
// text on the canvas and a button that answers. The game opens it until its own first scene
// is registered, and checks can open it by name.
#include <string>

namespace engine {
class Scene;
}

namespace app {

inline constexpr const char* kShowcaseSceneName = "showcase";

// `artDir` is where the pictures live; missing pictures are drawn as plain rectangles.
void buildShowcaseScene(engine::Scene& scene, const std::string& artDir);

}  // namespace app

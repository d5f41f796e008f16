#pragma once
// The one-time notice about what this update brings: shown on the first farm start of this
// build and never again ("isUpdate" becomes 80). The camera stays still while it shows.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

namespace setting {
inline constexpr const char* isUpdate = "isUpdate";
inline constexpr std::int32_t kUpdateNoticeShown = 80;
}  // namespace setting

class NewUpdateAlert : public engine::Component {
 public:
  engine::GameObject* UpdatePage = nullptr;  // the notice page
  engine::GameObject* Drag = nullptr;        // the camera drag handler
  engine::Sound* closeAudio = nullptr;

  void start() override;
  void closeAlert();  // the notice's confirm button: the page goes, the camera may move again
};

}  // namespace game

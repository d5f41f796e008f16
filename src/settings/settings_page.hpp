#pragma once
// The settings page the HUD's gear button opens: sound effects and music on or off (at once,
// and kept for the next start), the game's version, and a "save now" that runs the same save
// pass as leaving the app and says how it went. The farm goes on while the page is open: ducks
// keep producing and timers keep running; only the camera holds still under the cover.
#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Image;
class Sound;
class Text;
}  // namespace engine

namespace game {

class jsonsave;

namespace settingstext {
inline constexpr const char* kTitle = "설정";
inline constexpr const char* kSoundEffects = "효과음";
inline constexpr const char* kMusic = "배경 음악";
inline constexpr const char* kSaveNow = "지금 저장";
inline constexpr const char* kOn = "켜짐";
inline constexpr const char* kOff = "꺼짐";
inline constexpr const char* kSaved = "농장을 저장했어요!";
inline constexpr const char* kSaveFailed = "저장하지 못했어요. 저장 공간을 확인해 주세요.";
inline constexpr const char* kSaveSkipped = "지금은 저장할 수 없어요. 잠시 뒤에 다시 눌러 주세요.";
std::string version(const std::string& running);
}  // namespace settingstext

class SettingsPage : public engine::Component {
 public:
  static constexpr float kCloseDelay = 0.1f;
  static constexpr const char* kSwitchOnPicture = "ui/switch_on";
  static constexpr const char* kSwitchOffPicture = "ui/switch_off";
  static constexpr float kWordOffset = 62;  // the switch's word, left or right of its middle

  // One on/off switch: its face and its word.
  struct Switch {
    engine::Image* face = nullptr;
    engine::Text* state = nullptr;
  };

  engine::GameObject* page = nullptr;    // the cover, shown at once
  engine::GameObject* window = nullptr;  // the card inside it, which pops in
  Switch soundEffects;
  Switch music;
  engine::Text* saveStatus = nullptr;    // what the last "save now" came to
  engine::Text* versionText = nullptr;
  jsonsave* keeper = nullptr;            // runs the save pass
  engine::GameObject* drag = nullptr;    // the camera drag handler
  engine::Sound* clickAudio = nullptr;
  engine::Sound* closeAudio = nullptr;

  void start() override;  // the version line and the switches as stored

  void settingsOpen();         // the HUD's gear button
  void invokeSettingsClose();  // the close cross: closes a moment later, after its sound
  void settingsClose();
  void soundEffectsSwitch();   // turns sound effects over
  void musicSwitch();          // turns music over
  void saveNow();

  bool isOpen() const { return open_; }

 private:
  void showSwitches();

  bool open_ = false;
  bool closing_ = false;
};

}  // namespace game

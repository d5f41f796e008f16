#pragma once
// The version check. When the farm starts it reads the published version and store address
// from the cloud database; a second later it compares the published version with its own and,
// if they differ, brings up the update page, whose buttons open the store page or quit.
// Only a version actually read is compared: offline, with no database, or with a reply that
// failed or held nothing usable, the player is never asked to update. A reply that comes after
// the second is compared when it arrives.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "update/cloud_database.hpp"

namespace engine {
class GameObject;
}

namespace game {

class UpdateCheck : public engine::Component {
 public:
  static constexpr const char* kRunningVersion = "131";
  static constexpr const char* kInfoNode = "appInfo";
  static constexpr float kCompareDelay = 1.0f;

  CloudDatabase dataBase;                    // the root of the app's cloud database
  engine::GameObject* updatePage = nullptr;  // asks the player to update
  std::optional<std::string> newVersion;     // the published version, once read
  std::string URL;                           // the published store page address
  std::string nowVersion;                    // this build's version, set when the check starts

  void start() override;
  void onDestroy() override;

  void readInfo(std::string_view Id);
  void compareVersion();
  void openURL();   // the update page's update button
  void quitGame();  // the update page's quit button

  // Takes the read node's entries (runs on the game thread). Public so that the read's
  // completion and the tests hand a reply in the same way.
  void infoRead(const NodeRead& read);

  bool readPending() const { return reader_ != nullptr && !reader_->finished(); }

 private:
  void compareNow();

  std::unique_ptr<NodeReader> reader_;
  bool compareDue_ = false;  // compareVersion ran before any version was read
  bool compared_ = false;
};

// Whether `url` may be handed to the system to open: a store page over https only.
bool isStoreAddress(std::string_view url);

}  // namespace game

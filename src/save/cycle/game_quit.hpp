#pragma once
// The back key's quit question. Only Android has a back key; elsewhere the page never opens by
// itself. Its first child is the confirmation page.
#include <string_view>

#include "engine/scene/component.hpp"

namespace game {

class GameQuit : public engine::Component {
 public:
  static constexpr std::string_view kBackKeyPlatform = "Android";

  void awake() override;  // is there a back key at all
  void update(float dt) override;
  void quit();      // the page's quit button: the quit notification saves the farm
  void quitBack();  // the page's cancel button

 private:
  engine::GameObject* page() const;
  bool hasBackKey_ = false;
};

}  // namespace game

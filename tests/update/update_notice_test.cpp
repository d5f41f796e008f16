// The one-time update notice: shown on the first farm start of this build, never again.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "support/engine_fixture.hpp"
#include "update/new_update_alert.hpp"
#include "update/update_check.hpp"
#include "update/update_pages.hpp"

namespace {

class UpdateNotice : public testsupport::EngineFixture {
 protected:
  // The pointers lead into the scene that build() has just made. The next build() makes a new
  // scene, so a Rig is good only until then.
  struct Rig {
    game::UpdatePages pages;
    game::NewUpdateAlert* alert = nullptr;
    engine::GameObject* drag = nullptr;
  };

  Rig build() {
    makeScene();
    engine::Scene::BuildBatch batch(scene());
    Rig rig;
    rig.pages = game::buildUpdatePages(canvas(), {"새로운 버전이 나왔어요!", "업데이트 소식"});
    engine::GameObject& holder = scene().createObject("UpdateCheck");
    auto& check = holder.addComponent<game::UpdateCheck>();
    rig.alert = &holder.addComponent<game::NewUpdateAlert>();
    rig.alert->closeAudio = &holder.addComponent<engine::Sound>("close");
    rig.drag = &scene().createObject("cameraDrag");
    rig.alert->Drag = rig.drag;
    game::wireUpdatePages(rig.pages, check, *rig.alert);
    return rig;
  }
};

TEST_F(UpdateNotice, ShowsOnceForAnyStoredValueButEightyAndRemembersIt) {
  // An absent key, zero, both neighbours of 80 and its negative: together they pin the rule to
  // "equal to 80" and rule out a threshold such as "80 or more".
  const std::optional<int> stored[] = {std::nullopt, 0, 1, 79, 81, -80};
  for (const auto& value : stored) {
    SCOPED_TRACE(value ? std::to_string(*value) : "absent");
    // The pass before left 80 in the settings, which would keep the notice away in this one.
    game().settings().deleteKey(game::setting::isUpdate);
    if (value) game().settings().setInt(game::setting::isUpdate, *value);
    Rig rig = build();
    frame();
    EXPECT_TRUE(rig.pages.noticePage->activeSelf());
    EXPECT_FALSE(rig.drag->activeSelf()) << "the camera holds still under the notice";
    EXPECT_EQ(game().settings().getInt(game::setting::isUpdate), 80);

    // Lets the pop-in finish, so that the tap lands on the button at its final place.
    advance(0.3f);
    tapWidget(rig.pages.confirm->gameObject());
    EXPECT_FALSE(rig.pages.noticePage->activeSelf());
    EXPECT_TRUE(rig.drag->activeSelf());
    EXPECT_EQ(soundsPlayed().back(), "close");
  }
}

TEST_F(UpdateNotice, IsNotShownAgainAfterARestart) {
  build();
  frame();
  // The notice of the first run was never confirmed, so it is the 80 stored on showing that has to
  // outlast the restart.
  restart();
  Rig again = build();
  frame();
  EXPECT_FALSE(again.pages.noticePage->activeSelf());
  EXPECT_TRUE(again.drag->activeSelf());
}

TEST_F(UpdateNotice, StaysAwayWhenTheSettingIsAlreadyEighty) {
  game().settings().setInt(game::setting::isUpdate, 80);
  Rig rig = build();
  // Several frames, so that a notice coming up later than the first one would be caught too.
  frames(3);
  EXPECT_FALSE(rig.pages.noticePage->activeSelf());
  EXPECT_TRUE(rig.drag->activeSelf());
  EXPECT_EQ(game().settings().getInt(game::setting::isUpdate), 80);
}

}  // namespace

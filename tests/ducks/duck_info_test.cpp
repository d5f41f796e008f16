// Tapping a duck fills the shared duck panel with that duck and shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ducks/duck_farm_fixture.hpp"
#include "ducks/duck_panel_port.hpp"

namespace duckstest {
namespace {

using game::duckCondition;

// Records what the duck hands over, in order.
class RecordingPanel : public engine::Component, public game::DuckPanelPort {
 public:
  // Holds the call names in arrival order. The test compares the whole vector, so a missing,
  // repeated or swapped call fails as surely as a wrong value.
  std::vector<std::string> calls;
  game::DuckPanelCard card;
  // Copied out of the card into a string of its own, so the later comparison does not depend on
  // how long the text behind duckname lives.
  std::string name;
  // -1 marks a call that has not arrived; the values expected later are 1, 3 and 2, so none of
  // them can pass by default.
  int index = -1, maxexp = -1, nowexp = -1;
  bool containerShownFirst = false;
  engine::GameObject* container = nullptr;

  void showDuck(const game::DuckPanelCard& shown) override {
    calls.push_back("duck");
    card = shown;
    name = std::string(shown.duckname);
    // Sampled inside the call because the order cannot be read afterwards, when both objects are
    // active. It is true when the container is already on while the panel object itself is still
    // off; a null container gives false.
    containerShownFirst = container && container->activeSelf() && !gameObject().activeSelf();
  }
  void showDuckIndex(std::int32_t mynum) override {
    calls.push_back("index");
    index = mynum;
  }
  void showExperience(std::int32_t max, std::int32_t now) override {
    calls.push_back("experience");
    maxexp = max;
    nowexp = now;
  }
};

class RecordingBackdrop : public engine::Component, public game::DuckBackdropPort {
 public:
  game::duck* owner = nullptr;
  void belongTo(game::duck& shown) override { owner = &shown; }
};

class DuckInfoTest : public DuckFarmFixture {
 protected:
  DuckInfoTest() {
    // Container and panel both start switched off, so whatever is active after duckinfo() was
    // switched on by it, and containerShownFirst has an order to observe.
    container_ = &engine::createWidget(canvas(), "duckUIparent", {2000, 1200});
    container_->setActive(false);
    engine::GameObject& panelObject = engine::createWidget(*container_, "duckUI", {1800, 1000});
    panelObject.setActive(false);
    panel_ = &panelObject.addComponent<RecordingPanel>();
    panel_->container = container_;
    backdropObject_ = &engine::createWidget(canvas(), "background", {2560, 1440});
    backdropObject_->addComponent<engine::Image>();
    backdrop_ = &backdropObject_->addComponent<RecordingBackdrop>();
    picture_ = &engine::createWidget(panelObject, "ducksprite", {300, 300}).addComponent<engine::Image>();
    // The four parts share one name, which does no harm: the links below reach them by pointer,
    // and tinted_ keeps the same order as color to color4.
    for (int i = 0; i < 4; ++i)
      tinted_[static_cast<std::size_t>(i)] =
          &engine::createWidget(panelObject, "part", {10, 10}).addComponent<engine::Image>();
    links()->duckUI = &panelObject;
    links()->duckUIparent = container_;
    links()->background = backdropObject_;
    links()->ducksprite = &picture_->gameObject();
    links()->color = &tinted_[0]->gameObject();
    links()->color2 = &tinted_[1]->gameObject();
    links()->color3 = &tinted_[2]->gameObject();
    links()->color4 = &tinted_[3]->gameObject();
  }

  engine::GameObject* container_ = nullptr;
  RecordingPanel* panel_ = nullptr;
  engine::GameObject* backdropObject_ = nullptr;
  RecordingBackdrop* backdrop_ = nullptr;
  engine::Image* picture_ = nullptr;
  std::array<engine::Image*, 4> tinted_{};
};

TEST_F(DuckInfoTest, HandsThePanelTheDucksValuesInOrderAndShowsIt) {
  // This duck takes place 0 in the collection, so the tapped one must report index 1 and not a
  // default 0.
  addDuck(kindOf(1, 60), {0, 0, 0});
  game::catalog::DuckKind kind = kindOf(7, 240);
  // The three channels differ, so a swapped one would show. The test reads blue back from the four
  // parts and green from the backdrop.
  kind.topcolor = {0.2f, 0.4f, 0.6f, 1};
  duckCondition& tapped = addDuck(kind, {1.5f, -2, 0});
  tapped.fullfeed = 1234.5f;
  tapped.duckLevel = 5;
  tapped.nowexp = 2;
  // The scripted draw picks the sound: 3 gives "quack3", a quack because level 5 is a grown look.
  scene().random().useScript({3});

  tapped.duckinfo();

  EXPECT_EQ(panel_->calls, (std::vector<std::string>{"duck", "index", "experience"}));
  EXPECT_TRUE(panel_->containerShownFirst);
  EXPECT_EQ(panel_->card.duck, &tapped.gameObject());
  EXPECT_EQ(panel_->card.fullfeed, 1234.5f);
  EXPECT_EQ(panel_->card.feed, 10800);
  EXPECT_EQ(panel_->card.duckGold_h, 240);
  EXPECT_EQ(panel_->name, "오리7");
  EXPECT_EQ(panel_->card.duckLevel, 5);
  EXPECT_EQ(panel_->card.duckprice, 100);
  EXPECT_EQ(panel_->card.duckeat, 5);
  EXPECT_EQ(panel_->card.duckcode, 7);
  EXPECT_EQ(panel_->card.position, (engine::Vec3{1.5f, -2, 0}));
  EXPECT_EQ(panel_->index, 1);
  EXPECT_EQ(panel_->maxexp, 3);
  EXPECT_EQ(panel_->nowexp, 2);
  EXPECT_EQ(backdrop_->owner, tapped.walker);
  for (engine::Image* part : tinted_) EXPECT_EQ(part->color.b, 0.6f);
  EXPECT_EQ(backdropObject_->getComponent<engine::Image>()->color.g, 0.4f);
  EXPECT_EQ(picture_->picture, "ducks/duck07_grown");
  EXPECT_TRUE(panel_->gameObject().activeSelf());
  EXPECT_EQ(moveintOf(tapped), game::moveint::kGreet);
  EXPECT_EQ(soundsPlayed().back(), "quack3");
}

// Level 7 alone would give the grown picture, as level 5 does in the test above; chickOX overrides
// the level when the picture is chosen.
TEST_F(DuckInfoTest, AKeptChickShowsTheChickPictureAtAnyLevel) {
  duckCondition& kept = addDuck(kindOf(2, 60), {0, 0, 0});
  kept.duckLevel = 7;
  kept.chickOX = true;
  kept.duckinfo();
  EXPECT_EQ(picture_->picture, "ducks/duck02_chick");
}

}  // namespace
}  // namespace duckstest

// The order and pairing of trigger calls when several overlaps change in one step, when objects
// come to rest, and when a collider is rebuilt under a new body.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/engine_fixture.hpp"

namespace {

using engine::Collider;
using testsupport::EngineFixture;
using Notes = std::vector<std::string>;

// Writes each call as "<own name>:<phase>:<other name>".
struct CallLog : engine::Component {
  Notes* out = nullptr;
  void note(const char* phase, Collider& other) {
    out->push_back(gameObject().name() + ":" + phase + ":" + other.gameObject().name());
  }
  void onTriggerEnter(Collider& other) override { note("enter", other); }
  void onTriggerStay(Collider& other) override { note("stay", other); }
  void onTriggerExit(Collider& other) override { note("exit", other); }
};

// Runs one piece of game code from inside the first Stay call it hears.
struct StayMeddler : engine::Component {
  std::function<void()> once;
  void onTriggerStay(Collider&) override {
    if (!once) return;
    auto act = std::move(once);
    once = nullptr;
    act();
  }
};

class TriggerCallsTest : public EngineFixture {
 protected:
  void SetUp() override { makeScene(); }

  engine::GameObject& sensorAt(const std::string& name, engine::Vec2 at, float radius) {
    auto& o = scene().createObject(name);
    o.setLocalPosition({at.x, at.y, 0});
    Collider::addCircle(o, radius).setTrigger(true);
    o.addComponent<CallLog>().out = &notes();
    return o;
  }
  engine::GameObject& postAt(const std::string& name, engine::Vec2 at) {
    auto& o = scene().createObject(name);
    o.setLocalPosition({at.x, at.y, 0});
    Collider::addBox(o, {1, 1});
    return o;
  }
  Notes stepNotes() {
    notes().clear();
    fixedSteps(1);
    return notes();
  }
};

TEST_F(TriggerCallsTest, EndingsComeFirstThenOngoingPairsInCreationOrder) {
  postAt("p1", {0, 0});
  postAt("p2", {3, 0});
  postAt("p3", {6, 0});
  auto& a = sensorAt("a", {0, 0}, 0.5f);  // over p1
  auto& b = sensorAt("b", {6, 0}, 0.5f);  // over p3
  EXPECT_EQ(stepNotes(), (Notes{"a:enter:p1", "b:enter:p3"}));
  EXPECT_EQ(stepNotes(), (Notes{"a:stay:p1", "b:stay:p3"}));

  a.setPosition({3, 0, 0});   // leaves p1 for p2
  b.setPosition({6, 0.2f, 0});  // stays on p3 while moving
  EXPECT_EQ(stepNotes(), (Notes{"a:exit:p1", "a:enter:p2", "b:stay:p3"}));
  // Both now rest: the same pairs keep their Stay, step after step.
  for (int step = 0; step < 3; ++step) EXPECT_EQ(stepNotes(), (Notes{"a:stay:p2", "b:stay:p3"}));
}

TEST_F(TriggerCallsTest, ARebuiltColliderKeepsItsOverlapGoing) {
  auto& post = postAt("post", {0, 0});
  auto& sensor = sensorAt("sensor", {0, 0}, 0.5f);
  EXPECT_EQ(stepNotes(), Notes{"sensor:enter:post"});
  sensor.setLocalScale({2, 2, 1});  // rebuilds the sensor's body under a new id
  EXPECT_EQ(stepNotes(), Notes{"sensor:stay:post"});
  post.getComponent<Collider>()->refresh();
  EXPECT_EQ(stepNotes(), Notes{"sensor:stay:post"});
  post.setPosition({5, 0, 0});
  EXPECT_EQ(stepNotes(), Notes{"sensor:exit:post"});
}

TEST_F(TriggerCallsTest, TwoRestingSensorsKeepHearingEachOtherOnceAStep) {
  sensorAt("a", {0, 0}, 0.5f);
  auto& b = sensorAt("b", {0.8f, 0}, 0.5f);
  EXPECT_EQ(stepNotes(), (Notes{"a:enter:b", "b:enter:a"}));
  for (int step = 0; step < 3; ++step) EXPECT_EQ(stepNotes(), (Notes{"a:stay:b", "b:stay:a"}));
  b.setActive(false);
  EXPECT_EQ(stepNotes(), (Notes{"a:exit:b", "b:exit:a"}));
  b.setActive(true);
  EXPECT_EQ(stepNotes(), (Notes{"a:enter:b", "b:enter:a"}));
}

// Game code run from a trigger call can make and rebuild colliders and add listeners; the calls
// of the step that are still to come reach the same colliders, and the new ones from the next
// step on, just as if nothing had been built mid-step.
TEST_F(TriggerCallsTest, WhatTheCallsBuildLeavesTheRestOfTheStepsCallsAsTheyWere) {
  struct Case {
    const char* what;
    std::function<void()> act;
    Notes thatStep, nextStep;
    bool afterARebuild = false;  // the step also takes in a body rebuilt just before it
  };
  const Notes resting{"a:stay:p1", "b:stay:p2", "c:stay:p3", "d:stay:p4"};
  const std::vector<Case> cases{
      {"a later sensor's collider is rebuilt",
       [this] { scene().find("c")->getComponent<Collider>()->refresh(); }, resting,
       // its new body is the newest: its pairs now come last
       {"a:stay:p1", "b:stay:p2", "d:stay:p4", "c:stay:p3"}},
      {"a new sensor is made over a post",
       [this] { sensorAt("e", {3.45f, 0.9f}, 0.45f); }, resting,  // over a corner of p2, clear of b
       {"a:stay:p1", "b:stay:p2", "c:stay:p3", "d:stay:p4", "e:enter:p2"}},
      {"a post that heard nothing gets a listener",
       [this] { scene().find("p4")->addComponent<CallLog>().out = &notes(); },
       {"a:stay:p1", "b:stay:p2", "c:stay:p3", "d:stay:p4", "p4:stay:d"},
       {"a:stay:p1", "b:stay:p2", "c:stay:p3", "d:stay:p4", "p4:stay:d"}},
      {"a new sensor is made on a step that takes in a rebuilt body",
       [this] { sensorAt("e", {3.45f, 0.9f}, 0.45f); }, resting,
       {"a:stay:p1", "b:stay:p2", "c:stay:p3", "d:stay:p4", "e:enter:p2"}, true},
      {"a silent sensor over a silent post gets a listener",
       [this] { scene().find("s")->addComponent<CallLog>().out = &notes(); },
       {"a:stay:p1", "b:stay:p2", "c:stay:p3", "d:stay:p4", "s:stay:ps"},
       {"a:stay:p1", "b:stay:p2", "c:stay:p3", "d:stay:p4", "s:stay:ps"}},
      {"the silent post under a silent sensor gets a listener",
       [this] { scene().find("ps")->addComponent<CallLog>().out = &notes(); },
       {"a:stay:p1", "b:stay:p2", "c:stay:p3", "d:stay:p4", "ps:stay:s"},
       {"a:stay:p1", "b:stay:p2", "c:stay:p3", "d:stay:p4", "ps:stay:s"}},
      {"a new post is made under the last sensor",
       [this] { postAt("p5", {9.2f, 0}); }, resting,
       {"a:stay:p1", "b:stay:p2", "c:stay:p3", "d:stay:p4", "d:enter:p5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeScene();
    const char* posts[] = {"p1", "p2", "p3", "p4"};
    const char* sensors[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) postAt(posts[i], {3.0f * static_cast<float>(i), 0});
    for (int i = 0; i < 4; ++i) sensorAt(sensors[i], {3.0f * static_cast<float>(i), 0}, 0.5f);
    // A sensor and a post that nobody listens to, resting over each other.
    postAt("ps", {20, 0});
    auto& silent = scene().createObject("s");
    silent.setLocalPosition({20, 0, 0});
    Collider::addCircle(silent, 0.5f).setTrigger(true);
    stepNotes();
    ASSERT_EQ(stepNotes(), resting);
    scene().find("a")->addComponent<StayMeddler>().once = c.act;
    if (c.afterARebuild) scene().find("p1")->getComponent<Collider>()->refresh();
    EXPECT_EQ(stepNotes(), c.thatStep);
    EXPECT_EQ(stepNotes(), c.nextStep);
  }
}

// When nobody listens to a resting pair, steps pass over it without a call; a listener added
// between steps, on either side, hears it on the very next step.
TEST_F(TriggerCallsTest, AnUnheardRestingPairIsHeardOnceSomeoneListens) {
  for (const char* listener : {"s", "ps"}) {
    SCOPED_TRACE(listener);
    makeScene();
    postAt("ps", {0, 0});
    auto& silent = scene().createObject("s");
    Collider::addCircle(silent, 0.5f).setTrigger(true);
    for (int step = 0; step < 4; ++step) EXPECT_EQ(stepNotes(), Notes{});
    scene().find(listener)->addComponent<CallLog>().out = &notes();
    const Notes heard{listener == std::string("s") ? "s:stay:ps" : "ps:stay:s"};
    EXPECT_EQ(stepNotes(), heard);
    EXPECT_EQ(stepNotes(), heard);
  }
}

}  // namespace

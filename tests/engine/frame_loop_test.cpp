// The frame loop: fixed steps from the accumulator, lifecycle order, end-of-frame removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.hpp"

namespace {

using engine::FrameClock;
using testsupport::EngineFixture;

// The frames of a case go to one clock in turn, so the time left over from one counts towards the
// next. expectedSteps needs one entry for each frame.
struct StepCase {
  const char* name;
  std::vector<float> frames;
  std::vector<int> expectedSteps;
};

class AccumulatorTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(AccumulatorTest, GivesTheFixedStepsEachFrameHolds) {
  FrameClock clock;
  std::vector<int> steps;
  for (float dt : GetParam().frames) steps.push_back(clock.addFrame(dt));
  EXPECT_EQ(steps, GetParam().expectedSteps);
}

// A fixed step is 20000 µs. At sixty hertz the first 16667 µs hold no step, the second frame
// brings the sum to 33334 and gives one, and the 13334 left over carry on. At thirty hertz the
// sums are 33333, 46666 and 39999, hence 1, 2, 1. A frame gives at most 5 steps and the surplus is
// dropped: 0.5 s would hold 25, yet the next 0.02 s gives just 1. A negative length adds nothing
// and takes nothing away.
INSTANTIATE_TEST_SUITE_P(
    FrameLengths, AccumulatorTest,
    ::testing::Values(
        StepCase{"exactStep", {0.02f, 0.02f, 0.02f, 0.02f}, {1, 1, 1, 1}},
        StepCase{"sixtyHertz", {1 / 60.f, 1 / 60.f, 1 / 60.f, 1 / 60.f, 1 / 60.f, 1 / 60.f}, {0, 1, 1, 1, 1, 1}},
        StepCase{"thirtyHertz", {1 / 30.f, 1 / 30.f, 1 / 30.f}, {1, 2, 1}},
        StepCase{"halfStep", {0.01f, 0.01f, 0.01f, 0.01f}, {0, 1, 0, 1}},
        StepCase{"longFrameCapped", {0.5f, 0.02f}, {5, 1}},
        StepCase{"capKeepsNoDebt", {0.25f, 0.25f}, {5, 5}},
        StepCase{"zeroAndNegative", {0.0f, -1.0f, 0.02f}, {0, 0, 1}}),
    [](const ::testing::TestParamInfo<StepCase>& param) { return std::string(param.param.name); });

TEST(FrameClockTest, ManyFramesOfOneSixtiethGiveFiftyStepsASecond) {
  FrameClock clock;
  int total = 0;
  // After 500 steps of 20000 µs only 200 µs remain in the accumulator, far short of another step.
  for (int i = 0; i < 600; ++i) total += clock.addFrame(1 / 60.f);
  // 600 frames of 16667 µs are 10.0002 s: 500 steps, never a spare one from rounding drift.
  EXPECT_EQ(total, 500);
}

// Records every lifecycle call with the object's name.
struct Recorder : engine::Component {
  // Not owned: the list must outlive the component, because onDisable() and onDestroy() still
  // write to it during removal.
  std::vector<std::string>* calls;
  explicit Recorder(std::vector<std::string>& out) : calls(&out) {}
  // The name is read at the time of the call, so the owning object must still be reachable in
  // onDestroy().
  void note(const std::string& what) { calls->push_back(gameObject().name() + "." + what); }
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update(float) override { note("update"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
};

class LifecycleTest : public EngineFixture {};

TEST_F(LifecycleTest, RunsInOrderFromCreationToRemoval) {
  std::vector<std::string>& calls = notes();
  auto& s = makeScene();
  auto& duck = s.createObject("duck");
  duck.addComponent<Recorder>(calls);
  // Outside a build batch, addComponent() itself runs awake() and onEnable(), while start() waits
  // for the next frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"duck.awake", "duck.onEnable"}));

  // The frame is exactly one fixed step long, so fixedUpdate() runs once, between start() and
  // update().
  frame(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"duck.awake", "duck.onEnable", "duck.start",
                                             "duck.fixedUpdate", "duck.update"}));
  calls.clear();
  duck.setActive(false);
  // While the object is hidden, this frame must add neither fixedUpdate() nor update().
  frame(0.02f);
  duck.setActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"duck.onDisable", "duck.onEnable"}));
  calls.clear();
  s.destroy(duck);
  EXPECT_TRUE(calls.empty()) << "removal waits for the end of the frame";
  // A destroyed object still lives through this whole frame before it is disabled and removed.
  // There is no second start(), although the object was hidden and shown again.
  frame(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"duck.fixedUpdate", "duck.update", "duck.onDisable",
                                             "duck.onDestroy"}));
}

TEST_F(LifecycleTest, ABuiltSceneWakesParentsBeforeChildrenAndHiddenOnesWaitUntilShown) {
  std::vector<std::string>& calls = notes();
  auto& s = makeScene();
  engine::GameObject* page = nullptr;
  {
    // Waking is held back for as long as the batch lives, so the end of this block is what sets it
    // off.
    engine::Scene::BuildBatch batch(s);
    auto& root = s.createObject("root");
    auto& child = s.createObject("child", &root);
    // The child gets its recorder before the root does, so that waking order (down the tree) and
    // update order (as made) give different lists.
    child.addComponent<Recorder>(calls);
    root.addComponent<Recorder>(calls);
    page = &s.createObject("page", &root);
    page->addComponent<Recorder>(calls);
    page->setActive(false);
    EXPECT_TRUE(calls.empty()) << "nothing wakes while the builder wires";
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"root.awake", "root.onEnable", "child.awake", "child.onEnable"}));
  calls.clear();
  // One millisecond is less than a fixed step, which keeps fixedUpdate() out of the list.
  frame(0.001f);
  // start() follows the waking order; update() the order the components were made in.
  EXPECT_EQ(calls, (std::vector<std::string>{"root.start", "child.start", "child.update", "root.update"}));
  calls.clear();
  // The awake() that was held back runs inside setActive(), not at the next frame.
  page->setActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"page.awake", "page.onEnable"}));
}

TEST_F(LifecycleTest, ADisabledComponentIsAwokenButNotStartedOrUpdated) {
  std::vector<std::string>& calls = notes();
  auto& s = makeScene();
  engine::GameObject* duck = nullptr;
  Recorder* recorder = nullptr;
  {
    engine::Scene::BuildBatch batch(s);
    duck = &s.createObject("duck");
    recorder = &duck->addComponent<Recorder>(calls);
    // Disabling inside the batch comes before waking, so onEnable() is skipped too. Outside a
    // batch it would already have run within addComponent().
    recorder->setEnabled(false);
  }
  frame(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"duck.awake"}));
  // Enabling does not wake the component again; it goes on with onEnable(), and start() follows in
  // the next frame.
  recorder->setEnabled(true);
  frame(0.001f);
  EXPECT_EQ(calls, (std::vector<std::string>{"duck.awake", "duck.onEnable", "duck.start", "duck.update"}));
}

// Components that start late (shown later, enabled later) still step in the order they were
// made, before the ones made after them, however many started in between.
TEST_F(LifecycleTest, ComponentsStartingLateStepInTheOrderTheyWereMade) {
  std::vector<std::string>& calls = notes();
  auto& s = makeScene();
  auto& first = s.createObject("first");
  // Hidden before the component is added, so this one has not even been woken yet.
  first.setActive(false);
  first.addComponent<Recorder>(calls);
  auto& second = s.createObject("second");
  // No frame has run between adding and disabling, so this one is awake but not started.
  second.addComponent<Recorder>(calls).setEnabled(false);
  auto& third = s.createObject("third");
  third.addComponent<Recorder>(calls);
  // Starting a component also writes awake, onEnable or start notes, so those are filtered out and
  // only the order of the fixed steps is compared.
  auto stepsOnly = [&] {
    calls.clear();
    fixedSteps(1);
    std::vector<std::string> steps;
    for (const std::string& call : calls)
      if (call.ends_with(".fixedUpdate")) steps.push_back(call);
    return steps;
  };
  EXPECT_EQ(stepsOnly(), (std::vector<std::string>{"third.fixedUpdate"}));
  second.getComponent<Recorder>()->setEnabled(true);
  EXPECT_EQ(stepsOnly(), (std::vector<std::string>{"second.fixedUpdate", "third.fixedUpdate"}));
  // The last of the three to start must step first: a late starter is put in its place by age and
  // not added at the end.
  first.setActive(true);
  EXPECT_EQ(stepsOnly(), (std::vector<std::string>{"first.fixedUpdate", "second.fixedUpdate", "third.fixedUpdate"}));
  auto& fourth = s.createObject("fourth");
  fourth.addComponent<Recorder>(calls);
  EXPECT_EQ(stepsOnly(), (std::vector<std::string>{"first.fixedUpdate", "second.fixedUpdate", "third.fixedUpdate",
                                                   "fourth.fixedUpdate"}));
}

TEST_F(LifecycleTest, ARemovedChildIsStillCountedUntilTheFrameEnds) {
  auto& s = makeScene();
  auto& herd = s.createObject("herd");
  auto& first = s.createObject("a", &herd);
  s.createObject("b", &herd);
  const size_t objectsBefore = s.objectCount();

  // destroy() only marks the object. Child indices and counts stay put until the frame ends, so
  // code looping over the children is not upset midway.
  s.destroy(first);
  EXPECT_EQ(herd.childCount(), 2u);
  EXPECT_EQ(herd.child(0), &first);
  EXPECT_TRUE(first.isDestroyed());
  EXPECT_EQ(s.objectCount(), objectsBefore);

  frame();
  ASSERT_EQ(herd.childCount(), 1u);
  // The later sibling moves up into the freed index.
  EXPECT_EQ(herd.child(0)->name(), "b");
  EXPECT_EQ(s.objectCount(), objectsBefore - 1);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAlong) {
  std::vector<std::string>& calls = notes();
  auto& s = makeScene();
  auto& parent = s.createObject("parent");
  auto& child = s.createObject("child", &parent);
  child.addComponent<Recorder>(calls);
  // The child's memory is gone after the frame, so the plain reference must not be used then; the
  // Ref can still be asked.
  engine::Ref<engine::GameObject> childRef(child);
  s.destroy(parent);
  frame();
  EXPECT_FALSE(childRef);
  EXPECT_EQ(calls.back(), "child.onDestroy");
}

TEST_F(LifecycleTest, ObjectsAddedDuringAFrameStartBeforeTheirFirstUpdate) {
  struct Spawner : engine::Component {
    std::vector<std::string>* calls;
    // Keeps the spawner to one object, since update() runs again in the second frame.
    bool done = false;
    explicit Spawner(std::vector<std::string>& out) : calls(&out) {}
    void update(float) override {
      if (done) return;
      done = true;
      scene().createObject("late").addComponent<Recorder>(*calls);
    }
  };
  std::vector<std::string>& calls = notes();
  auto& s = makeScene();
  s.createObject("spawner").addComponent<Spawner>(calls);
  // The new object wakes at once, in the middle of the update pass, but gets no update() in this
  // frame because it has not started.
  frame(0.001f);
  EXPECT_EQ(calls, (std::vector<std::string>{"late.awake", "late.onEnable"}));
  frame(0.001f);
  EXPECT_EQ(calls, (std::vector<std::string>{"late.awake", "late.onEnable", "late.start", "late.update"}));
}

TEST_F(LifecycleTest, ManualDriveRunsExactlyTheAskedFixedSteps) {
  struct Counter : engine::Component {
    int steps = 0, updates = 0;
    void fixedUpdate() override { ++steps; }
    void update(float) override { ++updates; }
  };
  auto& s = makeScene();
  auto& counter = s.createObject("c").addComponent<Counter>();
  // Driving the steps directly leaves update() out altogether.
  fixedSteps(7);
  EXPECT_EQ(counter.steps, 7);
  EXPECT_EQ(counter.updates, 0);
  // One second in frames of 0.02 s is 50 frames with one step each, so the steps go from 7 to 57
  // and the updates from 0 to 50.
  advance(1.0f, 0.02f);
  EXPECT_EQ(counter.steps, 57);
  EXPECT_EQ(counter.updates, 50);
}

}  // namespace

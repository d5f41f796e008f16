// Delayed calls and coroutine sequences: timing, order, and cancellation with their owner.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/engine_fixture.hpp"

namespace {

using testsupport::EngineFixture;

// Exercises the two ways a component can put work off: delayed method calls and coroutine
// sequences. Small components count what ran or write it with the frame number, and the tests move
// game time in chosen steps, often 0.02 s, so that a due time falls on a known frame. Both kinds
// of work belong to a component and end when its object is removed, but hiding the object ends
// only its sequences. Counters read after a removal live in the test or the fixture, because the
// component is gone by then.
struct Closer : engine::Component {
  std::vector<std::string>* notes = nullptr;
  int closed = 0, other = 0;
  void check() {
    ++closed;
    if (notes) notes->push_back("check@" + std::to_string(game().frameCount()));
  }
  void otherThing() { ++other; }
  void invokeCheckX() { engine::invoke(*this, 0.1f, &Closer::check); }
};

class TimersTest : public EngineFixture {
 protected:
  void SetUp() override { makeScene(); }
};

TEST_F(TimersTest, DelayedCallRunsOnTheFirstFrameItIsDue) {
  auto& closer = scene().createObject("page").addComponent<Closer>();
  closer.notes = &notes();
  closer.invokeCheckX();
  // Frames of 0.02 s: game time reaches 0.1 s at frame 5.
  frames(4, 0.02f);
  EXPECT_EQ(closer.closed, 0);
  frame(0.02f);
  EXPECT_EQ(closer.closed, 1);
  // The count also shows that makeScene runs no frame: the fifth frame of the test is frame 5 of
  // the game.
  EXPECT_EQ(notes(), (std::vector<std::string>{"check@5"}));
  frames(10, 0.02f);
  // Ten more frames pass without another call, so a delayed call does not repeat.
  EXPECT_EQ(closer.closed, 1);
}

TEST_F(TimersTest, ASequenceStartedDuringUpdateWaitsAtLeastUntilTheNextFrame) {
  struct Starter : engine::Component {
    int* resumed = nullptr;
    bool started = false;
    engine::Sequence run() {
      co_await engine::nextFrame();
      ++*resumed;
    }
    void update(float) override {
      // Without this guard each update would start another sequence, and resumed would count them
      // all.
      if (started) return;
      started = true;
      engine::startSequence(*this, run());
    }
  };
  int resumed = 0;
  scene().createObject("s").addComponent<Starter>().resumed = &resumed;
  frame();
  // Delayed work of a frame comes after its updates, so a sequence started in update could be
  // picked up again in the same frame; nextFrame has to hold it back.
  EXPECT_EQ(resumed, 0) << "not in the frame it was started";
  frame();
  EXPECT_EQ(resumed, 1);
}

TEST_F(TimersTest, AMethodOfABaseClassCanBeDelayed) {
  struct SpecialCloser : Closer {};
  auto& closer = scene().createObject("page").addComponent<SpecialCloser>();
  // The method pointer has the type of Closer while the object is a SpecialCloser, so both the
  // call and the query must accept a base class member.
  engine::invoke(closer, 0.05f, &Closer::check);
  EXPECT_TRUE(engine::isInvoking(closer, &Closer::check));
  advance(0.1f);
  EXPECT_EQ(closer.closed, 1);
}

TEST_F(TimersTest, ZeroDelayWaitsForTheNextFrame) {
  auto& closer = scene().createObject("page").addComponent<Closer>();
  engine::invoke(closer, 0.0f, &Closer::check);
  // Even with no delay, invoke returns before the method has run, so the caller can finish its own
  // work first.
  EXPECT_EQ(closer.closed, 0);
  frame();
  EXPECT_EQ(closer.closed, 1);
}

TEST_F(TimersTest, CancelByMethodLeavesOtherCallsAlone) {
  auto& closer = scene().createObject("page").addComponent<Closer>();
  engine::invoke(closer, 0.05f, &Closer::check);
  engine::invoke(closer, 0.05f, &Closer::otherThing);
  EXPECT_TRUE(engine::isInvoking(closer, &Closer::check));
  // Both calls have the same owner and the same delay, so the method is all that tells them apart.
  engine::cancelInvoke(closer, &Closer::check);
  EXPECT_FALSE(engine::isInvoking(closer, &Closer::check));
  advance(0.2f);
  EXPECT_EQ(closer.closed, 0);
  EXPECT_EQ(closer.other, 1);
}

TEST_F(TimersTest, DelayedCallsKeepRunningOnAHiddenObjectButDieWithARemovedOne) {
  // Both write into the fixture's notes, which outlive the removed object.
  auto& hidden = scene().createObject("hidden").addComponent<Closer>();
  auto& removed = scene().createObject("removed").addComponent<Closer>();
  hidden.notes = &notes();
  removed.notes = &notes();
  engine::invoke(hidden, 0.05f, &Closer::check);
  engine::invoke(removed, 0.05f, &Closer::check);
  hidden.gameObject().setActive(false);
  scene().destroy(removed.gameObject());
  advance(0.2f);
  EXPECT_EQ(hidden.closed, 1);
  // The hidden object accounts for one note, so a second could only come from the removed one. Its
  // own counter cannot be read, because the component no longer exists.
  EXPECT_EQ(notes().size(), 1u) << "the removed object's call ran as well";
}

// Cancels a delayed call of `target` at the moment it runs: in its update, or as a delayed call
// of its own.
struct Canceller : engine::Component {
  Closer* target = nullptr;
  bool inUpdate = false;
  // Read only when inUpdate is set; the other test leaves it at 0 and cancels through a delayed
  // call.
  std::uint64_t frameToCancel = 0;
  void update(float) override {
    // Updates run before the delayed calls of the same frame, so cancelling here still comes in
    // time for a call due in this frame.
    if (inUpdate && game().frameCount() == frameToCancel) cancel();
  }
  void cancel() { engine::cancelInvoke(*target, &Closer::check); }
};

TEST_F(TimersTest, ACallCancelledEarlierInTheFrameItIsDueNeverRuns) {
  auto& closer = scene().createObject("page").addComponent<Closer>();
  auto& canceller = scene().createObject("canceller").addComponent<Canceller>();
  canceller.target = &closer;
  canceller.inUpdate = true;
  engine::invoke(closer, 0.1f, &Closer::check);
  // Frames of 0.02 s: the call falls due in frame 5, and frame 5's update cancels it first.
  canceller.frameToCancel = game().frameCount() + 5;
  // Runs five frames past the due one, so a call that was merely late would be caught too.
  frames(10, 0.02f);
  EXPECT_EQ(closer.closed, 0);
}

TEST_F(TimersTest, ACallCancelledByAnEarlierCallOfTheSameFrameNeverRuns) {
  auto& closer = scene().createObject("page").addComponent<Closer>();
  auto& canceller = scene().createObject("canceller").addComponent<Canceller>();
  canceller.target = &closer;
  // Due at 0.03 s against 0.05 s, so the single 0.1 s frame reaches the cancel first. The
  // scheduler has to notice that a call already due was cancelled by the one before it.
  engine::invoke(canceller, 0.03f, &Canceller::cancel);
  engine::invoke(closer, 0.05f, &Closer::check);
  frame(0.1f);  // both due in this frame; the cancel comes first
  frames(5, 0.02f);
  EXPECT_EQ(closer.closed, 0);
}

TEST_F(TimersTest, DueCallsRunInOrderOfDueTime) {
  struct Two : engine::Component {
    std::vector<std::string>* notes = nullptr;
    void a() { notes->push_back("a"); }
    void b() { notes->push_back("b"); }
  };
  auto& two = scene().createObject("x").addComponent<Two>();
  two.notes = &notes();
  // Registered first but due last, so running in order of registration would give a, b.
  engine::invoke(two, 0.05f, &Two::a);
  engine::invoke(two, 0.03f, &Two::b);
  frame(0.1f);  // both due in the same frame
  EXPECT_EQ(notes(), (std::vector<std::string>{"b", "a"}));
}

// A sequence that writes each step with the frame it ran in.
struct Hatcher : engine::Component {
  std::vector<std::string>* notes = nullptr;
  bool ready = false;
  int polls = 0;
  void say(const std::string& what) { notes->push_back(what + "@" + std::to_string(game().frameCount())); }
  engine::Sequence hatch() {
    say("begin");
    co_await engine::seconds(0.1f);
    say("after seconds");
    co_await engine::nextFrame();
    say("after frame");
    // The predicate reads the component through this, which holds because the sequence ends
    // together with its component.
    co_await engine::until([this] { return ready; });
    say("after until");
  }
  engine::Sequence poll() {
    // The predicate is tested once on starting and then every 0.1 s, and the sequence goes on
    // after the first test that returns true.
    co_await engine::every(0.1f, [this] {
      ++polls;
      return ready;
    });
    say("polled");
  }
};

TEST_F(TimersTest, SequenceAwaitsSecondsFramesAndPredicates) {
  auto& egg = scene().createObject("egg").addComponent<Hatcher>();
  egg.notes = &notes();
  frame(0.02f);  // frame 1
  engine::startSequence(egg, egg.hatch());
  EXPECT_EQ(notes(), (std::vector<std::string>{"begin@1"})) << "runs at once up to its first wait";
  frames(6, 0.02f);  // frames 2..7; 0.1 s after frame 1 is frame 6
  frames(3, 0.02f);
  egg.ready = true;
  frame(0.02f);
  // Frames 8 to 10 test ready and find it false. It is set between frames, so frame 11 is the
  // first to see it.
  EXPECT_EQ(notes(), (std::vector<std::string>{"begin@1", "after seconds@6", "after frame@7", "after until@11"}));
  // A sequence that reaches its end leaves the scheduler by itself.
  EXPECT_EQ(scene().scheduler().runningSequences(), 0u);
}

TEST_F(TimersTest, EveryTestsThePredicateAtItsIntervalOnly) {
  auto& egg = scene().createObject("egg").addComponent<Hatcher>();
  egg.notes = &notes();
  engine::startSequence(egg, egg.poll());
  EXPECT_EQ(egg.polls, 1) << "a predicate that already holds would go on at once";
  frames(25, 0.02f);  // 0.5 s: checks at 0.1, 0.2, 0.3, 0.4, 0.5
  // One test at the start and five at the intervals make six.
  EXPECT_EQ(egg.polls, 6);
  egg.ready = true;
  frames(4, 0.02f);
  // The next test is due at 0.6 s, which is frame 30. In frames 26 to 29 ready is already true,
  // but nobody asks.
  EXPECT_TRUE(notes().empty()) << "not before the next check";
  frame(0.02f);
  EXPECT_EQ(notes(), (std::vector<std::string>{"polled@30"}));
}

TEST_F(TimersTest, SequenceStopsWhenItsObjectIsDestroyedOrHidden) {
  struct Loop : engine::Component {
    int* ticks = nullptr;
    engine::Sequence run() {
      // The loop has no exit of its own, so only the fate of its owner can end it.
      for (;;) {
        ++*ticks;
        co_await engine::nextFrame();
      }
    }
  };
  int removedTicks = 0, hiddenTicks = 0;
  auto& removed = scene().createObject("removed").addComponent<Loop>();
  auto& hidden = scene().createObject("hidden").addComponent<Loop>();
  removed.ticks = &removedTicks;
  hidden.ticks = &hiddenTicks;
  engine::startSequence(removed, removed.run());
  engine::startSequence(hidden, hidden.run());
  frames(3);
  // One tick when the sequence starts and one in each of the three frames.
  EXPECT_EQ(removedTicks, 4);
  EXPECT_EQ(hiddenTicks, 4);
  scene().destroy(removed.gameObject());
  hidden.gameObject().setActive(false);
  frames(3);
  EXPECT_EQ(removedTicks, 4);
  EXPECT_EQ(hiddenTicks, 4);
  hidden.gameObject().setActive(true);
  frames(3);
  // Hiding ends a sequence rather than pausing it, so code that shows an object again has to start
  // a new one.
  EXPECT_EQ(hiddenTicks, 4) << "showing the object again does not revive the sequence";
  EXPECT_EQ(scene().scheduler().runningSequences(), 0u);
}

TEST_F(TimersTest, SequenceThatRemovesItsOwnObjectEndsCleanly) {
  struct SelfRemover : engine::Component {
    int* after = nullptr;
    engine::Sequence run() {
      co_await engine::nextFrame();
      // The destroy is called from inside the running coroutine, so the coroutine's own state has
      // to last until the next wait suspends it. That wait never resumes, which keeps after at 0.
      scene().destroy(gameObject());
      co_await engine::nextFrame();
      ++*after;
    }
  };
  int after = 0;
  auto& c = scene().createObject("x").addComponent<SelfRemover>();
  c.after = &after;
  engine::startSequence(c, c.run());
  frames(5);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(scene().scheduler().runningSequences(), 0u);
}

TEST_F(TimersTest, ASequenceCannotStartOnAHiddenObject) {
  auto& egg = scene().createObject("egg").addComponent<Hatcher>();
  egg.notes = &notes();
  egg.gameObject().setActive(false);
  // An id of 0 reports that nothing was started.
  EXPECT_EQ(engine::startSequence(egg, egg.hatch()), 0u);
  // The coroutine object is created before startSequence refuses it, so the missing "begin" shows
  // that calling hatch does not yet run its body.
  EXPECT_TRUE(notes().empty());
}

}  // namespace

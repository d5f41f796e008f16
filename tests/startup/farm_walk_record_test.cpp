// A thousand fixed steps of the real farm, recorded once and compared on every run: where each
// duck stands, what it shows, the draw list of every frame and every trigger call, in order.
// The engine's transform caching, collider syncing and step skipping must leave all of it
// exactly as it was. When the farm itself changes on purpose (new pieces on the field, a new
// starting duck), write the record again with DUCKISLE_REWRITE_WALK_RECORD=1 and look at the
// difference before committing it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ducks/duck.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/duck_copy.hpp"
#include "ducks/house.hpp"
#include "engine/engine.hpp"
#include "field/jsonfielddata.hpp"
#include "save/cycle/jsonsave.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

constexpr int kSteps = 1000;
constexpr int kDetailEvery = 100;

// Folds values into a 64-bit FNV-1a digest.
struct Digest {
  std::uint64_t value = 14695981039346656037ull;
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      value ^= p[i];
      value *= 1099511628211ull;
    }
  }
  void add(float f) { add(std::bit_cast<std::uint32_t>(f)); }
  void add(double d) { add(std::bit_cast<std::uint64_t>(d)); }
  void add(std::uint32_t v) { bytes(&v, sizeof v); }
  void add(std::uint64_t v) { bytes(&v, sizeof v); }
  void add(int v) { add(static_cast<std::uint32_t>(v)); }
  void add(bool v) { add(v ? 1 : 0); }
  void add(const std::string& s) {
    add(static_cast<std::uint32_t>(s.size()));
    bytes(s.data(), s.size());
  }
  void add(engine::Vec3 v) {
    add(v.x);
    add(v.y);
    add(v.z);
  }
};

// The place of an object in the scene: its names and sibling positions from the root down.
std::string pathOf(const engine::GameObject& object) {
  std::string path;
  for (const engine::GameObject* o = &object; o; o = o->parent())
    path = fmt::format("/{}#{}", o->name(), o->siblingIndex()) + path;
  return path;
}

// Writes every trigger call its object hears into one shared list, in delivery order.
struct TriggerLog : engine::Component {
  std::vector<std::string>* calls = nullptr;
  std::string self;
  void note(const char* phase, engine::Collider& other) {
    calls->push_back(fmt::format("{} {} {}", phase, self, pathOf(other.gameObject())));
  }
  void onTriggerEnter(engine::Collider& other) override { note("enter", other); }
  void onTriggerStay(engine::Collider& other) override { note("stay", other); }
  void onTriggerExit(engine::Collider& other) override { note("exit", other); }
};

std::string number(float f) { return fmt::format("{:.9g}", f); }

class FarmWalkRecord : public StartupFixture {
 protected:
  // The real farm on its first start, filled up to sixteen ducks of mixed kinds, levels and
  // food (two run out of food during the walk), every collider listening.
  void buildWalkingFarm() {
    scene().random().seed(20261225);
    farm_ = &buildFarm();
    frame(0.02f);
    const int cells[][2] = {{1, 1}, {1, 4}, {1, 7}, {2, 5}, {3, 1}, {3, 3}, {3, 7},
                            {4, 2}, {5, 6}, {6, 3}, {7, 1}, {7, 7}, {8, 4}};
    int n = 0;
    for (const auto& cell : cells) {
      const engine::GameObject* kind = farm_->chickdatalist->child(static_cast<std::size_t>(n % 12));
      ASSERT_NE(kind, nullptr);
      game::duckCondition* copy = game::copyDuck(*kind, *farm_->chickobjlist, game::latticePoint(cell[0], cell[1]));
      ASSERT_NE(copy, nullptr);
      const float food = n % 6 == 5 ? 7.5f : 3600.0f;
      game::applyDuckProgress(*copy, {1 + (n * 5) % 15, 0, food, n == 9});
      ++n;
    }
    std::vector<engine::Collider*> colliders;
    for (engine::GameObject* root : scene().roots()) root->getComponentsInChildren(colliders, true);
    std::map<engine::GameObject*, bool> listening;
    for (engine::Collider* c : colliders) {
      engine::GameObject& owner = c->gameObject();
      if (listening[&owner]) continue;
      listening[&owner] = true;
      auto& log = owner.addComponent<TriggerLog>();
      log.calls = &notes();  // outlives the scene, which still reports exits as it ends
      log.self = pathOf(owner);
    }
    ASSERT_GE(farm_->chickobjlist->childCount(), 16u);
    frame(0.02f);
  }

  std::string record() {
    std::ostringstream out;
    out << "# " << kSteps << " fixed steps of the farm: each step's digest of ducks, draw list "
           "and trigger calls; every " << kDetailEvery << "th step the ducks in full.\n";
    game::house* coinHouse = farm_->saveKeeper->houseobj->getComponent<game::house>();
    for (int step = 1; step <= kSteps; ++step) {
      notes().clear();
      frame(0.02f);
      Digest digest;
      for (const std::string& call : notes()) digest.add(call);
      digest.add(static_cast<int>(notes().size()));
      for (const engine::RecordedSprite& s : lastFrame().sprites) {
        digest.add(s.picture);
        digest.add(s.rect.cx);
        digest.add(s.rect.cy);
        digest.add(s.rect.w);
        digest.add(s.rect.h);
        digest.add(s.rotationDegrees);
        digest.add(s.flipX);
        digest.add(s.sortingLayer);
        digest.add(s.order);
      }
      std::vector<std::string> ducks;
      for (engine::GameObject* member : farm_->chickobjlist->children()) {
        auto* walker = member->getComponent<game::duck>();
        auto* condition = member->getComponent<game::duckCondition>();
        if (!walker || !condition) continue;
        const engine::Vec3 at = member->position();
        digest.add(at);
        digest.add(walker->Moveposition2);
        digest.add(walker->layernumber);
        digest.add(walker->Randomnum);
        digest.add(walker->timenum);
        digest.add(walker->touchOX);
        digest.add(condition->fullfeed);
        std::vector<engine::SpriteRenderer*> renderers;
        member->getComponentsInChildren(renderers, true);
        for (engine::SpriteRenderer* r : renderers) digest.add(r->sortingOrder);
        ducks.push_back(fmt::format("  duck {} {} {} {} order {} walk {} {} lock {} food {}", member->name(),
                                    number(at.x), number(at.y), number(at.z), walker->layernumber,
                                    walker->Randomnum, walker->duckmovingNum, walker->touchOX,
                                    number(condition->fullfeed)));
      }
      digest.add(coinHouse->coin);
      out << fmt::format("step {} {:016x} calls {} sprites {}\n", step, digest.value, notes().size(),
                         lastFrame().sprites.size());
      if (step % kDetailEvery == 0) {
        for (const std::string& line : ducks) out << line << '\n';
        out << fmt::format("  coins {:.17g}\n", coinHouse->coin);
      }
    }
    return out.str();
  }

  game::FarmScene* farm_ = nullptr;
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(FarmWalkRecord, AThousandStepsGoExactlyAsRecorded) {
  buildWalkingFarm();
  if (HasFatalFailure()) return;
  const std::string now = record();

  const std::string path = DUCKISLE_WALK_RECORD;
  if (const char* rewrite = std::getenv("DUCKISLE_REWRITE_WALK_RECORD"); rewrite && *rewrite == '1') {
    std::ofstream(path, std::ios::binary) << now;
    GTEST_SKIP() << "walk record written";
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no walk record; write it with DUCKISLE_REWRITE_WALK_RECORD=1";
  std::stringstream saved;
  saved << in.rdbuf();

  // Only the first difference matters: everything after it follows from it.
  const auto expected = linesOf(saved.str());
  const auto actual = linesOf(now);
  for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
    ASSERT_EQ(actual[i], expected[i]) << "the walk leaves the record at line " << i + 1;
  EXPECT_EQ(actual.size(), expected.size());
}

// The record is only worth keeping if it sees something happen: ducks walk, some go hungry,
// and the ducks' sensors report their overlaps.
TEST_F(FarmWalkRecord, TheWalkMovesDucksAndReportsOverlaps) {
  buildWalkingFarm();
  if (HasFatalFailure()) return;
  std::vector<engine::Vec3> before;
  for (engine::GameObject* member : farm_->chickobjlist->children()) before.push_back(member->position());
  std::size_t calls = 0;
  for (int step = 0; step < kSteps; ++step) {
    notes().clear();
    frame(0.02f);
    calls += notes().size();
  }
  int moved = 0, hungry = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    engine::GameObject* member = farm_->chickobjlist->child(i);
    if (member->position() != before[i]) ++moved;
    if (auto* condition = member->getComponent<game::duckCondition>(); condition && condition->fullfeed <= 0) ++hungry;
  }
  EXPECT_GE(moved, 8);
  EXPECT_GE(hungry, 2);
  EXPECT_GT(calls, static_cast<std::size_t>(kSteps));
}

}  // namespace
}  // namespace startuptest

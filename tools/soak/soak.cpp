// The monkey soak: the real farm scene, headless, played at fast-forward by random taps and
// drags for a day of game time, checking as it goes that no counter goes below zero, the herd
// stays within its size and the quick slots mirror the first six inventory slots; every game
// hour (or --reload-every minutes) it saves, starts the farm again from those files, and
// checks the farm that comes back equals the one that was saved.
//
//   soak [--content DIR] [--game-minutes M] [--reload-every M] [--seed S]
//
// Prints a summary; exits 1 on any broken invariant or unequal reload.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "common/farm_state.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/feeding.hpp"
#include "ducks/gem.hpp"
#include "ducks/house.hpp"
#include "ducks/money.hpp"
#include "engine/engine.hpp"
#include "items/slot.hpp"
#include "items/slot1_6.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/save_time.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "scenes/game_content.hpp"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string content = DUCKISLE_CONTENT_DIR;
  double gameMinutes = 24 * 60;
  double reloadEvery = 60;
  unsigned seed = 1;
};

// What the save files keep of a farm, for comparing a farm with its reload.
struct Kept {
  int money = 0, gem = 0, feed = 0, houseLevel = 0;
  double houseCoins = 0;
  std::vector<std::tuple<int, int, int, float, bool>> ducks;  // code, level, exp, food, kept chick
  std::vector<std::tuple<int, int, int>> inventory;           // held, code, count
  friend bool operator==(const Kept&, const Kept&) = default;
};

Kept keptOf(game::FarmScene& farm) {
  Kept k;
  k.money = farm.duckUIobj->child(3)->getComponent<game::money>()->moneynum;
  k.gem = farm.duckUIobj->child(2)->getComponent<game::Gem>()->gemnum;
  k.feed = farm.duckUIobj->child(1)->getComponent<game::feeding>()->feednum;
  const auto* coinHouse = farm.saveKeeper->houseobj->getComponent<game::house>();
  k.houseLevel = coinHouse->nowlevel;
  k.houseCoins = coinHouse->coin;
  for (engine::GameObject* member : farm.chickobjlist->children()) {
    if (member->isDestroyed()) continue;
    if (const auto* d = member->getComponent<game::duckCondition>())
      // A restored duck's food is its saved food, and 0 where that ran a fraction below zero.
      k.ducks.emplace_back(d->duckcode, d->duckLevel, d->nowexp, std::max(d->fullfeed, 0.0f), d->chickOX);
  }
  for (std::size_t i = 0; i < 18; ++i) {
    const auto* s = farm.inventory->child(i)->getComponent<game::slot>();
    k.inventory.emplace_back(s->itemOX, s->itemOX ? s->itemcode : 0, s->itemOX ? s->itemNum : 0);
  }
  return k;
}

void describeDifference(const Kept& saved, const Kept& back) {
  std::printf("  saved: money %d gem %d feed %d, house level %d coins %.6f\n", saved.money, saved.gem, saved.feed,
              saved.houseLevel, saved.houseCoins);
  std::printf("  back:  money %d gem %d feed %d, house level %d coins %.6f\n", back.money, back.gem, back.feed,
              back.houseLevel, back.houseCoins);
  for (std::size_t i = 0; i < std::max(saved.ducks.size(), back.ducks.size()); ++i) {
    const auto show = [](const std::vector<std::tuple<int, int, int, float, bool>>& ducks, std::size_t at) {
      if (at >= ducks.size()) return std::string("none");
      const auto& [code, level, exp, food, kept] = ducks[at];
      return std::to_string(code) + "/L" + std::to_string(level) + "/x" + std::to_string(exp) + "/f" +
             std::to_string(food) + (kept ? "/kept" : "");
    };
    std::printf("  duck %zu: %s | %s\n", i, show(saved.ducks, i).c_str(), show(back.ducks, i).c_str());
  }
  for (std::size_t i = 0; i < saved.inventory.size() && i < back.inventory.size(); ++i)
    if (saved.inventory[i] != back.inventory[i])
      std::printf("  slot %zu: %d x %d | %d x %d\n", i, std::get<1>(saved.inventory[i]), std::get<2>(saved.inventory[i]),
                  std::get<1>(back.inventory[i]), std::get<2>(back.inventory[i]));
}

// The invariants of a farm at any moment; the first broken one, or nothing.
std::string brokenInvariant(game::FarmScene& farm) {
  const Kept k = keptOf(farm);
  if (k.money < 0 || k.gem < 0 || k.feed < 0) return "a wallet counter below zero";
  if (!(k.houseCoins >= 0) || !std::isfinite(k.houseCoins)) return "house coins below zero or not a number";
  for (engine::GameObject* member : farm.chickobjlist->children()) {
    const auto* d = member->isDestroyed() ? nullptr : member->getComponent<game::duckCondition>();
    // Food runs out one fixed step at a time, so it may end a fraction of a step below zero.
    if (d != nullptr && !(d->fullfeed >= -0.05f)) return "a duck's food time below zero";
  }
  for (const auto& duck : k.ducks)
    if (!(std::get<3>(duck) >= 0.0f)) return "a duck's food time below zero";
  int members = 0;
  for (engine::GameObject* member : farm.chickobjlist->children())
    if (!member->isDestroyed()) ++members;
  if (members > farm.state->animalnum) return "more ducks and eggs than the herd size";
  for (std::size_t i = 0; i < 6; ++i) {
    const auto* s = farm.inventory->child(i)->getComponent<game::slot>();
    const game::slot1_6* quick = s->mirror();
    if (quick == nullptr) return "slot " + std::to_string(i) + " has no quick slot";
    if (quick->itemOX != s->itemOX || (s->itemOX && (quick->itemcode != s->itemcode || quick->itemNum != s->itemNum)))
      return "quick slot " + std::to_string(i) + " does not mirror its slot";
  }
  for (const auto& slot : k.inventory)
    if (std::get<2>(slot) < 0) return "a stack below zero";
  return {};
}

// A headless game with the farm scene on `dataDir`, its clock at `now`.
struct FarmRun {
  engine::HeadlessBackend backend{1280, 720};
  std::unique_ptr<engine::Game> game;
  game::FarmScene* farm = nullptr;
  FarmRun(const std::string& dataDir, std::shared_ptr<const game::GameContent> content, unsigned seed,
          std::function<game::SaveTime()> clock) {
    engine::GameOptions options;
    options.dataDir = dataDir;
    options.seed = seed;
    game = std::make_unique<engine::Game>(backend, options);
    engine::Scene& scene = game->makeActiveScene("SampleScene");
    farm = &game::buildFarmScene(scene, std::move(content));
    farm->saveKeeper->utcNow = std::move(clock);
    game->runFrame(0.0f);
  }
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i], value = argv[i + 1];
    if (key == "--content") o.content = value;
    else if (key == "--game-minutes") o.gameMinutes = std::atof(value.c_str());
    else if (key == "--reload-every") o.reloadEvery = std::atof(value.c_str());
    else if (key == "--seed") o.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    else return false;
  }
  return o.gameMinutes > 0 && o.reloadEvery > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: soak [--content DIR] [--game-minutes M] [--reload-every M] [--seed S]\n");
    return 2;
  }
  engine::setLogEcho(false);
  const auto content = std::make_shared<const game::GameContent>(game::loadGameContent(o.content));
  const fs::path dataDir = fs::temp_directory_path() / ("duckisle-soak-" + std::to_string(::getpid()));
  fs::create_directories(dataDir);

  const std::int64_t start = 1714557600;  // 1 May 2024, 10:00 UTC
  double gameSeconds = 0;
  const auto clock = [&] { return game::SaveTime::fromSeconds(start + static_cast<std::int64_t>(gameSeconds)); };
  FarmRun run(dataDir.string(), content, o.seed, clock);
  std::mt19937 random(o.seed);
  std::uniform_real_distribution<float> across(0, 1280), down(0, 720);
  std::uniform_int_distribution<int> chance(0, 99);

  constexpr float kFrame = 0.1f;  // the longest frame the loop takes: five fixed steps
  long long frames = 0, taps = 0, drags = 0, reloads = 0, skipped = 0, checks = 0;
  double nextReload = o.reloadEvery * 60;
  std::string failure;
  int touchFrames = 0;  // frames left in the running touch
  float fromX = 0, fromY = 0, toX = 0, toY = 0;
  const double end = o.gameMinutes * 60;
  while (gameSeconds < end && failure.empty()) {
    // A touch now and then: mostly taps, some drags across the field.
    if (touchFrames == 0 && chance(random) < 15) {
      fromX = across(random);
      fromY = down(random);
      if (chance(random) < 25) {
        toX = across(random);
        toY = down(random);
        touchFrames = 6;
        ++drags;
      } else {
        toX = fromX;
        toY = fromY;
        touchFrames = 1;
        ++taps;
      }
      run.backend.touchDown(0, fromX, fromY);
    } else if (touchFrames > 1) {
      --touchFrames;
      const float done = 1.0f - static_cast<float>(touchFrames) / 6.0f;
      run.backend.touchMove(0, fromX + (toX - fromX) * done, fromY + (toY - fromY) * done);
    } else if (touchFrames == 1) {
      touchFrames = 0;
      run.backend.touchUp(0, toX, toY);
    }
    // Taps must stay short: a tap frame is a sixtieth of a second, the rest fast-forward.
    const float dt = touchFrames > 0 ? 1.0f / 60.0f : kFrame;
    run.game->runFrame(dt);
    gameSeconds += dt;
    ++frames;
    if (frames % 50 == 0) {
      ++checks;
      failure = brokenInvariant(*run.farm);
    }
    if (failure.empty() && gameSeconds >= nextReload && touchFrames == 0) {
      nextReload += o.reloadEvery * 60;
      if (run.farm->state->boxOn) {
        ++skipped;  // the box page holds its contents; the pass is skipped on purpose
        continue;
      }
      run.farm->saveKeeper->Save();
      if (run.farm->saveKeeper->lastSaveFailed()) {
        failure = "a save pass failed";
        break;
      }
      const Kept saved = keptOf(*run.farm);
      FarmRun again(dataDir.string(), content, o.seed, clock);
      const Kept back = keptOf(*again.farm);
      ++reloads;
      if (!(back == saved)) {
        failure = "the reload at game minute " + std::to_string(static_cast<long long>(gameSeconds / 60)) +
                  " differs from the farm that was saved";
        describeDifference(saved, back);
      }
    }
  }
  const Kept last = keptOf(*run.farm);
  std::printf("soak: %.1f game hours, %lld frames, %lld taps, %lld drags, %lld checks, %lld reloads equal, "
              "%lld skipped with the box open; farm: %d coins, %d gems, %d feed, %zu ducks, house %.0f\n",
              gameSeconds / 3600, frames, taps, drags, checks, reloads - (failure.empty() ? 0 : 1), skipped,
              last.money, last.gem, last.feed, last.ducks.size(), last.houseCoins);
  std::error_code ignored;
  fs::remove_all(dataDir, ignored);
  if (!failure.empty()) {
    std::printf("soak: FAILED: %s\n", failure.c_str());
    return 1;
  }
  return 0;
}

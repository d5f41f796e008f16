#include "guide/guide_ui.hpp"

#include <limits>

#include "ducks/gem.hpp"
#include "ducks/money.hpp"
#include "engine/audio/sound.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"

namespace game {
namespace {

constexpr std::int32_t kPaid = 1;

void show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

// A counter never wraps round to a negative amount, however generous the guides are.
std::int32_t plus(std::int32_t have, std::int32_t more) {
  const std::int64_t sum = static_cast<std::int64_t>(have) + more;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(sum);
}

}  // namespace

void guideUI::awake() {
  if (rewardTaken()) rewardcheck = true;
}

bool guideUI::rewardTaken() const {
  return rewardcheck || (!rewardKey.empty() && game().settings().getInt(rewardKey) == kPaid);
}

void guideUI::start() { nownum = 0; }

engine::GameObject* guideUI::page(std::int32_t index) const {
  if (index < 0) return nullptr;
  return gameObject().child(static_cast<std::size_t>(index));
}

void guideUI::lastPageShown() {
  if (rewardcheck) show(takenMark, true);
}

bool guideUI::payOnce() {
  if (rewardcheck) return false;
  // Remember the payment before making it: a crash in between costs the player one reward,
  // never pays it twice.
  if (!rewardKey.empty()) game().settings().setInt(rewardKey, kPaid);
  rewardcheck = true;
  return true;
}

void guideUI::rewardmoney() {
  if (!payOnce()) return;
  if (Money != nullptr) {
    Money->moneynum = plus(Money->moneynum, rewardnum);
    Money->feednumdef();
  }
  show(rewardtext, true);
  show(takenMark, true);
  show(indexMark, true);
  if (rewardAudio != nullptr) rewardAudio->play();
}

void guideUI::rewardGem() {
  if (!payOnce()) return;
  if (Gem != nullptr) {
    Gem->gemnum = plus(Gem->gemnum, rewardnum);
    Gem->gemnumdef();
  }
  show(rewardtext, true);
  show(takenMark, true);
  show(indexMark, true);
  if (rewardAudio != nullptr) rewardAudio->play();
}

void guideUI::exit() {
  if (XAudio != nullptr) XAudio->play();
  // Whichever page the player leaves from, the next opening starts on the first page.
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(gameObject().childCount()); ++i) {
    show(page(i), i == 0);
  }
  show(rewardtext, false);
  show(pagebutton, false);
  show(pagebutton2, false);
  gameObject().setActive(false);
}

}  // namespace game

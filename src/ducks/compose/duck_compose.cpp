/*
 * Carries one composing from the choice of two ducks to the stamp check. `takeMainDuck` stores the
 * first parent, `select` or `select2` the second and opens the confirmation, and `composeButton`
 * checks for room and hands the larger code to `composeFrom`, which checks the coins, draws,
 * places the duck and takes the payment. Kind codes count from 1 while catalogue positions count
 * from 0, so kind c sits at position c - 1. Each result then starts its own delayed stamp check,
 * so several can be waiting at once.
 */
#include "ducks/compose/duck_compose.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "common/farm_state.hpp"
#include "ducks/compose/compose_odds.hpp"
#include "ducks/compose/new_duck_announcer.hpp"
#include "ducks/duck.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/duck_copy.hpp"
#include "ducks/house.hpp"
#include "ducks/money.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/graphic.hpp"

namespace game {
namespace {

void play(engine::Sound* sound) {
  if (sound != nullptr) sound->play();
}

void setShown(engine::GameObject* page, bool shown) {
  if (page != nullptr) page->setActive(shown);
}

void popUp(engine::GameObject* page) {
  if (page == nullptr) return;
  page->setActive(true);
  engine::popIn(*page);
}

}  // namespace

void duckCompose::takeMainDuck(std::int32_t code, engine::Vec3 position, engine::GameObject* first) {
  mainduckcode = code;
  duckposition = position;
  mainduck.reset(first);
  // Forgets the previous second parent; its code would otherwise still count in `Bigsmalldef` and
  // could pick the wrong odds table.
  selectduck = nullptr;
  selectduckcode = 0;
  // The list's companion is hidden with the list; it comes back whenever a composing starts.
  setShown(slider, true);
}

// Takes a catalogue position, not a kind code: position 4 is kind 5. A negative position, a
// missing entry or one without a `duckCondition` costs 0.
std::int32_t duckCompose::priceAt(std::int32_t position) const {
  const engine::GameObject* entry =
      duckcollectOBJ != nullptr && position >= 0 ? duckcollectOBJ->child(static_cast<std::size_t>(position)) : nullptr;
  const auto* kind = entry != nullptr ? entry->getComponent<duckCondition>() : nullptr;
  return kind != nullptr ? kind->duckcomposeprice : 0;
}

std::int32_t duckCompose::herdSize() const { return state != nullptr ? state->animalnum : ducknum; }

// Codes 3 and 7 give 7. An unset second code is 0 and so never wins over a real one.
void duckCompose::Bigsmalldef() { bigcode = std::max(mainduckcode, selectduckcode); }

std::int32_t duckCompose::checkedPrice() const {
  // The best outcome (kind N + 1, at position N) is the dearest, and its price is what the
  // coins are checked against, so that is the price the player is asked to agree to.
  return compose::hasTable(bigcode) ? priceAt(bigcode) : 0;
}

void duckCompose::select(engine::GameObject& candidate) {
  selectduck = &candidate;
  select2();
}

void duckCompose::select2() {
  play(clickAudio);
  // A candidate without a `duckbutton` ends here, after the click sound and with the earlier
  // selection values untouched.
  const auto* chosen = selectduck != nullptr ? selectduck->getComponent<duckbutton>() : nullptr;
  if (chosen == nullptr) return;
  engine::log(fmt::format("compose candidate {} (kind {}, level {})", selectduck->name(), chosen->duckcode,
                          chosen->ducklevel));
  selectducklevel = chosen->ducklevel;
  selectduckcode = chosen->duckcode;
  Bigsmalldef();
  if (!compose::hasTable(bigcode)) {
    // The last basic kind and every special kind compose no further: say so instead of
    // asking for coins that would buy nothing.
    popUp(refused);
    return;
  }
  if (question != nullptr) question->setText(fmt::format("{0}코인으로 합성시킬까요?", checkedPrice()));
  popUp(ImageOK);
}

void duckCompose::composeButton() {
  play(clickAudio);
  // Both parents stay, so the result needs a free place: with a herd size of 5, four ducks may
  // compose and five may not. This return skips `closePages`, leaving the list and the
  // confirmation open under the notice.
  if (duckcollect != nullptr && static_cast<std::int64_t>(duckcollect->childCount()) >= herdSize()) {
    popUp(failimage);
    return;
  }
  // Worked out again so that the choice rests on the codes as they stand at the moment of
  // confirming.
  Bigsmalldef();
  switch (bigcode) {
    case 1: code1def(); break;
    case 2: code2def(); break;
    case 3: code3def(); break;
    case 4: code4def(); break;
    case 5: code5def(); break;
    case 6: code6def(); break;
    case 7: code7def(); break;
    case 8: code8def(); break;
    case 9: code9def(); break;
    case 10: code10def(); break;
    case 11: code11def(); break;
    case 12: code12def(); break;
    default: popUp(refused); break;
  }
  // Runs after a refusal or a lack of coins too; those notices are separate pages and stay up.
  closePages();
}

// The tutorial's fixed result: always kind 2 with the good effect, with no check for room, no draw
// and no charge. The stamp check is still queued as for a normal result.
void duckCompose::composeButtonTutorial() {
  play(clickAudio);
  composeduckcode = kTutorialCode;
  placeResult(kTutorialCode);
  effectOn(false);
  nownum = kTutorialCode - 1;
  ++pending_;
  engine::startSequence(*this, stampLater(nownum));
  closePages();
}

void duckCompose::cancelCompose() {
  play(clickAudio);
  closePages();
}

void duckCompose::closePages() {
  setShown(scroll, false);
  setShown(slider, false);
  setShown(ImageOK, false);
  // The first duck may be gone by now, so it is fetched anew. Clearing `touchOX` lets it walk
  // again.
  if (engine::GameObject* first = mainduck.get()) {
    if (auto* walker = first->getComponent<duck>()) walker->touchOX = false;
  }
}

void duckCompose::code1def() { composeFrom(1); }
void duckCompose::code2def() { composeFrom(2); }
void duckCompose::code3def() { composeFrom(3); }
void duckCompose::code4def() { composeFrom(4); }
void duckCompose::code5def() { composeFrom(5); }
void duckCompose::code6def() { composeFrom(6); }
void duckCompose::code7def() { composeFrom(7); }
void duckCompose::code8def() { composeFrom(8); }
void duckCompose::code9def() { composeFrom(9); }
void duckCompose::code10def() { composeFrom(10); }
void duckCompose::code11def() { composeFrom(11); }

// The last basic kind has no odds table: nothing is made and nothing is charged.
void duckCompose::code12def() { popUp(refused); }

void duckCompose::composeFrom(std::int32_t n) {
  // The coins must cover kind n + 1, at position n, before anything is drawn; exactly enough is
  // accepted. Checking after the draw would let the outcome decide whether the player can pay.
  if (moneyobj == nullptr || moneyobj->moneynum < priceAt(n)) {
    popUp(moneylack);
    return;
  }
  const std::int32_t r = scene().random().range(compose::kLowestDraw, compose::kHighestDraw);
  // For n = 4, a draw of 20 gives kind 5 and a draw of 80 gives kind 3. Every odds row ends at 99,
  // so the fallback to n is not reached for tables 1 to 11.
  const std::int32_t c = compose::resultCode(n, r).value_or(n);
  composeduckcode = c;
  placeResult(c);
  // Only the step up to n + 1 counts as a success; getting the larger parent's own kind shows the
  // fail effect.
  effectOn(c != n + 1);
  nownum = c - 1;
  ++pending_;
  // The position is passed by value because another composing within the two seconds overwrites
  // `nownum`.
  engine::startSequence(*this, stampLater(nownum));
  // Charges for the kind that came out, not the price checked above: with n = 4 and a result of 3,
  // the check used position 4 and the charge uses position 2.
  moneyobj->add(-static_cast<std::int64_t>(priceAt(c - 1)));
}

void duckCompose::placeResult(std::int32_t code) {
  if (duckcollectOBJ == nullptr || duckcollect == nullptr) return;
  const engine::GameObject* kind = duckcollectOBJ->child(static_cast<std::size_t>(code - 1));
  if (kind == nullptr) return;
  (void)copyDuck(*kind, *duckcollect, duckposition);
}

void duckCompose::effectOn(bool isFail) {
  play(effectSound);
  engine::GameObject* burst = isFail ? failEffect : goodEffect;
  if (burst == nullptr) return;
  // The burst is moved before it is triggered, since one object serves every composing and would
  // otherwise pop at its previous place.
  burst->setPosition({duckposition.x + kBurstShift, duckposition.y, duckposition.z});
  if (auto* animator = burst->getComponent<engine::Animator>()) animator->setTrigger("trigger");
}

engine::Sequence duckCompose::stampLater(std::int32_t position) {
  co_await engine::seconds(kStampDelay);
  // Counted down before the check runs, so `pendingStamps` no longer includes this result while
  // the book is being asked.
  --pending_;
  stpcheck(position);
}

void duckCompose::stpcheck(std::int32_t position) {
  if (buttonfol != nullptr) buttonfol->stpcheck(position);
}

void duckCompose::houseupui() {
  if (houseobj == nullptr || houseobj->nowlevel <= 0) return;  // no earlier cap to compare with
  const auto level = static_cast<std::size_t>(houseobj->nowlevel);
  // Level 3 compares entries 2 and 3 of `houselevel`; a level past the end of the table shows no
  // hint.
  if (level >= houseobj->houselevel.size()) return;
  if (houseBefore != nullptr) houseBefore->setText(fmt::format("{0}", houseobj->houselevel[level - 1]));
  if (houseAfter != nullptr) houseAfter->setText(fmt::format("{0}", houseobj->houselevel[level]));
  popUp(houseupimg);
}

void duckCompose::duckupui() {
  // The real herd size, not a copy that only one purchase path keeps up to date.
  const std::int32_t size = herdSize();
  // Presents the current size as the outcome of the latest one-place step: a herd size of 6 reads
  // 5, then 6.
  if (herdBefore != nullptr) herdBefore->setText(fmt::format("{0}마리", size - 1));
  if (herdAfter != nullptr) herdAfter->setText(fmt::format("{0}마리", size));
  popUp(duckupimg);
}

}  // namespace game

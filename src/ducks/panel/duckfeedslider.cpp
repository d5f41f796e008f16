#include "ducks/panel/duckfeedslider.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "common/page_show.hpp"
#include "ducks/duck.hpp"
#include "ducks/duck_levels.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/feeding.hpp"
#include "ducks/money.hpp"
#include "ducks/panel/compose_ports.hpp"
#include "ducks/panel/food_time_text.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {
namespace {

constexpr const char* kSellQuestion = "{0}를 판매할까요?";
// The panel's third element carries the colour the sale page takes.
constexpr std::size_t kColourElement = 2;

void setText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->setText(value);
}

}  // namespace

duckCondition* duckfeedslider::shownCondition() const {
  engine::GameObject* shown = duck.get();
  return shown != nullptr ? shown->getComponent<duckCondition>() : nullptr;
}

// ---- filling the panel ------------------------------------------------------------------------

void duckfeedslider::showDuck(const DuckPanelCard& card) {
  duck.reset(card.duck);
  clockShown_ = false;
  saleUnderway_ = false;
  setShown(feedLack, false);
  value2 = card.fullfeed;
  maxfeed = card.feed;
  if (duckfeedSlider != nullptr) duckfeedSlider->maxValue = static_cast<float>(card.feed);
  duckProduce_h = card.duckGold_h;
  duckname = std::string(card.duckname);
  ducklevel = card.duckLevel;
  duckprice = card.duckprice;
  duckeat = card.duckeat;
  Textdef2();
  duckcode = card.duckcode;
  duckposition = card.position;
  if (composeControl != nullptr) composeControl->setActive(composeDirect != nullptr);
}

void duckfeedslider::showDuckIndex(std::int32_t mynum) { duckmynum = mynum; }

void duckfeedslider::showExperience(std::int32_t maxexp, std::int32_t nowexpOfDuck) {
  expmax = maxexp;
  nowexp = nowexpOfDuck;
  expsliderdef();
}

void duckfeedslider::Textdef(engine::Text* text, std::int32_t n) { setText(text, fmt::format("{}", n)); }

void duckfeedslider::Textdef2() {
  if (duckfeedSlider != nullptr) duckfeedSlider->setValue(value2);
  setText(duckProduce_h_t, fmt::format("{}/h", duckProduce_h));
  Textdef(duckeat_t, duckeat);
  Textdef(ducklevel_t, ducklevel);
  Textdef(duckprice_t, duckprice);
  setText(duckname_t, duckname);
  writeClock();
}

void duckfeedslider::expsliderdef() {
  if (expSlider == nullptr) return;
  expSlider->maxValue = static_cast<float>(expmax);
  expSlider->setValue(static_cast<float>(nowexp));
}

// ---- feeding and levels -----------------------------------------------------------------------

void duckfeedslider::feedButton() {
  duckCondition* condition = shownCondition();
  if (feedUI == nullptr || condition == nullptr) return;
  if (feedUI->feednum < duckeat) {
    // Too little feed: nothing is taken, and the player hears and reads why.
    playSound(deniedSound);
    openPage(nullptr, feedLack);
    return;
  }
  playSound(feedsound);
  const std::int32_t added = portion();
  // A full duck still eats: the feed goes, the food time stays at the capacity.
  condition->fullfeed = std::min(condition->fullfeed + static_cast<float>(added),
                                 static_cast<float>(maxfeed));
  if (duckfeedSlider != nullptr) duckfeedSlider->setValue(duckfeedSlider->value() + static_cast<float>(added));
  feedUI->add(-static_cast<std::int64_t>(duckeat));
  condition->happyduck();
  value2 = std::clamp(value2 + static_cast<float>(added), 0.0f, static_cast<float>(maxfeed));
  expLv();
}

void duckfeedslider::expLv() {
  if (ducklevel >= ducklevel::kTop) return;
  duckCondition* condition = shownCondition();
  nowexp += 1;
  if (expSlider != nullptr) expSlider->setValue(expSlider->value() + 1);
  if (condition != nullptr) condition->nowexp = nowexp;
  // "At least": a duck brought back with a fuller gauge than its kind's still levels.
  if (nowexp < expmax) return;

  nowexp = 0;
  if (expSlider != nullptr) expSlider->setValue(0);
  ducklevel += 1;
  Textdef(ducklevel_t, ducklevel);
  if (condition == nullptr) return;
  condition->nowexp = 0;
  condition->duckLevel = ducklevel;
  // Level 4 is where a chick grows up (unless the potion keeps it small); that closes the panel.
  if (ducklevel == ducklevel::kGrown && condition->walker != nullptr) condition->walker->changeduck();
}

// ---- the food clock ---------------------------------------------------------------------------

void duckfeedslider::update(float dt) { timedef(dt); }

void duckfeedslider::timedef(float dt) {
  if (value2 < 0) return;
  value2 -= dt;
  writeClock();
  if (duckfeedSlider != nullptr) duckfeedSlider->setValue(duckfeedSlider->value() - dt);
}

void duckfeedslider::writeClock() {
  const FoodClock clock = foodClockOf(value2);
  // The labels change once a second; rewriting the same text every frame would only churn.
  if (clockShown_ && clock == shownClock_) return;
  clockShown_ = true;
  shownClock_ = clock;
  setText(hour_t, twoDigits(clock.hours));
  setText(min_t, twoDigits(clock.minutes));
  setText(sec_t, twoDigits(clock.seconds));
}

// ---- selling ----------------------------------------------------------------------------------

void duckfeedslider::ducksellpage() {
  playSound(sound1);
  if (sellPicture != nullptr) {
    if (engine::GameObject* element = gameObject().child(kColourElement)) {
      if (auto* graphic = element->getComponent<engine::Graphic>()) sellPicture->color = graphic->color;
    }
  }
  setText(sellQuestion, fmt::format(kSellQuestion, duckname));
  setShown(sellpage, true);
}

void duckfeedslider::invokeSellButton() {
  // The accept counts once: a second tap before the sale completes would pay twice.
  if (saleUnderway_) return;
  saleUnderway_ = true;
  engine::invoke(*this, kSellDelay, &duckfeedslider::ducksellbutton);
}

void duckfeedslider::cancelSell() {
  if (saleUnderway_) return;
  setShown(sellpage, false);
}

void duckfeedslider::ducksellbutton() {
  saleUnderway_ = false;
  engine::GameObject* sold = duck.get();
  // Only a duck still on the field is paid for.
  const bool onField = sold != nullptr && !sold->isDestroyed();
  playSound(sound1);
  if (onField && moneyobject != nullptr) moneyobject->add(duckprice);  // the full price, whatever the level
  setShown(gameObject().parent(), false);
  setShown(sellpage, false);
  if (onField) scene().destroy(*sold);
  duck.reset();
}

// ---- composing --------------------------------------------------------------------------------

void duckfeedslider::composebutton() {
  playSound(sound1);
  if (composeDirect != nullptr) {
    if (auto* panel = composeDirect->getComponent<ComposePanelPort>())
      panel->takeMainDuck(duckcode, duckposition, duck.get());
  }
  if (duckcollection != nullptr) {
    if (auto* candidates = duckcollection->getComponent<ComposeCandidatesPort>())
      candidates->buildCandidates(duckmynum);
  }
  setShown(gameObject().parent(), false);
  setShown(composescroll, true);
}

}  // namespace game

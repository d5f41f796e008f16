/*
 * Drives the collection book, from the tap that opens it to the stamp shown and the reward paid.
 * The holders copy their obtained flags into the stamps; a stamp's Clickdef fills the shared
 * detail area and hands its position to the claim button, whose `pay` settles the reward. The menu
 * keeps the chosen series in the farm state, and the page turner reads it to know which pages to
 * swap. Opening the book on one kind needs a fixed order: menu and page first, then the flags,
 * then Clickdef, because setting up a page empties the detail area.
 */
#include "eggs/collection/collection_book.hpp"

#include <string>

#include <fmt/format.h>

#include "catalog/collection_catalog.hpp"
#include "common/farm_state.hpp"
#include "common/page_parts.hpp"
#include "ducks/gem.hpp"
#include "ducks/money.hpp"
#include "eggs/collection/collectiongo.hpp"
#include "eggs/collection/stamp_holders.hpp"
#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/graphic.hpp"
#include "items/inventory_choice.hpp"
#include "items/item_adder.hpp"
#include "items/slot.hpp"

namespace game {
namespace {

constexpr engine::Color kPlain{1, 1, 1, 1};
// Fully transparent, so the picture vanishes, while the white above leaves a picture its own
// colours.
constexpr engine::Color kGone{0, 0, 0, 0};
constexpr const char* kUnknown = "???";

// This helper and the next two skip a null target, so callers can pass optional widgets unchecked.
void play(engine::Sound* sound) {
  if (sound != nullptr) sound->play();
}

void setShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

void setText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->setText(value);
}

// Entry i of the flags belongs to button i. A null button is skipped but keeps its index, and the
// shorter of the two lists ends the loop. Besides the look it sets `duck`, which Clickdef relies
// on, so a stamp must be refreshed before it is clicked.
template <std::size_t N>
void refresh(const std::array<bool, N>& flags, const std::vector<buttonscript*>& buttons) {
  for (std::size_t i = 0; i < buttons.size() && i < N; ++i) {
    if (buttons[i] == nullptr) continue;
    if (flags[i]) {
      buttons[i]->truedef();
      buttons[i]->duck = true;
    } else {
      buttons[i]->falsedef();
      buttons[i]->duck = false;
    }
  }
}

}  // namespace

// ---- stamp holders ----------------------------------------------------------------------------

void butondirect::stpbool() { refresh(stparray, buttons); }
void CafeBtnDirect::stpbool() { refresh(stparray, buttons); }

// ---- one stamp --------------------------------------------------------------------------------

void buttonscript::truedef() {
  if (stpButton != nullptr) stpButton->color = kPlain;
  if (face != nullptr) face->color = kPlain;
}

void buttonscript::falsedef() {
  // Not obtained yet: the stamp and the kind's picture are a silhouette in the book's tint.
  if (stpButton != nullptr) stpButton->color = clear;
  if (face != nullptr) face->color = clear;
}

// Number, reward icon and amount are written for any kind; the rest depends on two flags. Obtained
// and already paid shows the received marker, obtained and unpaid shows the claim button, and not
// obtained shows question marks over a tinted silhouette.
void buttonscript::Clickdef() {
  if (detail == nullptr) return;
  setText(detail->ducknum_t, ducknum);
  if (detail->reward != nullptr) detail->reward->picture = reward_m;
  setText(detail->rewardAmount, fmt::format("x{}", rewardnum));
  if (detail->main != nullptr) detail->main->picture = main_m;
  engine::GameObject* claimObject = claim != nullptr ? &claim->gameObject() : nullptr;
  if (duck) {
    play(clickAudio);
    setText(detail->duckname_t, duckname);
    setText(detail->duckcoin_t, duckcoin);
    if (detail->main != nullptr) detail->main->color = kPlain;
    if (rewardcheck) {
      setShown(detail->rewardtext, true);
      setShown(claimObject, false);
      return;
    }
    // The claim button learns here which kind it pays. rewardClick uses this number as an index
    // into the reward catalogue, so it is a position across both series, not one within the café
    // list.
    if (claim != nullptr) claim->ducknum = ducknumber;
    setShown(claimObject, true);
    setShown(detail->rewardtext, false);
    return;
  }
  setText(detail->duckname_t, kUnknown);
  setText(detail->duckcoin_t, kUnknown);
  if (detail->main != nullptr) detail->main->color = clear;
  setShown(detail->rewardtext, false);
  // An unobtained kind has nothing to claim: the button of the kind shown before goes too.
  setShown(claimObject, false);
}

// ---- claims -----------------------------------------------------------------------------------

void rewardbutton::rewardClick() {
  // The negative test has to come before the cast, which would turn -1 into a huge index.
  if (ducknum < 0 || ducknum >= static_cast<std::int32_t>(catalog::kCollectionRewards.size())) return;
  const catalog::CollectionReward reward = catalog::kCollectionRewards[static_cast<std::size_t>(ducknum)];
  const auto tag = static_cast<RewardTag>(reward.tag);
  // One numbering covers both series: positions below kFirstPosition are basic, the rest café.
  if (ducknum < CafeBtnDirect::kFirstPosition) basicReward(ducknum, reward.amount, tag);
  else cafeReward(ducknum, reward.amount, tag);
}

void rewardbutton::basicReward(std::int32_t p, std::int32_t n, RewardTag tag) {
  if (buttonforder == nullptr || p < 0 || static_cast<std::size_t>(p) >= buttonforder->buttons.size()) return;
  buttonscript* button = buttonforder->buttons[static_cast<std::size_t>(p)];
  if (button != nullptr) pay(*button, buttonforder->stparray[static_cast<std::size_t>(p)], n, tag);
}

void rewardbutton::cafeReward(std::int32_t p, std::int32_t n, RewardTag tag) {
  // Café lists start again at 0, so position kFirstPosition is index 0 and the one after it is
  // index 1.
  const std::int32_t index = p - CafeBtnDirect::kFirstPosition;
  if (cafeBtnFolder == nullptr || index < 0 || static_cast<std::size_t>(index) >= cafeBtnFolder->buttons.size()) return;
  if (tag == RewardTag::chickMedicine) return;  // the café kinds pay coins and gems only
  buttonscript* button = cafeBtnFolder->buttons[static_cast<std::size_t>(index)];
  if (button != nullptr) pay(*button, cafeBtnFolder->stparray[static_cast<std::size_t>(index)], n, tag);
}

void rewardbutton::pay(buttonscript& button, bool obtained, std::int32_t n, RewardTag tag) {
  // Once only, and only for a kind the player really has.
  if (button.rewardcheck || !obtained) return;
  // The reward is handed out before the claim is marked as paid. The returns in the potion case
  // skip the marking, so the button stays and the player can try again.
  switch (tag) {
    case RewardTag::money:
      play(rewardAudio);
      if (coins != nullptr) coins->add(n);
      break;
    case RewardTag::gem:
      play(rewardAudio);
      if (gem != nullptr) gem->add(n);
      break;
    case RewardTag::chickMedicine: {
      if (ray == nullptr) return;
      // All n or none: a reward paid in part could never be claimed for the rest.
      ray->rememberIncoming(potionCode, potionCategory, chickmedicine);
      // The room check runs first, so Additem is not called when the potions do not fit. This call
      // already adds the first unit, and a result other than 1 counts as refused.
      if (!roomForPotions(n) || ray->Additem(potionCode, chickmedicine, potionCategory) != 1) {
        if (invenfull != nullptr) {
          invenfull->setActive(true);
          engine::popIn(*invenfull);
        }
        return;
      }
      play(rewardAudio);
      // Starts at 1 because the first potion is already in: a reward of 3 adds two more here.
      for (std::int32_t i = 1; i < n; ++i) (void)ray->Additem(potionCode, chickmedicine, potionCategory);
      break;
    }
  }
  // Sets at once what Clickdef would show for a paid kind; rewardcheck then keeps a later claim
  // from paying again.
  setShown(rewardtext, true);
  setShown(&gameObject(), false);
  button.rewardcheck = true;
}

// A stack of the same potion decides alone, even if free slots exist, since a kind keeps to one
// stack. With 9997 held, 3 more reach the cap of 10000 and fit; with 9998 they do not. Without
// such a stack, one empty slot is enough.
bool rewardbutton::roomForPotions(std::int32_t n) const {
  if (inventory == nullptr) return true;  // no view of the slots: the first unit decides
  bool freeSlot = false;
  for (const slot* box : inventory->inventorySlots()) {
    if (box == nullptr) continue;
    if (box->itemOX != 0 && box->itemcode == potionCode) return box->itemNum + n <= kStackCap;
    if (box->itemOX == 0) freeSlot = true;
  }
  return freeSlot;
}

// ---- series tabs ------------------------------------------------------------------------------

DuckSeries CollectionMenu::series() const {
  // A missing state or an unknown stored number falls back to the basic series.
  return state != nullptr && state->collectionSeries == static_cast<std::int32_t>(DuckSeries::Cafe)
             ? DuckSeries::Cafe
             : DuckSeries::Basic;
}

// Hides the parts of both series, so a tab must call this before showing its own, or it would hide
// them again.
void CollectionMenu::initCollection() {
  for (engine::GameObject* part : {basicStampFol, secretStamp, secretBackground, cafeBackground, cafeStampFol,
                                   puddingBackground, puddingStamp, basicTabMark, cafeTabMark})
    setShown(part, false);
}

void CollectionMenu::basicMenu() {
  initCollection();
  // Stored so that pagePlus and pageMinus turn the pages of this series.
  if (state != nullptr) state->collectionSeries = static_cast<std::int32_t>(DuckSeries::Basic);
  setShown(basicStampFol, true);
  setShown(basicTabMark, true);
  play(bookAudio);
}

void CollectionMenu::cafeMenu() {
  initCollection();
  // Needed before the pages are turned; otherwise they would swap the basic folders under the café
  // tab.
  if (state != nullptr) state->collectionSeries = static_cast<std::int32_t>(DuckSeries::Cafe);
  setShown(cafeBackground, true);
  setShown(cafeStampFol, true);
  setShown(cafeTabMark, true);
  play(bookAudio);
}

// ---- pages ------------------------------------------------------------------------------------

void CollectionPage::initCollection() {
  // Returns the detail area to its state before any stamp is chosen. The picture is made
  // transparent rather than removed, and Clickdef gives it a visible colour again.
  if (detail != nullptr) {
    setText(detail->duckname_t, kUnknown);
    setText(detail->duckcoin_t, kUnknown);
    setText(detail->ducknum_t, kUnknown);
    setText(detail->rewardAmount, "x????");
    if (detail->main != nullptr) detail->main->color = kGone;
    setShown(detail->rewardtext, false);
  }
  // With no kind on show, the claim button must go too, as it still holds the position of the last
  // one.
  setShown(rewardCheck, false);
}

// Swaps the first page of the current series for its second. The detail area is emptied first,
// because the stamp it described is no longer on the visible page.
void CollectionPage::pagePlus() {
  play(pageAudio);
  initCollection();
  if (menu != nullptr && menu->series() == DuckSeries::Cafe) {
    setShown(cafeFolder, false);
    setShown(puddingBack, true);
    setShown(puddingStamp, true);
  } else {
    setShown(buttonFolder, false);
    setShown(secretBack, true);
    setShown(secretStamp, true);
  }
}

// The reverse of pagePlus: the same pairs of parts with the flags turned round.
void CollectionPage::pageMinus() {
  play(pageAudio);
  initCollection();
  if (menu != nullptr && menu->series() == DuckSeries::Cafe) {
    setShown(cafeFolder, true);
    setShown(puddingBack, false);
    setShown(puddingStamp, false);
  } else {
    setShown(buttonFolder, true);
    setShown(secretBack, false);
    setShown(secretStamp, false);
  }
}

// Puts the basic first page up and closes the second pages of both series. It leaves the café
// first page alone, which basicMenu hides.
void CollectionPage::startCollection() {
  initCollection();
  setShown(buttonFolder, true);
  for (engine::GameObject* part : {puddingBack, puddingStamp, secretBack, secretStamp}) setShown(part, false);
}

// Does not empty the detail area; secretGo calls initCollection just before it.
void CollectionPage::startSecret() {
  setShown(buttonFolder, false);
  setShown(secretBack, true);
  setShown(secretStamp, true);
}

// Opens the café series' first page with an empty detail area, ready for showCafe to fill.
void CollectionPage::newCafeDuck() {
  initCollection();
  setShown(cafeFolder, true);
  setShown(cafeBack, true);
  setShown(puddingBack, false);
  setShown(puddingStamp, false);
}

// Like startSecret, it leaves clearing the detail area to its caller.
void CollectionPage::newPuddingDuck() {
  setShown(cafeFolder, false);
  setShown(puddingBack, true);
  setShown(puddingStamp, true);
}

// ---- ways in and out --------------------------------------------------------------------------

void collectiongo::collectbuttonClick() {
  play(clickAudio);
  setShown(collectbook, true);
  if (collectbook != nullptr) engine::popIn(*collectbook);
  // Both series are refreshed, so switching tabs later shows current stamps without another pass.
  if (buttonfolder != nullptr) buttonfolder->stpbool();
  if (cafeStampFol != nullptr) cafeStampFol->stpbool();
  // The book always opens on the basic series' first page, with its tab chosen.
  if (collectMenu != nullptr) collectMenu->basicMenu();
  if (collectionPageMinus != nullptr) collectionPageMinus->startCollection();
}

// Go runs only after kOpenDelay, and reads `ducknum` at that moment, not at the tap.
void collectiongo::invokeGo() { engine::invoke(*this, kOpenDelay, &collectiongo::Go); }

void collectiongo::showBasic(std::int32_t position) {
  if (buttonfolder == nullptr) return;
  // Refreshed first, because Clickdef chooses between the real name and question marks by the flag
  // set here.
  buttonfolder->stpbool();
  if (static_cast<std::size_t>(position) < buttonfolder->buttons.size() && buttonfolder->buttons[static_cast<std::size_t>(position)])
    buttonfolder->buttons[static_cast<std::size_t>(position)]->Clickdef();
}

void collectiongo::showCafe(std::int32_t position) {
  if (cafeStampFol == nullptr) return;
  cafeStampFol->stpbool();
  // A position below kFirstPosition wraps to a huge index and fails the bounds test, so nothing is
  // clicked.
  const auto index = static_cast<std::size_t>(position - CafeBtnDirect::kFirstPosition);
  if (index < cafeStampFol->buttons.size() && cafeStampFol->buttons[index]) cafeStampFol->buttons[index]->Clickdef();
}

// Closes its own page and opens the book on the first page of the series that `ducknum` belongs
// to. The kind is shown last, since newCafeDuck and startCollection would wipe the detail text
// again.
void collectiongo::Go() {
  setShown(ownPage, false);
  play(clickAudio);
  if (ducknum >= CafeBtnDirect::kFirstPosition) {
    if (collectMenu != nullptr) collectMenu->cafeMenu();
    if (collectionPageMinus != nullptr) collectionPageMinus->newCafeDuck();
    setShown(collectbook, true);
    showCafe(ducknum);
    return;
  }
  if (collectionPageMinus != nullptr) collectionPageMinus->startCollection();
  if (collectMenu != nullptr) collectMenu->basicMenu();
  setShown(collectbook, true);
  showBasic(ducknum);
}

void collectiongo::invokeSecretGo() { engine::invoke(*this, kOpenDelay, &collectiongo::secretGo); }

// The counterpart of Go for the second pages, pudding for café positions and secret for the rest.
// The menu call comes first because it hides those very parts.
void collectiongo::secretGo() {
  play(clickAudio);
  setShown(collectbook, true);
  if (ducknum >= CafeBtnDirect::kFirstPosition) {
    if (collectMenu != nullptr) collectMenu->cafeMenu();
    if (collectionPageMinus != nullptr) {
      collectionPageMinus->initCollection();
      collectionPageMinus->newPuddingDuck();
    }
    showCafe(ducknum);
  } else {
    if (collectMenu != nullptr) collectMenu->basicMenu();
    if (collectionPageMinus != nullptr) {
      collectionPageMinus->initCollection();
      collectionPageMinus->startSecret();
    }
    showBasic(ducknum);
  }
  setShown(secretPage, false);
}

// Always opens the basic first page. If `ducknum` lies past the basic buttons, showBasic clicks
// nothing and the question marks stay.
void collectiongo::tutorialGo() {
  play(clickAudio);
  setShown(collectbook, true);
  if (collectMenu != nullptr) collectMenu->basicMenu();
  if (collectionPageMinus != nullptr) collectionPageMinus->startCollection();
  showBasic(ducknum);
  setShown(ownPage, false);
}

void collectionX::invokeClickX() { engine::invoke(*this, kCloseDelay, &collectionX::ClickX); }

// Only hides the book; its tab and page remain as they were until the next way in sets them.
void collectionX::ClickX() {
  play(XAudio);
  setShown(collection, false);
}

}  // namespace game

// The two ways produce becomes feed.
#include "ducks/feeding.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "farming/feed1.hpp"
#include "farming/feed2.hpp"
#include "items/inventory_choice.hpp"
#include "items/slot.hpp"

namespace game {
namespace {

bool isProduce(std::int32_t code) { return code >= kFirstProduceCode && code <= kLastProduceCode; }

std::span<slot* const> slotsOf(const InventoryChoice* dispatcher) {
  if (dispatcher == nullptr) return {};
  return dispatcher->inventorySlots();
}

// One unit a call; a stack that reaches 0 frees its slot (and the choice, and its quick slot).
void spend(slot& box, std::int32_t units) {
  for (std::int32_t i = 0; i < units; ++i) box.ItemManager();
}

void addFeed(engine::GameObject* holder, std::int32_t amount) {
  auto* counter = holder != nullptr ? holder->getComponent<feeding>() : nullptr;
  if (counter == nullptr) return;
  counter->feednum += amount;
  counter->feednumdef();
}

}  // namespace

// ---- general conversion ---------------------------------------------------------------------

std::int32_t feed1::countedProduce() const {
  bool counted[kLastProduceCode - kFirstProduceCode + 1] = {};
  std::int32_t sum = 0;
  for (const slot* box : slotsOf(Raycamera)) {
    if (box == nullptr || !isProduce(box->itemcode)) continue;
    bool& seen = counted[box->itemcode - kFirstProduceCode];
    // A second stack of a code already counted does not count.
    if (seen) continue;
    seen = true;
    sum += box->itemNum;
  }
  return sum;
}

bool feed1::invencheck() { return countedProduce() >= maxnum; }

void feed1::Click_feed1() {
  if (!invencheck()) return;
  if (normalAudio != nullptr) normalAudio->play();
  invenfeed();
}

void feed1::invenfeed() {
  feednum1 = maxnum;
  for (slot* box : slotsOf(Raycamera)) {
    if (box == nullptr || !isProduce(box->itemcode)) continue;
    if (box->itemNum >= feednum1) {
      spend(*box, feednum1);
      addFeed(feedUI, plusnum);
      return;
    }
    // Read the count before spending the stack whole: the slot is emptied on the way.
    const std::int32_t whole = box->itemNum;
    feednum1 -= whole;
    spend(*box, whole);
  }
}

// ---- recipe ---------------------------------------------------------------------------------

void feed2::feed() {
  carrot = false;
  peach = false;
  const std::span<slot* const> slots = slotsOf(Raycamera);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const slot* box = slots[i];
    if (box == nullptr) continue;
    if (!carrot && box->itemcode == kCarrot && box->itemNum >= kCarrots) {
      invennum1 = static_cast<std::int32_t>(i);
      carrot = true;
    }
    if (!peach && box->itemcode == kPeach && box->itemNum >= kPeaches) {
      invennum2 = static_cast<std::int32_t>(i);
      peach = true;
    }
  }
}

void feed2::Calick_feed1() {
  feed();
  if (!carrot || !peach) return;
  addFeed(feedUI, kFeed);
  const std::span<slot* const> slots = slotsOf(Raycamera);
  spend(*slots[static_cast<std::size_t>(invennum1)], kCarrots);
  spend(*slots[static_cast<std::size_t>(invennum2)], kPeaches);
  carrot = false;
  peach = false;
}

}  // namespace game

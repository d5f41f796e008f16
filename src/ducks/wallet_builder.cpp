/*
 * Builds the three wallet pills under the HUD root and finds their counters again later by child
 * place. Each pill is a panel with icon, title and number; its counter component sits on the same
 * object and is given the number widget and a starting amount. The places set while building are
 * the ones `walletOf` looks up, so the two must stay in step, and reordering the root's children
 * afterwards breaks the lookup.
 */
#include "ducks/wallet_builder.hpp"

#include <string>

#include "common/page_parts.hpp"
#include "ducks/feeding.hpp"
#include "ducks/gem.hpp"
#include "ducks/money.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace game {
namespace {

// Where the counters stand among the HUD's children.
constexpr std::size_t kFeedPlace = 1;
constexpr std::size_t kGemPlace = 2;
constexpr std::size_t kCoinPlace = 3;

// A null HUD, a null child or a child without this counter type gives null.
template <class Counter>
Counter* counterAt(const engine::GameObject* hud, std::size_t place) {
  const engine::GameObject* holder = hud != nullptr ? hud->child(place) : nullptr;
  return holder != nullptr ? holder->getComponent<Counter>() : nullptr;
}

// With a step of 460 and a width of 430, columns 0, 1 and 2 stand at x -1020, -560 and -100, 30
// apart.
constexpr engine::Vec2 kPillSize{430, 124};
constexpr float kPillTop = 640;
constexpr float kFirstPillX = -1020;
constexpr float kPillGap = 460;

struct Pill {
  engine::GameObject* holder;
  engine::Text* number;
};

Pill addPill(engine::GameObject& hudRoot, const char* name, const char* title, const char* icon,
             int column) {
  const engine::Vec2 at{kFirstPillX + kPillGap * static_cast<float>(column), kPillTop};
  engine::GameObject& holder = engine::createWidget(hudRoot, name, kPillSize, at);
  auto& face = holder.addComponent<engine::Panel>();
  face.color = palette::withAlpha(palette::cream, 0.92f);
  face.raycastTarget = false;  // the counters only show; touches go on to the field
  // The left edge is at -215, which puts the icon at -149 and both texts at 45.
  const float left = -kPillSize.x / 2;
  pageparts::addPicture(holder, "icon", icon, {112, 112}, {left + 66, 0}).raycastTarget = false;
  pageparts::addText(holder, "title", title, 30, {260, 40}, {left + 260, 32});
  engine::Text& number =
      pageparts::addText(holder, "number", "0", 54, {280, 70}, {left + 260, -18});
  return {&holder, &number};
}

// The HUD keeps a first child of its own in front of the counters.
void keepFirstPlace(engine::GameObject& hudRoot) {
  if (hudRoot.childCount() == 0) hudRoot.scene().createObject("hudTop", &hudRoot);
}

}  // namespace

WalletHud buildWalletHud(engine::GameObject& hudRoot, const WalletStart& start) {
  // Must come first: on an empty root the pills would otherwise fill places 0 to 2, and the lookup
  // at 1 to 3 would miss.
  keepFirstPlace(hudRoot);
  WalletHud hud;
  // Shown left to right as coins, gems, feed; kept in the HUD as feed, gems, coins.
  Pill feedPill = addPill(hudRoot, "feeding", "사료", "ui/icon_feed", 2);
  Pill gemPill = addPill(hudRoot, "Gem", "보석", "ui/icon_gem", 1);
  Pill coinPill = addPill(hudRoot, "money", "코인", "ui/icon_coin", 0);
  // Placed in ascending order, so moving a later pill forward does not push an earlier one off its
  // place.
  feedPill.holder->setSiblingIndex(static_cast<int>(kFeedPlace));
  gemPill.holder->setSiblingIndex(static_cast<int>(kGemPlace));
  coinPill.holder->setSiblingIndex(static_cast<int>(kCoinPlace));

  hud.feed = &feedPill.holder->addComponent<feeding>();
  hud.feed->itemnumtext = feedPill.number;
  hud.feed->feednum = start.feed;
  hud.feed->feednumdef();
  hud.gems = &gemPill.holder->addComponent<Gem>();
  hud.gems->gemnumtext = gemPill.number;
  hud.gems->gemnum = start.gem;
  hud.gems->gemnumdef();
  hud.coins = &coinPill.holder->addComponent<money>();
  hud.coins->itemnumtext = coinPill.number;
  hud.coins->moneynum = start.money;
  hud.coins->feednumdef();
  return hud;
}

WalletHud walletOf(const engine::GameObject* hudRoot) {
  // The braces fill WalletHud in its declared order: feed, gems, coins.
  return {counterAt<feeding>(hudRoot, kFeedPlace), counterAt<Gem>(hudRoot, kGemPlace),
          counterAt<money>(hudRoot, kCoinPlace)};
}

}  // namespace game

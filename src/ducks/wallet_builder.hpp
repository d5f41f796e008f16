#pragma once
// The three wallet counters of the heads-up display, each a pill with its icon, its Korean name
// and its number. They go under the HUD root as its children 1 (feed), 2 (gems) and 3 (coins);
// `walletOf` is the one place that knows those places, so everyone else asks it.
#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

class Gem;
class feeding;
class money;

struct WalletHud {
  feeding* feed = nullptr;
  Gem* gems = nullptr;
  money* coins = nullptr;
};

struct WalletStart {
  std::int32_t money = 0;
  std::int32_t gem = 0;
  std::int32_t feed = 0;
};

WalletHud buildWalletHud(engine::GameObject& hudRoot, const WalletStart& start);

// The counters of a HUD built by buildWalletHud; a missing one is null.
WalletHud walletOf(const engine::GameObject* hudRoot);

}  // namespace game

#pragma once
// The farm's ground, wallet, coin house and ducks, each one build step.
namespace game {

struct FarmScene;

// The ground lattice with its tiles and the island's fence; the camera looks at its middle.
void buildGround(FarmScene& farm);
// The coin, gem and feed counters of the heads-up display, with the starting wallet.
void buildWallet(FarmScene& farm);
// The house building, its panel and its level-up show (after the wallet).
void buildHouse(FarmScene& farm);
// The duck catalogue and the starting ducks (after the house they pay into).
void buildDucks(FarmScene& farm);

}  // namespace game

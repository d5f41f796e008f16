// The real game binary on the offscreen video driver (frames of 0.09 s, so that the minute an egg
// takes passes quickly while a tap still lasts one short frame): a player opens the shop, buys two eggs
// from the egg tab, puts one down, watches its bubble count, waits for it, hatches it and meets
// the new kind. Every tap names its object; the window is small, since the pictures are only
// kept for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "eggs/e2e/farm_script_run.hpp"

namespace {

using e2e::gameCipher;
using e2e::readAll;
using e2e::savedJson;
using e2e::Workspace;
using e2e::writeAll;
using eggs_e2e::keepShots;
using eggs_e2e::kFirstLaunch;
using eggs_e2e::playScript;
using eggs_e2e::withDir;
namespace fs = std::filesystem;

// The grass of lattice cell (5, 7), in world units, is where the egg goes down.
constexpr const char* kShopAndHatch = R"(wait 1.0
# put the inventory away, then the shop building
tapname Inven_director
wait 0.5
tapname shopBuilding
wait 0.5
screenshot {DIR}/tab1.png
tapname tab2
wait 0.4
screenshot {DIR}/tab2.png
tapname tab3
wait 0.4
screenshot {DIR}/tab3.png
tapname tab4
wait 0.4
screenshot {DIR}/tab4.png
# the basic eggs, the normal egg, one more, buy with coins
tapname basicEggButton
wait 0.4
screenshot {DIR}/basic_eggs.png
tapname shopEntry3
wait 0.4
tapname plus
wait 0.3
screenshot {DIR}/purchase.png
tapname purchase
wait 0.4
# close the shop, choose the eggs on the quick bar, put one down on the grass
tapname close
wait 0.5
tapname slot1_6_0
wait 0.3
tapworld 3.089 -8.110
wait 0.5
tapname egg3
wait 0.3
screenshot {DIR}/bubble.png
wait 61
screenshot {DIR}/ready.png
tapname egg3
wait 2.3
screenshot {DIR}/new_kind.png
quit
)";

TEST(ShopAndEggsEndToEnd, ABoughtEggIsPutDownHatchesAndItsKindIsAnnounced) {
  Workspace space;
  ASSERT_EQ(playScript(space, "first", kFirstLaunch), 0);
  // A wallet that can afford the eggs.
  writeAll(space.data() / "duckUIdata.json", *gameCipher().JsonEncrypt(R"({"money":20000,"gem":100,"feed":60})"));

  ASSERT_EQ(playScript(space, "second", withDir(kShopAndHatch, space)), 0) << readAll(space.file("second.log"));
  keepShots(space);

  EXPECT_EQ(savedJson(space.data() / "duckUIdata.json")["money"], 20000 - 2 * 800);
  // Three ducks of the starting farm and the one that hatched; no egg left on the field.
  EXPECT_EQ(savedJson(space.data() / "chicknum.json")["chickNum"], 4);
  EXPECT_EQ(savedJson(space.data() / "eggNum.json")["eggNum"], 0);
  const nlohmann::json inventory = savedJson(space.data() / "invendata.json");
  ASSERT_TRUE(inventory.is_array());
  EXPECT_EQ(inventory[0]["itemcode"], 3);
  EXPECT_EQ(inventory[0]["itemnum"], 2);  // the starting egg and two bought, one put down
  for (const char* shot : {"tab1.png", "tab2.png", "tab3.png", "tab4.png", "basic_eggs.png", "purchase.png",
                           "bubble.png", "ready.png", "new_kind.png"}) {
    ASSERT_TRUE(fs::exists(space.file(shot))) << shot;
    EXPECT_GT(fs::file_size(space.file(shot)), 5000u) << shot;
  }
}

}  // namespace

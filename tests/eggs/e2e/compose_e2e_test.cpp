// The real game binary on the offscreen video driver: a player taps a duck, starts composing from
// its panel, picks the second duck, confirms, watches the burst and meets the new kind two
// seconds later, then opens the collection book on it from the announcement. Every tap names
// its object; the pictures are kept for looking at when asked.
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

// Both parents are ducks of the starting farm: the first duck01 (kind 1) and the duck02 (kind 2).
constexpr const char* kCompose = R"(wait 1.0
tapname Inven_director
wait 0.5
tapname duck01
wait 0.6
screenshot {DIR}/panel.png
tapname composeButton
wait 0.4
screenshot {DIR}/list.png
tapname candidate1
wait 0.4
screenshot {DIR}/confirm.png
tapname composeOk
wait 0.3
screenshot {DIR}/burst.png
wait 2.2
screenshot {DIR}/new_kind.png
tapname collectiongo
wait 0.5
screenshot {DIR}/book.png
tapname rewardbutton
wait 0.3
screenshot {DIR}/claimed.png
tapname collectionX
wait 0.4
tapname collectionGo
wait 0.4
tapname stamp5
wait 0.3
screenshot {DIR}/unobtained.png
tapname cafeTab
wait 0.3
screenshot {DIR}/cafe.png
tapname pagePlus
wait 0.3
screenshot {DIR}/pudding.png
quit
)";

TEST(ComposeEndToEnd, TwoDucksMakeAThirdWhoseKindIsStampedInTheBookAndPaysItsReward) {
  Workspace space;
  ASSERT_EQ(playScript(space, "first", kFirstLaunch), 0);
  writeAll(space.data() / "duckUIdata.json", *gameCipher().JsonEncrypt(R"({"money":20000,"gem":100,"feed":60})"));

  ASSERT_EQ(playScript(space, "second", withDir(kCompose, space)), 0) << readAll(space.file("second.log"));
  keepShots(space);

  // The three ducks of the starting farm and the one composed.
  EXPECT_EQ(savedJson(space.data() / "chicknum.json")["chickNum"], 4);
  // The seed draws kind 3 for 500 coins; its stamp's reward is 1200 coins, claimed once.
  EXPECT_EQ(savedJson(space.data() / "duckUIdata.json")["money"], 20000 - 500 + 1200);
}

}  // namespace

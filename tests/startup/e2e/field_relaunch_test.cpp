// The field the player arranged comes back as it was: the real binary moves the house two rows
// and turns the bench in edit mode, quits, and a second launch on the same data folder restores
// and writes back the very same field records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/game_process.hpp"

namespace {

using e2e::GameRun;
using e2e::savedJson;
using e2e::Workspace;
namespace fs = std::filesystem;

GameRun play(const Workspace& space, const std::string& name, const fs::path& script) {
  return e2e::runGame({DUCKISLE_GAME_BINARY, "--start-scene", "SampleScene", "--data-dir",
                       space.data().string(), "--seed", "7", "--window", "1280x720", "--frame-dt",
                       "0.02", "--script", script.string(), "--quit-after", "15"},
                      space.file(name + ".log"), {}, space.root());
}

// What the field records hold, file by file: placed things, trees, the movable buildings, the
// box's spot and the house's place and turn (its coins go on growing, so they are left out).
nlohmann::json fieldRecords(const fs::path& data) {
  nlohmann::json records;
  for (const char* name : {"itemNum.json", "itemdata2.json", "treenum.json", "windmilldata.json",
                           "shopdata.json", "boxposdata.json"})
    records[name] = savedJson(data / name);
  const nlohmann::json house = savedJson(data / "housedata.json");
  records["housedata.json"] = house.is_null() ? house : nlohmann::json{{"pos", house["housepos"]}, {"angle", house["houseangle"]}};
  return records;
}

TEST(FieldRelaunch, AnArrangedFieldComesBackAndIsWrittenBackUnchanged) {
  Workspace untouched("duckisle-e2e-field-fresh");
  e2e::writeAll(untouched.file("quit.script"), "wait 1\ntapname updateNoticeOk\nwait 0.3\nquit\n");
  ASSERT_EQ(play(untouched, "fresh", untouched.file("quit.script")).exitCode, 0);
  const nlohmann::json fresh = fieldRecords(untouched.data());

  Workspace space("duckisle-e2e-field");
  const GameRun edit = play(space, "edit", DUCKISLE_EDIT_SCRIPT);
  ASSERT_EQ(edit.exitCode, 0) << "see " << space.file("edit.log");
  const nlohmann::json arranged = fieldRecords(space.data());
  for (const auto& [name, record] : arranged.items()) EXPECT_FALSE(record.is_null()) << name << " was not saved";
  EXPECT_NE(arranged["housedata.json"], fresh["housedata.json"]) << "the house did not move";
  EXPECT_NE(arranged["itemdata2.json"], fresh["itemdata2.json"]) << "the bench did not turn";

  e2e::writeAll(space.file("relaunch.script"), "wait 1.5\ntapname Inven_director\nwait 0.4\nscreenshot relaunch.png\nquit\n");
  const GameRun relaunch = play(space, "relaunch", space.file("relaunch.script"));
  ASSERT_EQ(relaunch.exitCode, 0) << "see " << space.file("relaunch.log");
  const nlohmann::json restored = fieldRecords(space.data());
  for (const auto& [name, record] : arranged.items()) EXPECT_EQ(restored[name], record) << name;

  // The house's roof is drawn where the edit run left it, not where a new farm has it.
  for (const char* shot : {"after.png", "relaunch.png"}) {
    const e2e::Rgb roof = e2e::pixelAt(space.file(shot), 740, 90);
    EXPECT_GT(roof.r, roof.g + 60) << shot << " shows no red roof at the house's new place";
  }
  if (const char* keep = std::getenv("DUCKISLE_KEEP_SHOTS")) {
    for (const char* shot : {"after.png", "relaunch.png"})
      fs::copy_file(space.file(shot), fs::path(keep) / (std::string("field_") + shot), fs::copy_options::overwrite_existing);
  }
}

}  // namespace

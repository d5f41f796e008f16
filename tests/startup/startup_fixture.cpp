/*
 * Readies the game for start-up tests: the constructor and restartGame() register the scenes with
 * one shared content object, and buildFarm() skips the scene flow by building the farm straight
 * into an active scene. Tests store settings before buildFarm(), adjust components after it, and
 * then run a frame, which starts them.
 */
#include "startup/startup_fixture.hpp"

#include <filesystem>

#include "save/cycle/welcome_back.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "scenes/game_scenes.hpp"
#include "update/new_update_alert.hpp"

namespace startuptest {

const std::shared_ptr<const game::GameContent>& sharedContent() {
  // Loaded on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const auto content =
      std::make_shared<const game::GameContent>(game::loadGameContent(DUCKISLE_CONTENT_DIR));
  return content;
}

std::string caseName(std::string_view what) {
  std::string name;
  bool upper = true;
  for (char c : what) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) {
      upper = true;
      continue;
    }
    // Only the first character of a word is raised: "fifty-nine seconds" becomes
    // "FiftyNineSeconds".
    name += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    upper = false;
  }
  return name.empty() ? "Case" : name;
}

game::SaveTime momentOf(std::string_view text) {
  const auto seconds = game::SaveTime::parseSeconds(text);
  if (!seconds) throw std::invalid_argument("not a moment: " + std::string(text));
  std::int64_t fractionTicks = 0;
  const auto point = text.find('.');
  if (point != std::string_view::npos) {
    std::int64_t scale = game::SaveTime::kTicksPerSecond;
    for (std::size_t i = point + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      // Each digit is worth a tenth of the one before: ".25" adds two tenths and five hundredths
      // of a second in ticks. Once the integer division reaches 0, further digits add nothing.
      scale /= 10;
      fractionTicks += (text[i] - '0') * scale;
    }
  }
  return game::SaveTime::fromTicks(*seconds * game::SaveTime::kTicksPerSecond + fractionTicks);
}

StartupFixture::StartupFixture() {
  engine::setLogEcho(false);
  game::registerGameScenes(game(), sharedContent());
}

void StartupFixture::restartGame() {
  restart();
  game::registerGameScenes(game(), sharedContent());
}

game::FarmScene& StartupFixture::buildFarm() {
  // A farm built straight into a scene is there to be played: this build's update notice (which
  // has tests of its own) counts as seen unless the test stored something else, so it neither
  // covers the field nor holds the camera still.
  if (!settings().hasKey(game::setting::isUpdate)) {
    settings().setInt(game::setting::isUpdate, game::setting::kUpdateNoticeShown);
  }
  engine::Scene& farmScene = game().makeActiveScene("SampleScene");
  game::FarmScene& farm = game::buildFarmScene(farmScene, sharedContent());
  // Has to happen before the first frame, when the page's component would start.
  if (!greetReturningFarm && farm.welcomeBack != nullptr) farm.welcomeBack->setEnabled(false);
  return farm;
}

bool StartupFixture::runUntilScene(std::string_view name, int limit) {
  // Checked before each frame, so a scene already active costs none; the check after the loop
  // covers the last frame.
  for (int i = 0; i < limit; ++i) {
    if (activeSceneName() == name) return true;
    frame();
  }
  return activeSceneName() == name;
}

game::SaveStore StartupFixture::store() const {
  game::JsonAES cipher;
  cipher.key = sharedContent()->saveKey;
  return game::SaveStore(dataPath(), cipher);
}

bool StartupFixture::fileExists(std::string_view name) const {
  return std::filesystem::exists(dataPath() + std::string(name));
}

}  // namespace startuptest

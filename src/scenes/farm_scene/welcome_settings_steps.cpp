/*
 * Builds two pages on the farm's page canvas and leaves a pointer to each page's component in the
 * FarmScene. Each step makes the widgets, puts the component on an object of its own, fills in its
 * links and then passes both to the page's wiring function. Both steps dereference pageCanvas and
 * scene, and the settings step duckUIobj as well, so those must be set beforehand. saveKeeper and
 * cameraDrag are read once, while the step runs, so a later change to them in the FarmScene does
 * not reach the pages.
 */
#include "scenes/farm_scene/welcome_settings_steps.hpp"

#include "common/page_parts.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/selectable.hpp"
#include "save/cycle/welcome_back.hpp"
#include "save/cycle/welcome_back_page.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "settings/settings_page.hpp"
#include "settings/settings_page_builder.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kGearSize{200, 200};
constexpr engine::Vec2 kGearPlace{-1150, 110};  // the left edge, under the advert gifts

// Crops and trees come back from the load pass as codes; their names and pictures are content.
void describeFromContent(const GameContent& content, AwayGroup group, AwayEntry& entry) {
  switch (group) {
    case AwayGroup::ripeCrops:
      // byProduce is asked only once hasProduce agrees; a code with no crop leaves the entry's
      // name and picture as they came.
      if (content.crops.hasProduce(entry.code)) {
        const catalog::CropKind& kind = content.crops.byProduce(entry.code);
        entry.name = kind.name;
        entry.picture = kind.stage2Picture;
      }
      break;
    case AwayGroup::fruitTrees:
      if (const catalog::TreeKind* kind = content.trees.byCode(entry.code)) {
        entry.name = kind->name;
        entry.picture = kind->fruitPicture;
      }
      break;
    // Entries of these two groups pass through unchanged.
    case AwayGroup::hungryDucks:
    case AwayGroup::readyEggs:
      break;
  }
}

}  // namespace

void buildWelcomeBack(FarmScene& farm) {
  const WelcomeBackPage page = buildWelcomeBackPage(*farm.pageCanvas);
  // The holder stays shown, so the OK button's sound still plays as the page goes.
  engine::GameObject& holder = farm.scene->createObject("WelcomeBack");
  auto& welcome = holder.addComponent<WelcomeBack>();
  welcome.keeper = farm.saveKeeper;
  // The callback captures this pointer rather than the farm, so the content has to outlive the
  // WelcomeBack component.
  const GameContent* content = farm.content;
  welcome.describe = [content](AwayGroup group, AwayEntry& entry) {
    describeFromContent(*content, group, entry);
  };
  welcome.drag = farm.cameraDrag;
  welcome.clickAudio = &holder.addComponent<engine::Sound>("click");
  wireWelcomeBackPage(page, welcome);
  farm.welcomeBack = &welcome;
}

void buildSettings(FarmScene& farm) {
  const SettingsPageParts page = buildSettingsPage(*farm.pageCanvas);
  engine::Button& gear = pageparts::addPictureButton(*farm.duckUIobj, "settingsButton", "ui/icon_settings",
                                                     kGearSize, kGearPlace);
  // The label is centred 120 below the gear's centre and is 60 high, so it spans 90 to 150 below
  // and overlaps the 200-unit gear by 10.
  pageparts::addText(gear.gameObject(), "label", "설정", 40, {240, 60}, {0, -120}, palette::ink);

  engine::GameObject& holder = farm.scene->createObject("SettingsPage");
  auto& settings = holder.addComponent<SettingsPage>();
  settings.keeper = farm.saveKeeper;
  settings.drag = farm.cameraDrag;
  settings.clickAudio = &holder.addComponent<engine::Sound>("click");
  settings.closeAudio = &holder.addComponent<engine::Sound>("close");
  wireSettingsPage(page, settings);
  // The capture refers to the component on the holder, so the gear must not be pressed once the
  // holder is gone.
  gear.addAction([&settings] { settings.settingsOpen(); });
  farm.settingsPage = &settings;
}

}  // namespace game

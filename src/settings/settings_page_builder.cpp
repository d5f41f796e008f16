/*
 * Builds the settings card and connects it to the settings component, in two steps.
 * buildSettingsPage creates the widgets, leaves the page hidden and gathers the pointers needed
 * later in a SettingsPageParts. wireSettingsPage then copies the display parts into a SettingsPage
 * and gives the four buttons actions that call it. The build has to come first, because the wiring
 * follows the button pointers without a null check. The switch words, the save answer and the
 * version are created as empty texts.
 */
#include "settings/settings_page_builder.hpp"

#include "common/page_parts.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kWindowSize{1500, 940};
constexpr engine::Vec2 kRowSize{1260, 150};
constexpr engine::Vec2 kSwitchSize{300, 130};
constexpr float kLabelX = -360;
// Measured from the row's centre. A row is 1260 wide and runs from -630 to 630, so a switch 300
// wide at 420 covers 270 to 570.
constexpr float kControlX = 420;

// The icon's centre lies 90 in from the row's left edge, at -630 + 90 = -540. The label's box is
// centred at -360 + 170 = -190 and is 520 wide, so its left-aligned text begins at -450, clear of
// the icon, which ends at -482.
engine::GameObject& addRow(engine::GameObject& window, const char* name, const char* icon,
                           const char* label, float y) {
  engine::GameObject& row = engine::createWidget(window, name, kRowSize, {0, y});
  auto& ground = row.addComponent<engine::Panel>();
  ground.color = palette::withAlpha(palette::white, 0.6f);
  ground.raycastTarget = false;
  pageparts::addPicture(row, "icon", icon, {116, 116}, {-kRowSize.x / 2 + 90, 0}).raycastTarget = false;
  auto& text = pageparts::addText(row, "label", label, 58, {520, 100}, {kLabelX + 170, 0});
  text.align = engine::TextAlign::Left;
  return row;
}

// A switch: its face shows on or off, its word says so.
engine::Button& addSwitch(engine::GameObject& row, const char* name, SettingsPage::Switch& parts) {
  engine::Button& button = pageparts::addPictureButton(row, name, SettingsPage::kSwitchOnPicture,
                                                       kSwitchSize, {kControlX, 0});
  // Face and word are handed out through parts, so that the settings component can change them
  // after the build.
  parts.face = button.gameObject().getComponent<engine::Image>();
  parts.state = &pageparts::addText(button.gameObject(), "state", "", 46, {150, 80}, {-SettingsPage::kWordOffset, 2});
  return button;
}

}  // namespace

SettingsPageParts buildSettingsPage(engine::GameObject& pageCanvas) {
  SettingsPageParts parts;
  engine::GameObject& page = pageparts::addCover(pageCanvas, "settingsPage");
  engine::GameObject& window = engine::createWidget(page, "window", kWindowSize);
  window.addComponent<engine::Image>("ui/panel");
  pageparts::addPicture(window, "gear", "ui/icon_settings", {130, 130}, {-170, 350}).raycastTarget = false;
  pageparts::addText(window, "title", settingstext::kTitle, 84, {400, 110}, {30, 350});
  parts.close = &pageparts::addPictureButton(window, "settingsClose", "ui/close", {140, 140},
                                             {kWindowSize.x / 2 - 90, kWindowSize.y / 2 - 90});

  // Rows are 150 high and their centres 170 apart (185, 15, -155), which leaves a gap of 20
  // between them.
  engine::GameObject& soundRow = addRow(window, "soundEffectsRow", "ui/icon_sound", settingstext::kSoundEffects, 185);
  parts.soundEffectsButton = &addSwitch(soundRow, "soundEffectsSwitch", parts.soundEffects);
  engine::GameObject& musicRow = addRow(window, "musicRow", "ui/icon_music", settingstext::kMusic, 15);
  parts.musicButton = &addSwitch(musicRow, "musicSwitch", parts.music);
  engine::GameObject& saveRow = addRow(window, "saveRow", "ui/icon_save", settingstext::kSaveNow, -155);
  parts.saveNow = &pageparts::addButton(saveRow, "saveNow", "저장하기", {340, 130}, {kControlX, 0});
  parts.saveStatus = &pageparts::addText(window, "saveStatus", "", 48, {1300, 80}, {0, -280});

  parts.versionText = &pageparts::addText(window, "version", "", 44, {800, 70}, {0, -380},
                                          palette::withAlpha(palette::ink, 0.75f));
  page.setActive(false);
  parts.page = &page;
  parts.window = &window;
  return parts;
}

void wireSettingsPage(const SettingsPageParts& parts, SettingsPage& settings) {
  settings.page = parts.page;
  settings.window = parts.window;
  settings.soundEffects = parts.soundEffects;
  settings.music = parts.music;
  settings.saveStatus = parts.saveStatus;
  settings.versionText = parts.versionText;
  // The actions keep a reference to settings, so the component has to live as long as these
  // buttons can be pressed.
  parts.close->addAction([&settings] { settings.invokeSettingsClose(); });
  parts.soundEffectsButton->addAction([&settings] { settings.soundEffectsSwitch(); });
  parts.musicButton->addAction([&settings] { settings.musicSwitch(); });
  parts.saveNow->addAction([&settings] { settings.saveNow(); });
}

}  // namespace game

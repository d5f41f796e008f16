/*
 * Runs the settings page: opening and closing it, turning the two sound switches over and saving
 * on request. The switches are not remembered here; they are read from the stored settings
 * whenever they are shown or turned, so the faces follow the store. Two flags guard the visit, one
 * for being open and one for a close that is under way, and the camera drag is off from opening
 * until the close is carried out.
 */
#include "settings/settings_page.hpp"

#include <fmt/format.h>

#include "common/page_show.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/graphic.hpp"
#include "save/cycle/jsonsave.hpp"
#include "settings/sound_switches.hpp"
#include "update/update_check.hpp"

namespace game {

std::string settingstext::version(const std::string& running) { return fmt::format("버전 {0}", running); }

namespace {

// Either part of a switch may be missing and is then skipped.
void showSwitch(const SettingsPage::Switch& face, bool on) {
  if (face.face != nullptr)
    face.face->picture = on ? SettingsPage::kSwitchOnPicture : SettingsPage::kSwitchOffPicture;
  if (face.state == nullptr) return;
  face.state->setText(on ? settingstext::kOn : settingstext::kOff);
  // The word sits on the side the knob has left.
  engine::GameObject& word = face.state->gameObject();
  const engine::Vec3 at = word.localPosition();
  // On puts the word at x = -62 and off at x = 62; its height and depth stay as laid out.
  word.setLocalPosition({on ? -SettingsPage::kWordOffset : SettingsPage::kWordOffset, at.y, at.z});
}

}  // namespace

void SettingsPage::start() {
  if (versionText != nullptr) versionText->setText(settingstext::version(UpdateCheck::kRunningVersion));
  showSwitches();
}

void SettingsPage::showSwitches() {
  const SoundSwitches switches = storedSoundSwitches(game().settings());
  showSwitch(soundEffects, switches.soundEffects);
  showSwitch(music, switches.music);
}

void SettingsPage::settingsOpen() {
  // Still true during the short wait of a close, so a tap on the gear in that time does nothing.
  if (open_) return;
  open_ = true;
  closing_ = false;
  // A new visit starts without the answer of an earlier save.
  if (saveStatus != nullptr) saveStatus->setText("");
  showSwitches();
  setShown(drag, false);
  openPage(page, window);
  playSound(clickAudio);
}

void SettingsPage::invokeSettingsClose() {
  if (!open_ || closing_) return;
  // Keeps a second tap on the cross within the 0.1 second wait from playing the sound and
  // scheduling the close again.
  closing_ = true;
  playSound(closeAudio);
  engine::invoke(*this, kCloseDelay, &SettingsPage::settingsClose);
}

void SettingsPage::settingsClose() {
  // A call on a closed page changes nothing, so the camera drag is handed back once per visit.
  if (!open_) return;
  open_ = false;
  closing_ = false;
  setShown(page, false);
  setShown(drag, true);
}

void SettingsPage::soundEffectsSwitch() {
  // Reads both switches, flips one and stores both, so the music setting goes back unchanged.
  SoundSwitches switches = storedSoundSwitches(game().settings());
  switches.soundEffects = !switches.soundEffects;
  setSoundSwitches(game(), switches);
  showSwitches();
  // Heard only when the effects have just come on: the click says they are back.
  playSound(clickAudio);
}

void SettingsPage::musicSwitch() {
  SoundSwitches switches = storedSoundSwitches(game().settings());
  switches.music = !switches.music;
  setSoundSwitches(game(), switches);
  showSwitches();
  playSound(clickAudio);
}

void SettingsPage::saveNow() {
  playSound(clickAudio);
  // Without a keeper the tap only clicks and the status line stays as it was.
  if (keeper == nullptr) return;
  // The starting answer also covers a result outside the three cases, so the line never gets a
  // null text.
  const char* answer = settingstext::kSaveSkipped;
  switch (keeper->Save()) {
    case jsonsave::SaveResult::written: answer = settingstext::kSaved; break;
    case jsonsave::SaveResult::failed: answer = settingstext::kSaveFailed; break;
    case jsonsave::SaveResult::skipped: answer = settingstext::kSaveSkipped; break;
  }
  if (saveStatus != nullptr) saveStatus->setText(answer);
}

}  // namespace game

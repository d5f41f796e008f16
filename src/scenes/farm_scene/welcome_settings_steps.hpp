#pragma once
// The farm's welcome-back page (greeting a player after time away) and its settings page with
// the HUD's gear button.
namespace game {

struct FarmScene;

void buildWelcomeBack(FarmScene& farm);
void buildSettings(FarmScene& farm);

}  // namespace game

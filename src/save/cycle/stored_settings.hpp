#pragma once
// The stored settings the game keeps in the platform's integer key-value store. A missing key
// reads as 0.
//
//   isTutorial         absent: never started; 1: tutorial pending or just finished;
//                      2: tutorial done and its first guide page confirmed.
//   firstStart         0 or absent: the next farm start begins a new farm;
//                      1: the farm is restored from the save files.
//   isAchieveTutorial  absent: the achievement page guide has not been completed; 1: completed.
//   isUpdate           80 once the current update notice has been shown.
#include <string_view>

namespace game::setting {

inline constexpr std::string_view isTutorial = "isTutorial";
inline constexpr std::string_view firstStart = "firstStart";
inline constexpr std::string_view isAchieveTutorial = "isAchieveTutorial";
inline constexpr std::string_view isUpdate = "isUpdate";

// The values of "isTutorial" the loading screen acts on.
inline constexpr int kTutorialPending = 1;
inline constexpr int kTutorialDone = 2;

}  // namespace game::setting

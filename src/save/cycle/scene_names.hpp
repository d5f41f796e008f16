#pragma once
// The names the three scenes are registered under. The loading screen, the tutorial's last page
// and the tests all pick scenes by these.
#include <string_view>

namespace game::scenename {

inline constexpr std::string_view loading = "loading";
inline constexpr std::string_view tutorial = "tutorial";
inline constexpr std::string_view farm = "SampleScene";

}  // namespace game::scenename

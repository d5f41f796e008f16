#pragma once
// Finds the Korean font. Every player text is Korean, so a missing font is a start-up error
// with the list of places looked at, never a silent fallback to boxes.
#include <string>
#include <vector>

namespace engine {

struct FontSearch {
  std::string found;                  // empty when nothing was found
  std::vector<std::string> searched;  // every path tried, in order
  std::string errorMessage() const;   // what to tell the player when `found` is empty
};

// Where the fonts-nanum package puts Nanum Gothic.
std::vector<std::string> defaultKoreanFontPaths();

// `configured` (the settings' "fontFile") wins when it is not empty; a relative path is taken
// from `contentDir`. Otherwise the candidates are tried in order.
FontSearch locateKoreanFont(const std::string& configured, const std::string& contentDir,
                            const std::vector<std::string>& candidates = defaultKoreanFontPaths());

}  // namespace engine

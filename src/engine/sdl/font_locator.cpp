/*
 * Looks for a font file on disk and records each path it tries, so that a failed search can be
 * turned into a message listing them all.
 */
#include "engine/sdl/font_locator.hpp"

#include <filesystem>
#include <system_error>

namespace engine {

namespace {

bool isReadableFile(const std::string& path) {
  std::error_code error;
  // The error_code overload reports a missing or unreachable path as false instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string FontSearch::errorMessage() const {
  std::string message = "한글 글꼴을 찾을 수 없습니다 (no Korean font found). Searched:";
  for (const std::string& path : searched) message += "\n  " + path;
  message += "\nInstall the fonts-nanum package or set \"fontFile\" in content/settings.json.";
  return message;
}

std::vector<std::string> defaultKoreanFontPaths() {
  return {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
          "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
          "/usr/share/fonts/nanum/NanumGothic.ttf",
          "/usr/local/share/fonts/NanumGothic.ttf"};
}

FontSearch locateKoreanFont(const std::string& configured, const std::string& contentDir,
                            const std::vector<std::string>& candidates) {
  FontSearch search;
  if (!configured.empty()) {
    std::filesystem::path path(configured);
    // With contentDir "content", "fonts/a.ttf" becomes "content/fonts/a.ttf"; an absolute path is
    // left alone.
    if (path.is_relative() && !contentDir.empty()) path = std::filesystem::path(contentDir) / path;
    search.searched.push_back(path.string());
    if (isReadableFile(path.string())) search.found = path.string();
    // Returns even when the file was not found: a wrong setting shows up as an error and is not
    // hidden by a default font.
    return search;
  }
  for (const std::string& candidate : candidates) {
    search.searched.push_back(candidate);
    if (isReadableFile(candidate)) {
      search.found = candidate;
      break;
    }
  }
  return search;
}

}  // namespace engine

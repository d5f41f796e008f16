/*
 * Chooses the content and generated folders from environment variables, with the compiled-in
 * macros of the same names as fallback when a variable is unset or empty, and reads the font file
 * name from the settings JSON.
 */
#include "app/content_paths.hpp"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

namespace app {

namespace {

std::string fromEnvironment(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] != '\0' ? value : fallback;
}

}  // namespace

ContentPaths resolveContentPaths() {
  return {fromEnvironment("DUCKISLE_CONTENT_DIR", DUCKISLE_CONTENT_DIR),
          fromEnvironment("DUCKISLE_GENERATED_DIR", DUCKISLE_GENERATED_DIR)};
}

std::string fontFileSetting(const std::string& settingsFile) {
  std::ifstream file(settingsFile);
  if (!file) return {};
  // The false turns parse exceptions off: malformed JSON gives a discarded value, which fails the
  // is_object() test below.
  const nlohmann::json settings = nlohmann::json::parse(file, nullptr, false);
  if (!settings.is_object()) return {};
  const auto font = settings.find("fontFile");
  if (font == settings.end() || !font->is_string()) return {};
  return font->get<std::string>();
}

}  // namespace app

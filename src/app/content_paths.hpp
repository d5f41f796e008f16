#pragma once
// Where the game finds its content: the folder of catalogues and pictures (content/) and the
// folder of what the build generated (sounds). Each can be moved by an environment variable,
// DUCKISLE_CONTENT_DIR and DUCKISLE_GENERATED_DIR, so an installed game can live anywhere.
#include <string>

namespace app {

struct ContentPaths {
  std::string contentDir;
  std::string generatedDir;
  std::string artDir() const { return contentDir + "/art"; }
  std::string soundDir() const { return generatedDir + "/sound"; }
  std::string settingsFile() const { return contentDir + "/settings.json"; }
};

ContentPaths resolveContentPaths();

// "fontFile" of the app settings file; empty when the file, the key or a string value is missing.
std::string fontFileSetting(const std::string& settingsFile);

}  // namespace app

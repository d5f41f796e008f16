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

// The folder under the player's data folder where rasterised picture parts are kept between
// starts: a cache, rebuilt from the art whenever it is missing, damaged or out of date.
inline std::string pictureStoreFolder(const std::string& dataFolder) { return dataFolder + "/cache/pictures"; }

// "fontFile" of the app settings file; empty when the file, the key or a string value is missing.
std::string fontFileSetting(const std::string& settingsFile);

}  // namespace app

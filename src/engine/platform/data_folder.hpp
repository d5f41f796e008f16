#pragma once
// The app's private data folder. Which folder: an explicit path (the --data-dir flag) if given,
// else the environment variable DUCKISLE_DATA_DIR, else the platform's preference folder for
// ("duckisle", "duckisle"). File names are the game's literals with their leading slash
// ("/duckUIdata.json"), joined to the folder as they are.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  DataFolder() = default;  // no folder: every read and write fails
  explicit DataFolder(std::string path);  // created (with parents) when missing
  static DataFolder resolve(const std::optional<std::string>& explicitPath);

  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const;  // path + name, one slash between

  bool exists(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;  // whole file
  bool write(std::string_view name, std::string_view text) const;  // atomic replace
  bool remove(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace engine

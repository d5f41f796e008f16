#pragma once
// The pictures of one art folder, named the way the game names them: the path under the
// folder without ".svg", with forward slashes ("ducks/duck01_grown").
#include <filesystem>
#include <string>
#include <vector>

namespace contactsheet {

class PictureList {
 public:
  // Finds every .svg below `artDir`, sorted by name so the sheet is stable between runs.
  static PictureList scan(const std::filesystem::path& artDir);

  // Keeps only the names that start with `prefix` (an empty prefix keeps everything).
  void keepPrefix(const std::string& prefix);

  const std::vector<std::string>& names() const { return names_; }
  std::filesystem::path fileOf(const std::string& name) const;

 private:
  std::filesystem::path root_;
  std::vector<std::string> names_;
};

}  // namespace contactsheet

/*
 * Makes a uniquely named directory under the system's temporary path and deletes it with its
 * contents when the object goes. path() is empty if mkdtemp failed, and copying is barred so two
 * objects never remove one folder.
 */
#pragma once
// A fresh data folder per test, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace savetest {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "duckisle-save-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? made : "";
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace savetest

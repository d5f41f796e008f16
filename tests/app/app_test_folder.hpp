/*
 * Gives a test its own directory on disk for as long as a TestFolder lives.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed again when the test ends.
#include <filesystem>
#include <random>
#include <string>

class TestFolder {
 public:
  explicit TestFolder(const std::string& prefix) {
    // Two random numbers in the name keep test programs running side by side apart.
    std::random_device seed;
    path_ = (std::filesystem::temp_directory_path() /
             ("duckisle-" + prefix + "-" + std::to_string(seed()) + std::to_string(seed())))
                .string();
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    // With an error code remove_all does not throw, which in a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other object still uses it.
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

/*
 * Gives each test its own folder by trying random names until one can be created.
 */
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "support/engine_fixture.hpp"

namespace testsupport {

TempFolder::TempFolder() {
  std::random_device seed;
  std::mt19937_64 pick(seed());
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("duckisle-test-" + std::to_string(pick()));
    std::error_code error;
    // False also means the name is already taken, so another is tried, up to 100 times.
    if (std::filesystem::create_directory(candidate, error)) {
      path_ = candidate.string();
      return;
    }
  }
  ADD_FAILURE() << "could not make a temporary folder";
}

TempFolder::~TempFolder() {
  // An empty path means no folder was made, so there is nothing to remove.
  if (path_.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

}  // namespace testsupport

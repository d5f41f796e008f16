/*
 * Picks the folder for the program's data and runs file operations on names inside it. resolve
 * takes the explicit path, then the environment variable, then SDL's preference path, passing over
 * empty strings in the first two. Reads and writes go through the atomic file functions.
 */
#include "engine/platform/data_folder.hpp"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/platform/atomic_file.hpp"

namespace engine {
namespace {

// The size check keeps the root "/" from becoming empty.
std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string platformPrefPath() {
  char* pref = SDL_GetPrefPath("duckisle", "duckisle");
  // Without a preference path the current folder serves instead.
  if (!pref) return ".";
  std::string path(pref);
  SDL_free(pref);
  return path;
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(withoutTrailingSlash(std::move(path))) {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  // A failure is only logged: the object is still built, and later calls report their own result.
  if (error) logError("cannot create the data folder: " + error.message());
}

DataFolder DataFolder::resolve(const std::optional<std::string>& explicitPath) {
  if (explicitPath && !explicitPath->empty()) return DataFolder(*explicitPath);
  if (const char* env = std::getenv("DUCKISLE_DATA_DIR"); env && *env) return DataFolder(env);
  return DataFolder(platformPrefPath());
}

// "a.txt" and "/a.txt" name the same file, since the slash is added only when missing.
std::string DataFolder::file(std::string_view name) const {
  std::string full = path_;
  if (name.empty() || name.front() != '/') full += '/';
  full += name;
  return full;
}

// A folder that was never set has no place on disk: joining names to "" would reach the root.
bool DataFolder::exists(std::string_view name) const {
  if (path_.empty()) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(file(name), error);
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
  if (path_.empty()) return std::nullopt;
  return readWholeFile(file(name));
}

bool DataFolder::write(std::string_view name, std::string_view text) const {
  if (path_.empty()) return false;
  return writeFileAtomic(file(name), text);
}

bool DataFolder::remove(std::string_view name) const {
  if (path_.empty()) return false;
  std::error_code error;
  // False also when there was nothing to remove.
  return std::filesystem::remove(file(name), error);
}

}  // namespace engine

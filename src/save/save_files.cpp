/*
 * Gives save code one file interface with two backings: the real disk through POSIX calls, and a
 * map in memory whose write quota can imitate a full disk. Both report trouble through fail and an
 * empty or false result instead of throwing. A durable replacement takes three calls in order:
 * writeDurable to a spare name, rename over the real one, then syncFolder on the folder. In memory
 * the sync and folder steps simply succeed, so the same sequence runs on either backing.
 */
#include "save/save_files.hpp"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace game {
namespace {

// Reads errno, so it must run before any other call that may change it.
std::string errnoText(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

class DiskSaveFiles final : public SaveFiles {
 public:
  std::optional<std::string> read(const std::string& path) override {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
      fail(errnoText("cannot open", path));
      return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must
    // be asked before fclose ends the stream.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
      fail("cannot read " + path);
      return std::nullopt;
    }
    return text;
  }

  bool exists(const std::string& path) override {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  }

  std::optional<std::size_t> sizeOf(const std::string& path) override {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<std::size_t>(info.st_size);
  }

  bool writeDurable(const std::string& path, std::string_view bytes) override {
    // O_TRUNC empties an existing file at once, so a later failure leaves it short and the former
    // content gone. The 0600 mode applies only when the file is created.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail(errnoText("cannot create", path));
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
      const ssize_t n = ::write(fd, data, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        // The text is built before close, which could overwrite errno.
        const std::string why = errnoText("cannot write", path);
        ::close(fd);
        return fail(why);
      }
      // write may take fewer bytes than asked, so the loop goes on from where it stopped.
      data += n;
      left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
      const std::string why = errnoText("cannot sync", path);
      ::close(fd);
      return fail(why);
    }
    if (::close(fd) != 0) return fail(errnoText("cannot close", path));
    return true;
  }

  bool rename(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) return fail(errnoText("cannot rename", from));
    return true;
  }

  bool remove(const std::string& path) override {
    // A file that is already absent counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return fail(errnoText("cannot remove", path));
    return true;
  }

  // Syncing a file does not cover its directory entry; a new or renamed name needs this to survive
  // a power loss.
  bool syncFolder(const std::string& folder) override {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return fail(errnoText("cannot open folder", folder));
    const bool ok = ::fsync(dir) == 0;
    const std::string why = ok ? std::string() : errnoText("cannot sync folder", folder);
    ::close(dir);
    return ok ? true : fail(why);
  }

  bool makeFolder(const std::string& folder) override {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
      return fail(errnoText("cannot make folder", folder));
    return true;
  }

  // Names come back with a leading slash, like those in the save file table, in no set order.
  // Subfolders are left out, and a folder that cannot be opened gives an empty list without a
  // fail.
  std::vector<std::string> list(const std::string& folder) override {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      if (exists(folder + "/" + name)) names.push_back("/" + name);
    }
    ::closedir(dir);
    return names;
  }
};

}  // namespace

SaveFiles& diskSaveFiles() {
  static DiskSaveFiles disk;
  return disk;
}

std::optional<std::string> MemorySaveFiles::read(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end()) {
    fail("no file " + path);
    return std::nullopt;
  }
  return it->second;
}

bool MemorySaveFiles::exists(const std::string& path) { return files_.count(path) != 0; }

std::optional<std::size_t> MemorySaveFiles::sizeOf(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end()) return std::nullopt;
  return it->second.size();
}

bool MemorySaveFiles::writeDurable(const std::string& path, std::string_view bytes) {
  const long long size = static_cast<long long>(bytes.size());
  // A negative quota means no limit. With quota 100 and 90 written, a 25-byte write keeps 10
  // bytes, sets the count to 100 and fails.
  if (quota_ >= 0 && written_ + size > quota_) {
    // A full disk: the file is made but holds only what fitted, as a real one would.
    const long long room = quota_ > written_ ? quota_ - written_ : 0;
    files_[path] = std::string(bytes.substr(0, static_cast<size_t>(room)));
    written_ = quota_;
    return fail("cannot write " + path + ": No space left on device");
  }
  // The count is of bytes ever written: overwriting or removing a file gives no room back.
  written_ += size;
  files_[path] = std::string(bytes);
  return true;
}

bool MemorySaveFiles::rename(const std::string& from, const std::string& to) {
  auto it = files_.find(from);
  if (it == files_.end()) return fail("cannot rename " + from + ": No such file or directory");
  // The bytes are moved out first because erase destroys the entry; an existing target is
  // replaced, as on disk.
  std::string bytes = std::move(it->second);
  files_.erase(it);
  files_[to] = std::move(bytes);
  return true;
}

bool MemorySaveFiles::remove(const std::string& path) {
  files_.erase(path);
  return true;
}

bool MemorySaveFiles::syncFolder(const std::string&) { return true; }
bool MemorySaveFiles::makeFolder(const std::string&) { return true; }

std::vector<std::string> MemorySaveFiles::list(const std::string& folder) {
  std::vector<std::string> names;
  const std::string prefix = folder + "/";
  for (const auto& [path, bytes] : files_) {
    if (path.rfind(prefix, 0) != 0) continue;
    const std::string rest = path.substr(folder.size());
    // For folder "/d", "/d/a.json" gives "/a.json", while "/d/x/b.json" has a second slash and is
    // skipped as nested.
    if (rest.find('/', 1) == std::string::npos) names.push_back(rest);
  }
  return names;
}

}  // namespace game

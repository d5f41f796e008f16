#pragma once
// The few file operations the save store needs, behind one small interface: the disk in the
// game, a folder in memory for fuzzing and for tests that must make writes fail on purpose
// (a full disk after so many bytes) without touching a real disk.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class SaveFiles {
 public:
  virtual ~SaveFiles() = default;

  virtual std::optional<std::string> read(const std::string& path) = 0;
  virtual bool exists(const std::string& path) = 0;
  // The size of a plain file, or nothing when there is none.
  virtual std::optional<std::size_t> sizeOf(const std::string& path) = 0;
  // Creates or replaces the file with `bytes` and makes them durable before returning.
  virtual bool writeDurable(const std::string& path, std::string_view bytes) = 0;
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual bool remove(const std::string& path) = 0;
  // Makes the renames and removals inside `folder` durable.
  virtual bool syncFolder(const std::string& folder) = 0;
  virtual bool makeFolder(const std::string& folder) = 0;
  // The names (with their leading "/") of the plain files directly inside `folder`.
  virtual std::vector<std::string> list(const std::string& folder) = 0;

  // Why the last failing operation failed, for the log.
  const std::string& lastError() const { return lastError_; }

 protected:
  bool fail(std::string why) {
    lastError_ = std::move(why);
    return false;
  }

 private:
  std::string lastError_;
};

// The real disk (POSIX calls, fsync on every durable write and folder sync).
SaveFiles& diskSaveFiles();

// A data folder held in memory: paths are plain keys, folders need not be made.
class MemorySaveFiles : public SaveFiles {
 public:
  std::optional<std::string> read(const std::string& path) override;
  bool exists(const std::string& path) override;
  std::optional<std::size_t> sizeOf(const std::string& path) override;
  bool writeDurable(const std::string& path, std::string_view bytes) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  bool syncFolder(const std::string& folder) override;
  bool makeFolder(const std::string& folder) override;
  std::vector<std::string> list(const std::string& folder) override;

  std::map<std::string, std::string>& files() { return files_; }

  // Every write fails once this many bytes have been written in total (a full disk); a write
  // that would cross the line writes nothing. Negative: no limit.
  void failWritesAfter(long long bytes) { quota_ = bytes; written_ = 0; }
  long long bytesWritten() const { return written_; }

 private:
  std::map<std::string, std::string> files_;
  long long quota_ = -1;
  long long written_ = 0;
};

}  // namespace game

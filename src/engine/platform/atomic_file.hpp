#pragma once
// Whole-file text storage that never leaves a half-written file behind.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file at `path` with `text`: the bytes go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the old file. A crash or a full disk at any
// point leaves either the old content or the new one, never a mixture. Returns false (and leaves
// the old file untouched) when any step fails.
bool writeFileAtomic(const std::string& path, std::string_view text);

// Writes all of `bytes` to the open file `fd`, going on after interrupted or partial writes;
// false when the system refuses or writes nothing.
bool writeAllTo(int fd, std::string_view bytes);

// Reads the whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

// Test seam: when set, writeFileAtomic stops right after the temporary file is complete and
// before the rename, as if the process had died there. Returns false in that case.
void simulateCrashBeforeRename(bool on);

}  // namespace engine

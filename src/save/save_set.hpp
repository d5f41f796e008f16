#pragma once
// One save pass is one transaction over a whole set of files. A pass stages every file; commit
// then writes each to "<name>.new" and makes it durable, writes the commit record naming the
// set (itself atomically), renames every file into place, syncs the folder and removes the
// record. At start-up settleSaveSet finishes an interrupted commit (its record is there: roll
// forward) or throws away the pieces of one that never got its record (roll back). A crash at
// any instant therefore leaves the whole old set or the whole new set, never a mixture.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "save/save_files.hpp"

namespace game {

// Names of the pieces of a commit in the folder.
inline constexpr std::string_view kCommitRecordName = "/savecommit.json";
inline constexpr std::string_view kStagedSuffix = ".new";

class SaveSetCommit {
 public:
  SaveSetCommit(std::string folder, SaveFiles& files);

  // Adds (or replaces) one file of the set; `name` carries its leading "/".
  void stage(std::string name, std::string bytes);
  bool empty() const { return staged_.empty(); }
  const std::vector<std::pair<std::string, std::string>>& staged() const { return staged_; }

  // Commits the set. On failure the folder holds the old set as it was (or, if the failure came
  // after the commit record, a set that settleSaveSet completes), and failure() says which file
  // and why.
  [[nodiscard]] bool commit();
  const std::string& failure() const { return failure_; }

 private:
  void removeStaged();

  std::string folder_;
  SaveFiles& files_;
  std::vector<std::pair<std::string, std::string>> staged_;
  std::string failure_;
};

enum class SettledSet { untouched, rolledForward, rolledBack };

// One file on its own, replaced atomically (beside the old one, durable, renamed over it).
bool replaceFileAtomically(SaveFiles& files, const std::string& folder, const std::string& name,
                           std::string_view bytes);

// Finishes or undoes a commit that a crash interrupted in `folder`.
SettledSet settleSaveSet(const std::string& folder, SaveFiles& files);

}  // namespace game

#include "save/save_set.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {
namespace {

std::string recordPath(const std::string& folder) { return folder + std::string(kCommitRecordName); }

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The names a commit record lists; nothing when the record is not one of ours.
std::vector<std::string> namesIn(const std::string& text) {
  std::vector<std::string> names;
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (!record.is_object() || !record.contains("files") || !record["files"].is_array()) return names;
  for (const auto& name : record["files"]) {
    if (!name.is_string()) return {};
    const std::string plain = name.get<std::string>();
    // One plain name in this folder, as every save file is.
    if (plain.size() < 2 || plain[0] != '/' || plain.find('/', 1) != std::string::npos ||
        plain == "/." || plain == "/..")
      return {};
    names.push_back(plain);
  }
  return names;
}

}  // namespace

SaveSetCommit::SaveSetCommit(std::string folder, SaveFiles& files)
    : folder_(std::move(folder)), files_(files) {}

void SaveSetCommit::stage(std::string name, std::string bytes) {
  auto same = std::find_if(staged_.begin(), staged_.end(), [&](const auto& s) { return s.first == name; });
  if (same != staged_.end()) {
    same->second = std::move(bytes);
    return;
  }
  staged_.emplace_back(std::move(name), std::move(bytes));
}

void SaveSetCommit::removeStaged() {
  for (const auto& [name, bytes] : staged_) files_.remove(folder_ + name + std::string(kStagedSuffix));
}

bool SaveSetCommit::commit() {
  failure_.clear();
  if (!files_.makeFolder(folder_)) {
    failure_ = files_.lastError();
    return false;
  }
  // 1. Every file of the set beside the old one, durable.
  for (const auto& [name, bytes] : staged_) {
    if (!files_.writeDurable(folder_ + name + std::string(kStagedSuffix), bytes)) {
      failure_ = name + ": " + files_.lastError();
      removeStaged();
      return false;
    }
  }
  // 2. The commit record: from the moment it is in place the new set is the one that counts.
  nlohmann::json record = {{"files", nlohmann::json::array()}};
  for (const auto& [name, bytes] : staged_) record["files"].push_back(name);
  const std::string record_path = recordPath(folder_);
  const std::string record_temp = record_path + ".tmp";
  if (!files_.writeDurable(record_temp, record.dump()) || !files_.rename(record_temp, record_path) ||
      !files_.syncFolder(folder_)) {
    failure_ = std::string(kCommitRecordName) + ": " + files_.lastError();
    files_.remove(record_temp);
    // Without its record in place the pieces are nothing: throw them away. (If the rename did
    // happen and only the folder sync failed, the record stands and start-up completes it.)
    if (!files_.exists(record_path)) removeStaged();
    return false;
  }
  // 3. Into place, then the record goes.
  if (settleSaveSet(folder_, files_) != SettledSet::rolledForward) {
    failure_ = "the set could not be put in place: " + files_.lastError();
    return false;
  }
  return true;
}

bool replaceFileAtomically(SaveFiles& files, const std::string& folder, const std::string& name,
                           std::string_view bytes) {
  const std::string path = folder + name;
  const std::string temp = path + ".tmp";
  if (!files.writeDurable(temp, bytes) || !files.rename(temp, path)) {
    files.remove(temp);
    return false;
  }
  files.syncFolder(folder);
  return true;
}

SettledSet settleSaveSet(const std::string& folder, SaveFiles& files) {
  const std::string record_path = recordPath(folder);
  files.remove(record_path + ".tmp");
  if (const auto record = files.exists(record_path) ? files.read(record_path) : std::nullopt) {
    const std::vector<std::string> names = namesIn(*record);
    bool complete = true;
    for (const std::string& name : names) {
      const std::string staged = folder + name + std::string(kStagedSuffix);
      // Already renamed by the commit that was interrupted, or still waiting.
      if (files.exists(staged) && !files.rename(staged, folder + name)) complete = false;
    }
    if (complete && files.syncFolder(folder) && files.remove(record_path)) {
      files.syncFolder(folder);
      return SettledSet::rolledForward;
    }
    return SettledSet::untouched;
  }
  bool removed = false;
  for (const std::string& name : files.list(folder)) {
    if (!endsWith(name, kStagedSuffix)) continue;
    files.remove(folder + name);
    removed = true;
  }
  if (removed) files.syncFolder(folder);
  return removed ? SettledSet::rolledBack : SettledSet::untouched;
}

}  // namespace game

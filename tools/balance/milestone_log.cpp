/*
 * Holds one time per name; emplace leaves an existing entry untouched, so the first call wins.
 */
#include "milestone_log.hpp"

namespace balance {

void MilestoneLog::reach(const std::string& name, double seconds) { reached_.emplace(name, seconds); }

double MilestoneLog::when(const std::string& name) const {
  const auto it = reached_.find(name);
  return it == reached_.end() ? -1 : it->second;
}

}  // namespace balance

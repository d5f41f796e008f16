#pragma once
// Milestones of many simulated farms: median and spread of when each was reached.
#include "milestone_log.hpp"

#include <string>
#include <vector>

namespace balance {

// The same milestones over many farms: median and spread, printed as a table.
class MilestoneTable {
 public:
  void add(const MilestoneLog& log);
  void print(const std::vector<std::string>& order) const;

 private:
  std::vector<MilestoneLog> logs_;
};

}  // namespace balance

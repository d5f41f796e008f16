#pragma once
// When each milestone was first reached in one simulated farm, in seconds from the first start.
#include <map>
#include <string>

namespace balance {

class MilestoneLog {
 public:
  void reach(const std::string& name, double seconds);
  // Seconds at which `name` was reached, or a negative value when it never was.
  double when(const std::string& name) const;

 private:
  std::map<std::string, double> reached_;
};

}  // namespace balance

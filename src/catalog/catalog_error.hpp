#pragma once
// A content catalogue that breaks a rule the game relies on. The game refuses to start with it,
// so the message has to say exactly where to look: the file, the entry inside it and the rule.
#include <stdexcept>
#include <string>

namespace game::catalog {

class CatalogError : public std::runtime_error {
 public:
  CatalogError(std::string file, std::string entry, std::string rule);

  const std::string& file() const { return file_; }
  const std::string& entry() const { return entry_; }
  const std::string& rule() const { return rule_; }

 private:
  std::string file_;
  std::string entry_;
  std::string rule_;
};

}  // namespace game::catalog

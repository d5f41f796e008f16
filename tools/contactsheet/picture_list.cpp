/*
 * Collects the .svg files below a folder as sorted names and turns a name back into its file path.
 */
#include "picture_list.hpp"

#include <algorithm>

namespace contactsheet {

PictureList PictureList::scan(const std::filesystem::path& artDir) {
  PictureList list;
  list.root_ = artDir;
  std::error_code error;
  // A folder that cannot be opened sets the error and ends the loop at once, leaving the list
  // empty.
  for (std::filesystem::recursive_directory_iterator it(artDir, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    std::filesystem::path relative = std::filesystem::relative(it->path(), artDir);
    relative.replace_extension();
    list.names_.push_back(relative.generic_string());
  }
  std::sort(list.names_.begin(), list.names_.end());
  return list;
}

void PictureList::keepPrefix(const std::string& prefix) {
  if (prefix.empty()) return;
  std::erase_if(names_, [&](const std::string& name) { return !name.starts_with(prefix); });
}

std::filesystem::path PictureList::fileOf(const std::string& name) const {
  // The extension is appended as text, so a dot inside a name survives: "ui/a.b" gives
  // "ui/a.b.svg".
  return root_ / (name + ".svg");
}

}  // namespace contactsheet

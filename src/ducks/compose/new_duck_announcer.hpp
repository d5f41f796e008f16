#pragma once
// What composing needs from the collection book, which lives on a floor above the ducks: a new
// duck's kind is stamped and announced two seconds after it appears, the same as a hatched one.
// The book's stamp check implements it; the farm scene hands it to the composing panel.
#include <cstdint>

namespace game {

class NewDuckAnnouncer {
 public:
  virtual ~NewDuckAnnouncer() = default;
  // Whether the kind at catalogue position `position` is already stamped.
  virtual bool alreadyObtained(std::int32_t position) const = 0;
  // Stamps and announces the kind at `position` the first time only.
  virtual void stpcheck(std::int32_t position) = 0;
};

}  // namespace game

#pragma once
// Rules that join two catalogues: a seed names a real crop, a shop entry sells a real item with
// its own category, a medal unlocks entries that wait for it, the starting farm uses real kinds.
namespace game::catalog {

struct Catalogs;

void checkLinks(const Catalogs& catalogs);

}  // namespace game::catalog

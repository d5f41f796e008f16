// The catalogues the game ships with: they load, and the odds tables say what the egg rules
// say, cell by cell at every boundary.
#include "catalog/catalog_error.hpp"
#include "catalog/catalogs.hpp"
#include "catalog/picture_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using game::catalog::Catalogs;

// Loads the catalogues on the first call and hands the same set to every later caller. If loading
// throws, the static stays unset and the next call tries again.
const Catalogs& shipped() {
  static const Catalogs catalogs = game::catalog::loadCatalogs(DUCKISLE_CONTENT_DIR);
  return catalogs;
}

// Loads afresh instead of going through shipped(), so the result does not depend on an earlier
// test.
TEST(ShippedContent, PassesEveryRuleButThePictures) {
  EXPECT_NO_THROW(game::catalog::loadCatalogs(DUCKISLE_CONTENT_DIR));
}

// Passes once every picture the catalogues name has been drawn under content/art.
TEST(ShippedContent, PassesTheFullStartUpValidation) {
  // Catching the error here puts its text, with file, entry and rule, into the test report.
  try {
    game::catalog::loadValidatedCatalogs(DUCKISLE_CONTENT_DIR);
  } catch (const game::catalog::CatalogError& e) {
    FAIL() << e.what();
  }
}

// One draw and the duck position it must give. Positions count from 0, and -1 stands for a draw
// outside the table.
struct Draw {
  int egg;
  int r;
  int position;
};

TEST(ShippedContent, EggOddsMatchTheHatchingTables) {
  // Draws are listed on both sides of a cell's border: egg 3 gives position 0 at 35 and position 1
  // at 36, so shifting that border by one fails a row. Egg 4 still answers at 100, whereas eggs 3
  // and 5 end at 99.
  const Draw draws[] = {
      {3, 0, 0},    {3, 35, 0},   {3, 36, 1},   {3, 55, 1},   {3, 56, 2},   {3, 70, 2},   {3, 71, 3},
      {3, 83, 3},   {3, 84, 4},   {3, 93, 4},   {3, 94, 5},   {3, 99, 5},   {3, 100, -1}, {4, 23, 0},
      {4, 24, 1},   {4, 42, 1},   {4, 43, 2},   {4, 57, 2},   {4, 58, 3},   {4, 70, 3},   {4, 71, 4},
      {4, 80, 4},   {4, 81, 5},   {4, 87, 5},   {4, 88, 6},   {4, 93, 6},   {4, 94, 7},   {4, 97, 7},
      {4, 98, 8},   {4, 100, 8},  {5, 0, 3},    {5, 23, 3},   {5, 24, 4},   {5, 42, 4},   {5, 43, 5},
      {5, 57, 5},   {5, 58, 6},   {5, 70, 6},   {5, 71, 7},   {5, 80, 7},   {5, 81, 8},   {5, 87, 8},
      {5, 88, 9},   {5, 93, 9},   {5, 94, 10},  {5, 97, 10},  {5, 98, 11},  {5, 99, 11},  {5, 100, -1},
      {6, 13, 0},   {6, 14, 1},   {6, 24, 1},   {6, 25, 2},   {6, 34, 2},   {6, 35, 3},   {6, 44, 3},
      {6, 45, 4},   {6, 53, 4},   {6, 54, 5},   {6, 61, 5},   {6, 62, 6},   {6, 69, 6},   {6, 70, 7},
      {6, 75, 7},   {6, 76, 8},   {6, 80, 8},   {6, 81, 9},   {6, 85, 9},   {6, 86, 10},  {6, 90, 10},
      {6, 91, 11},  {6, 95, 11},  {6, 96, 12},  {6, 99, 12},  {100, 49, 13}, {100, 50, 14}, {100, 79, 14},
      {100, 80, 15}, {100, 99, 15}, {101, 24, 13}, {101, 25, 14}, {101, 49, 14}, {101, 50, 15}, {101, 68, 15},
      {101, 69, 16}, {101, 81, 16}, {101, 82, 17}, {101, 91, 17}, {101, 92, 18}, {101, 99, 18}, {102, 19, 13},
      {102, 20, 14}, {102, 39, 14}, {102, 40, 15}, {102, 57, 15}, {102, 58, 16}, {102, 71, 16}, {102, 72, 17},
      {102, 83, 17}, {102, 84, 18}, {102, 93, 18}, {102, 94, 19}, {102, 99, 19}, {102, -1, -1},
  };
  for (const auto& d : draws) {
    const auto* egg = shipped().eggs.byCode(d.egg);
    // Has to be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(egg, nullptr) << d.egg;
    EXPECT_EQ(egg->positionFor(d.r), d.position) << "egg " << d.egg << " draw " << d.r;
  }
  // The tutorial's result is stored apart from the egg list, so the table above does not cover it.
  EXPECT_EQ(shipped().eggs.tutorial.position, 1);
}

}  // namespace

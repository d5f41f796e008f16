// The field grid's lattice positions, laid out with the float cursor steps.
#include <gtest/gtest.h>

#include <cmath>

#include "field/jsonfielddata.hpp"
#include "field/lattice_steps.hpp"

namespace {

using game::jsonfielddata;

// The step along the row is added before a cell is placed, so cell (4, 6) has taken seven column
// steps and four row steps: x is 7 * 0.95797 - 4 * 0.91503 = 3.04567.
struct PointCase {
  int row;
  int column;
  float x;
  float y;
};

class FirstLatticeTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(FirstLatticeTest, RowsRunRightDownAndEachRowStartsOneStepLeftDown) {
  const jsonfielddata grid;
  const auto& positions = grid.basicfield.fieldposition;
  ASSERT_EQ(positions.size(), 100u);
  const PointCase& c = GetParam();
  // Positions lie row after row, ten to a row, so cell (4, 6) is at index 46. The size assertion
  // above ends the test before an index could run past the list.
  const engine::Vec3 point = positions[static_cast<std::size_t>(c.row * 10 + c.column)];
  EXPECT_NEAR(point.x, c.x, 1e-5);
  EXPECT_NEAR(point.y, c.y, 1e-5);
  EXPECT_EQ(point.z, -1.0f);
  // The starting farm's cells land exactly on the listed points.
  EXPECT_EQ(game::latticePoint(c.row, c.column), point);
}

INSTANTIATE_TEST_SUITE_P(Corners, FirstLatticeTest,
                         ::testing::Values(PointCase{0, 0, 0.95797f, -0.60617f},
                                           PointCase{0, 9, 9.5797f, -6.0617f},
                                           PointCase{1, 0, 0.04294f, -1.25834f},
                                           PointCase{9, 0, -7.27730f, -6.47570f},
                                           PointCase{9, 9, 1.34443f, -11.93123f},
                                           PointCase{4, 6, 3.04567f, -6.85187f}));

TEST(LatticeTest, FreshGridHoldsTheLevelOneLatticeAndItsStartingValues) {
  const jsonfielddata grid;
  EXPECT_EQ(grid.nowlevel, 1);
  EXPECT_FLOAT_EQ(grid.a, 1.3353f);
  EXPECT_TRUE(grid.FieldDatalist.empty());
  EXPECT_EQ(grid.basicfield.fieldposition.size(), 100u);
}

TEST(LatticeTest, CursorAddsItsStepInFloatsAlongARow) {
  const jsonfielddata grid;
  float x = 0;
  float y = 0;
  for (int column = 0; column < 10; ++column) {
    // The running sum repeats the same float additions in the same order, which lets the
    // comparison below be exact. Multiplying the step by the column could round differently in the
    // last bits.
    x += 0.95797f;
    y += -0.60617f;
    EXPECT_EQ(grid.basicfield.fieldposition[static_cast<std::size_t>(column)].x, x);
    EXPECT_EQ(grid.basicfield.fieldposition[static_cast<std::size_t>(column)].y, y);
  }
}

struct GrowCase {
  int line;
  int end;
  std::size_t size;
};

TEST(LatticeTest, EachLevelUpKeepsTheFirstPositionInFrontOfAWiderLattice) {
  jsonfielddata grid;
  const engine::Vec3 first = grid.basicfield.fieldposition.front();
  for (const GrowCase& c : {GrowCase{13, 99, 145}, GrowCase{15, 144, 197}, GrowCase{17, 196, 257},
                            GrowCase{19, 256, 325}}) {
    // The first argument is one more than the new side, the second is how many old positions go.
    // From 100 positions, datadef(13, 99) leaves one and adds 12 * 12, which makes 145, so the
    // next call has to drop 144.
    grid.datadef(c.line, c.end);
    const auto& positions = grid.basicfield.fieldposition;
    ASSERT_EQ(positions.size(), c.size) << "line " << c.line;
    EXPECT_EQ(positions[0], first);
    EXPECT_EQ(positions[1], first);  // the lattice's first point, listed again
    const int side = c.line - 1;
    EXPECT_EQ(positions.back(), game::latticePoint(side - 1, side - 1));
  }
}

TEST(LatticeTest, DroppingMoreThanTheListHoldsKeepsTheFirstAndLaysTheNewLattice) {
  jsonfielddata grid;
  grid.datadef(4, 5000);
  EXPECT_EQ(grid.basicfield.fieldposition.size(), 1u + 9u);
  // A line of 1 means a side of zero: nothing is dropped and nothing is laid, so the ten positions
  // stay.
  grid.datadef(1, 0);
  EXPECT_EQ(grid.basicfield.fieldposition.size(), 10u);
}

TEST(LatticeTest, LatticeCoordinatesInvertTheSteps) {
  const engine::Vec2 point = game::pointOfLattice({7, 3});
  const game::LatticeCoordinates back = game::latticeCoordinatesOf(point);
  EXPECT_NEAR(back.column, 7, 1e-5);
  EXPECT_NEAR(back.row, 3, 1e-5);
}

}  // namespace

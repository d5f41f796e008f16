#include "engine/sdl/view_transform.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct LetterboxCase {
  const char* name;
  int width, height;
  PixelRect view;  // top-left pixels
};

void PrintTo(const LetterboxCase& c, std::ostream* out) { *out << c.name << " " << c.width << "x" << c.height; }

class Letterbox : public testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, KeepsSixteenByNineInsideTheWindow) {
  const LetterboxCase& c = GetParam();
  const ViewTransform transform(c.width, c.height, CameraView{});
  const PixelRect& view = transform.viewport();
  EXPECT_FLOAT_EQ(view.x, c.view.x) << c.name;
  EXPECT_FLOAT_EQ(view.y, c.view.y) << c.name;
  EXPECT_FLOAT_EQ(view.w, c.view.w) << c.name;
  EXPECT_FLOAT_EQ(view.h, c.view.h) << c.name;
  // Whatever the window, the view's own shape is 16:9 to within a pixel's rounding.
  EXPECT_NEAR(view.w / view.h, 16.0f / 9.0f, 2.0f / view.h) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Letterbox,
    testing::Values(LetterboxCase{"16:9 fills the window", 1280, 720, {0, 0, 1280, 720}},
                    LetterboxCase{"16:9 large", 2560, 1440, {0, 0, 2560, 1440}},
                    // 19.5:9 phone: 1080 * 16/9 = 1920 wide, bars of 210 px left and right.
                    LetterboxCase{"19.5:9 pillarbox", 2340, 1080, {210, 0, 1920, 1080}},
                    LetterboxCase{"20:9 pillarbox", 2400, 1080, {240, 0, 1920, 1080}},
                    // 4:3 tablet: 1024 * 9/16 = 576 high, bars of 96 px above and below.
                    LetterboxCase{"4:3 letterbox", 1024, 768, {0, 96, 1024, 576}},
                    LetterboxCase{"4:3 large", 2048, 1536, {0, 192, 2048, 1152}},
                    LetterboxCase{"square", 1440, 1440, {0, 315, 1440, 810}}));

TEST(ViewTransform, WorldGoesThroughTheCameraWithYUp) {
  const ViewTransform transform(1280, 720, CameraView{3, -2, 5, {}});
  EXPECT_FLOAT_EQ(transform.pixelsPerWorldUnit(), 72);
  const PixelPoint centre = transform.worldToPixel(3, -2);
  EXPECT_FLOAT_EQ(centre.x, 640);
  EXPECT_FLOAT_EQ(centre.y, 360);
  const PixelPoint upRight = transform.worldToPixel(4, -1);
  EXPECT_FLOAT_EQ(upRight.x, 712);
  EXPECT_FLOAT_EQ(upRight.y, 288);  // up in the world is up on the screen
  const PixelRect rect = transform.worldRect({3, -2, 2, 1});
  EXPECT_FLOAT_EQ(rect.x, 640 - 72);
  EXPECT_FLOAT_EQ(rect.y, 360 - 36);
  EXPECT_FLOAT_EQ(rect.w, 144);
  EXPECT_FLOAT_EQ(rect.h, 72);
  const PixelPoint input = transform.worldToInputPixel(4, -1);
  EXPECT_FLOAT_EQ(input.y, 720 - 288);
}

TEST(ViewTransform, CanvasFillsTheViewInsideTheBars) {
  // 19.5:9: the canvas's 2560 units span the 1920 px of the view, starting after the left bar.
  const ViewTransform transform(2340, 1080, CameraView{});
  EXPECT_FLOAT_EQ(transform.pixelsPerCanvasUnit(), 0.75f);
  const PixelPoint topLeft = transform.canvasToPixel(-1280, 720);
  EXPECT_FLOAT_EQ(topLeft.x, 210);
  EXPECT_FLOAT_EQ(topLeft.y, 0);
  const PixelPoint bottomRight = transform.canvasToPixel(1280, -720);
  EXPECT_FLOAT_EQ(bottomRight.x, 2130);
  EXPECT_FLOAT_EQ(bottomRight.y, 1080);
}

}  // namespace
}  // namespace engine

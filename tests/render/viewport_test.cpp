#include "render/viewport.hpp"

#include <gtest/gtest.h>

namespace titik::render {
namespace {

TEST(Viewport, fits_the_display_with_bars_on_the_sides_left_over) {
    struct Case {
        int windowWidth;
        int windowHeight;
        Viewport expected;
    };
    const Case cases[] = {
        {480, 800, {1, 0, 0, 480, 800}},
        {960, 1600, {2, 0, 0, 960, 1600}},
        {1000, 800, {1, 260, 0, 480, 800}},  // bars left and right
        {480, 1000, {1, 0, 100, 480, 800}},  // bars above and below
        {240, 800, {0.5, 0, 200, 240, 400}},
        {0, 0, {1.0 / 800, 0, 0, 1, 1}},  // a minimised window still gets a pixel
    };
    for (const Case& c : cases) {
        const Viewport v = fitDisplay(c.windowWidth, c.windowHeight);
        EXPECT_DOUBLE_EQ(v.scale, c.expected.scale) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(v.x, c.expected.x) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(v.y, c.expected.y) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(v.width, c.expected.width) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(v.height, c.expected.height) << c.windowWidth << "x" << c.windowHeight;
    }
}

TEST(Viewport, maps_window_pixels_to_display_units_through_the_bars) {
    const Viewport v = fitDisplay(1000, 800);  // 260 pixels of bar on the left
    struct Case {
        double x, y;
        Point display;
    };
    for (const Case& c : {Case{260, 0, {0, 0}}, Case{500, 400, {240, 400}},
                          Case{740, 800, {480, 800}}, Case{100, 10, {-160, 10}}}) {
        EXPECT_EQ(v.toDisplay(c.x, c.y), c.display) << c.x << "," << c.y;
    }
    const Viewport doubled = fitDisplay(960, 1600);
    EXPECT_EQ(doubled.toDisplay(480, 800), (Point{240, 400}));
}

}  // namespace
}  // namespace titik::render

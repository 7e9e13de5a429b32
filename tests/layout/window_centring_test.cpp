#include "window_centring.h"

#include <gtest/gtest.h>

namespace vantor::ui {
namespace {

struct Case {
    const char* what;
    Rect primary;
    Point desktop;
    Size outer;
    Point corner;
};

// The Win32 window passes the primary display at (0,0) and the virtual
// screen's corner; the Qt window the primary's own corner too.
const Case kCases[] = {
    {"frame included", {{0, 0}, {1024, 768}}, {0, 0}, {684, 565}, {170, 101}},
    {"odd differences truncate", {{0, 0}, {1024, 768}}, {0, 0}, {679, 540}, {172, 114}},
    {"wider than the display, clamped", {{0, 0}, {640, 480}}, {0, 0}, {741, 581}, {0, 0}},
    {"negative half truncates toward zero",
     {{0, 0}, {640, 480}},
     {-1280, -200},
     {741, 581},
     {-50, -50}},
    {"primary right of another display",
     {{1920, 0}, {1280, 1024}},
     {0, 0},
     {678, 539},
     {1920 + 301, 242}},
};

TEST(CentredCorner, CentresOnThePrimaryAndStaysOnTheDesktop) {
    for (const Case& c : kCases) {
        const Point corner = CentredCorner(c.primary, c.desktop, c.outer);
        EXPECT_EQ(corner.x, c.corner.x) << c.what;
        EXPECT_EQ(corner.y, c.corner.y) << c.what;
    }
}

}  // namespace
}  // namespace vantor::ui

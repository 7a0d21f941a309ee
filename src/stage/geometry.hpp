#pragma once

namespace titik {

// Display coordinates: the 480 x 800 display, origin top left, y downwards.
struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool contains(Point p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr double kDisplayWidth = 480;
inline constexpr double kDisplayHeight = 800;

}  // namespace titik

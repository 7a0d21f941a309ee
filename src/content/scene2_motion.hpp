#pragma once

// Tweening for the presentation: progress through a span of frames, easing curves, and moving or
// fading a group of items together. All pure, so a frame's art depends on its number only.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>
#include <variant>
#include <vector>

#include "content/art.hpp"

namespace titik::content::motion {

// 0 before `start`, 1 from `start + length` on, linear in between.
inline double progress(int frame, int start, int length) {
    return std::clamp(static_cast<double>(frame - start) / length, 0.0, 1.0);
}

inline double lerp(double from, double to, double p) { return from + (to - from) * p; }

inline double easeInCubic(double p) { return p * p * p; }
inline double easeOutCubic(double p) { return 1 - std::pow(1 - p, 3); }
inline double easeInOutCubic(double p) {
    return p < 0.5 ? 4 * p * p * p : 1 - std::pow(-2 * p + 2, 3) / 2;
}
// Overshoots a little and settles: for things that pop into place.
inline double easeOutBack(double p) {
    constexpr double c1 = 1.70158;
    constexpr double c3 = c1 + 1;
    return 1 + c3 * std::pow(p - 1, 3) + c1 * std::pow(p - 1, 2);
}
// Falls and bounces twice, coming to rest at 1.
inline double easeOutBounce(double p) {
    constexpr double n1 = 7.5625;
    constexpr double d1 = 2.75;
    auto arc = [&](double centre, double floor) {
        const double q = p - centre / d1;
        return n1 * q * q + floor;
    };
    if (p < 1 / d1) return n1 * p * p;
    if (p < 2 / d1) return arc(1.5, 0.75);
    if (p < 2.5 / d1) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

// Moves every item by (dx, dy).
inline void shift(std::vector<art::Item>& items, double dx, double dy = 0) {
    for (art::Item& item : items) {
        std::visit(
            [&](auto& i) {
                using T = std::decay_t<decltype(i)>;
                if constexpr (std::is_same_v<T, art::Picture>) {
                    i.centre.x += dx;
                    i.centre.y += dy;
                } else if constexpr (std::is_same_v<T, art::Path>) {
                    for (Point& p : i.points) p = {p.x + dx, p.y + dy};
                } else {
                    i.box.x += dx;
                    i.box.y += dy;
                }
            },
            item);
    }
}

// Multiplies every item's opacity by `opacity`.
inline void fade(std::vector<art::Item>& items, double opacity) {
    for (art::Item& item : items) std::visit([&](auto& i) { i.opacity *= opacity; }, item);
}

inline void append(std::vector<art::Item>& to, std::vector<art::Item> items) {
    to.insert(to.end(), std::make_move_iterator(items.begin()),
              std::make_move_iterator(items.end()));
}

}  // namespace titik::content::motion

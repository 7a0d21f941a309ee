#pragma once

// Where the 480 x 800 display sits in a window of any pixel size: as large as fits, centred,
// with bars on the two sides that are left over.

#include "stage/geometry.hpp"

namespace titik::render {

struct Viewport {
    double scale = 1;  // pixels per display unit
    int x = 0;         // the display's top left corner, in window pixels
    int y = 0;
    int width = 0;  // the display's size in pixels, as the renderer makes it for `scale`
    int height = 0;

    // A window pixel position in display units; outside the display it lies outside 480 x 800.
    Point toDisplay(double pixelX, double pixelY) const {
        return {(pixelX - x) * kDisplayWidth / width, (pixelY - y) * kDisplayHeight / height};
    }
};

Viewport fitDisplay(int windowPixelWidth, int windowPixelHeight);

}  // namespace titik::render

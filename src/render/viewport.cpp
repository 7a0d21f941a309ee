#include "render/viewport.hpp"

#include <algorithm>

#include "render/renderer.hpp"

namespace titik::render {

Viewport fitDisplay(int windowPixelWidth, int windowPixelHeight) {
    const int w = std::max(1, windowPixelWidth);
    const int h = std::max(1, windowPixelHeight);
    Viewport v;
    v.scale = std::min(w / kDisplayWidth, h / kDisplayHeight);
    v.width = Renderer::pixelWidth(v.scale);
    v.height = Renderer::pixelHeight(v.scale);
    v.x = (w - v.width) / 2;
    v.y = (h - v.height) / 2;
    return v;
}

}  // namespace titik::render

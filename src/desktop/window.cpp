#include "desktop/window.hpp"

#include <algorithm>
#include <cmath>

namespace titik::desktop {
namespace {

// The bars round the display: a deep ink that frames the page without competing with it.
constexpr SDL_Color kBars{0x2E, 0x24, 0x50, 0xFF};

std::string sdlError() {
    const char* error = SDL_GetError();
    return error && *error ? error : "no reason given";
}

// 480 x 800 where the screen has room; smaller, in the same shape, where it has not.
SDL_Point initialSize() {
    SDL_Point size{static_cast<int>(kDisplayWidth), static_cast<int>(kDisplayHeight)};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const double room = std::min(usable.w / kDisplayWidth, (usable.h - 40) / kDisplayHeight);
    if (room >= 1 || room <= 0.2) return size;
    return {static_cast<int>(kDisplayWidth * room), static_cast<int>(kDisplayHeight * room)};
}

// SDL falls back to drivers that draw nowhere when it finds no display; a learner would see
// nothing, so those count only when asked for by name (SDL_VIDEODRIVER).
void requireADisplay() {
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw WindowError(
            "cannot open a window (no display: neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "run it in a desktop session with a display");
    }
}

void refuseDriversThatShowNothing() {
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        SDL_Quit();
        const char* x11 = SDL_getenv("DISPLAY");
        const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
        std::string tried = x11 ? std::string("DISPLAY=") + x11 : "";
        if (wayland)
            tried += (tried.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + wayland;
        throw WindowError("cannot open a window (no display answers at " + tried +
                          "); run it in a desktop session with a display");
    }
}

}  // namespace

SdlVideo::SdlVideo() {
    requireADisplay();
    // Without a GPU, SDL's OpenGL paths cost far more at start than drawing in software.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A first click on a window in the background should count, as a child expects.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Never turn the screen saver off: titik holds still most of the time.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw WindowError("cannot open a window (" + sdlError() +
                          "); run it in a desktop session with a display");
    }
    refuseDriversThatShowNothing();
}

Window::Window() {
    const SDL_Point size = initialSize();
    window_.reset(SDL_CreateWindow("titik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        throw WindowError("cannot open a window (" + sdlError() +
                          "); run it in a desktop session with a display");
    }
    SDL_SetWindowMinimumSize(window_.get(), 120, 200);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        throw WindowError("cannot draw in the window (" + sdlError() + ")");
    }
}

render::Viewport Window::viewport() const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) {
        SDL_GetWindowSize(window_.get(), &width, &height);
    }
    return render::fitDisplay(width, height);
}

Point Window::toDisplay(int windowX, int windowY) const {
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    int pixelWidth = windowWidth;
    int pixelHeight = windowHeight;
    SDL_GetRendererOutputSize(renderer_.get(), &pixelWidth, &pixelHeight);
    const double sx = static_cast<double>(pixelWidth) / std::max(1, windowWidth);
    const double sy = static_cast<double>(pixelHeight) / std::max(1, windowHeight);
    // The centre of the pixel the pointer is on.
    return viewport().toDisplay((windowX + 0.5) * sx, (windowY + 0.5) * sy);
}

SDL_Rect Window::toWindow(const Rect& display) const {
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    int pixelWidth = windowWidth;
    int pixelHeight = windowHeight;
    SDL_GetRendererOutputSize(renderer_.get(), &pixelWidth, &pixelHeight);
    const render::Viewport v = viewport();
    const double sx = static_cast<double>(windowWidth) / std::max(1, pixelWidth);
    const double sy = static_cast<double>(windowHeight) / std::max(1, pixelHeight);
    auto x = [&](double u) { return static_cast<int>((v.x + u * v.width / kDisplayWidth) * sx); };
    auto y = [&](double u) { return static_cast<int>((v.y + u * v.height / kDisplayHeight) * sy); };
    return {x(display.x), y(display.y), x(display.x + display.width) - x(display.x),
            y(display.y + display.height) - y(display.y)};
}

bool Window::present(cairo_surface_t* image, const render::Viewport& viewport) {
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    if (!texture_ || width != textureWidth_ || height != textureHeight_) {
        // cairo's RGB24 is a native 32-bit word 0x00RRGGBB, as SDL's RGB888.
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_STREAMING, width, height));
        if (!texture_) return false;
        textureWidth_ = width;
        textureHeight_ = height;
    }
    if (SDL_UpdateTexture(texture_.get(), nullptr, cairo_image_surface_get_data(image),
                          cairo_image_surface_get_stride(image)) != 0) {
        return false;
    }
    SDL_SetRenderDrawColor(renderer_.get(), kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(renderer_.get());
    const SDL_Rect target{viewport.x, viewport.y, width, height};
    if (SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target) != 0) return false;
    SDL_RenderPresent(renderer_.get());
    return true;
}

}  // namespace titik::desktop

#pragma once

// The window, drawn in software: each rendered image is copied into the window's own surface,
// with bars round it where the window's shape differs from the display's. No SDL renderer: it
// would only add a texture and two more copies of every frame.

#include <cairo.h>

#include <stdexcept>
#include <string>

#include "desktop/sdl_handles.hpp"
#include "render/viewport.hpp"
#include "stage/geometry.hpp"

namespace titik::desktop {

// No window could be opened: no display, or SDL could not use it.
class WindowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// SDL's video subsystem, from SDL_Init to SDL_Quit.
class SdlVideo {
  public:
    SdlVideo();  // throws WindowError
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

class Window {
  public:
    Window();  // throws WindowError
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Where the display lies in the window's pixels, which on a high-density screen are more
    // than its coordinates.
    render::Viewport viewport() const;
    // A point in window coordinates (as mouse events give them) in display units.
    Point toDisplay(int windowX, int windowY) const;
    // The inverse, for telling an input method where the focused field is.
    SDL_Rect toWindow(const Rect& display) const;

    // Shows an image made for `viewport()`. Returns false when SDL failed; it says why.
    bool present(cairo_surface_t* image, const render::Viewport& viewport);

    SDL_Window* handle() const { return window_.get(); }

  private:
    // The window's size in its own coordinates and in pixels, which a high-density screen
    // makes larger.
    SDL_Point size() const;
    SDL_Point pixelSize() const;

    SdlVideo video_;
    WindowPtr window_;
};

}  // namespace titik::desktop

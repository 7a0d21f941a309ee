#pragma once

// Owning handles for SDL objects, each released by its own function.

#include <SDL.h>

#include <memory>

namespace titik::desktop {

struct WindowRelease {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererRelease {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureRelease {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SdlFree {
    void operator()(void* p) const { SDL_free(p); }
};

using WindowPtr = std::unique_ptr<SDL_Window, WindowRelease>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererRelease>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureRelease>;
using SdlText = std::unique_ptr<char, SdlFree>;

}  // namespace titik::desktop

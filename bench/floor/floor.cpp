// The floor for titik's start-up: the least a program built on SDL2, cairo and pango does to
// show a menu-like frame in a 480 x 800 window. It opens the window as titik does, draws one
// frame, presents it and exits. titik-first-frame is measured against it.

#include <SDL.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

struct WindowRelease {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererRelease {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureRelease {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoRelease {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct ObjectRelease {
    void operator()(gpointer o) const { g_object_unref(o); }
};
struct FontRelease {
    void operator()(PangoFontDescription* f) const { pango_font_description_free(f); }
};

struct Sdl {
    bool ok = SDL_Init(SDL_INIT_VIDEO) == 0;
    ~Sdl() { SDL_Quit(); }
};

void rgb(cairo_t* cr, unsigned colour) {
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                         (colour & 0xFF) / 255.0);
}

void text(cairo_t* cr, PangoLayout* layout, const char* words, const char* font, double x, double y,
          double width) {
    std::unique_ptr<PangoFontDescription, FontRelease> description(
        pango_font_description_from_string(font));
    pango_layout_set_font_description(layout, description.get());
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, words, -1);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
}

void drawMenu(cairo_t* cr) {
    rgb(cr, 0xFFF6E5);
    cairo_paint(cr);
    std::unique_ptr<PangoLayout, ObjectRelease> layout(pango_cairo_create_layout(cr));
    rgb(cr, 0x3B2A6B);
    text(cr, layout.get(), "titik", "Noto Sans Heavy 66", 0, 30, 480);
    text(cr, layout.get(), "Mga titik at salita ng Pilipinas", "Noto Sans Bold 16", 0, 150, 480);
    const unsigned hues[] = {0x6A3FC9, 0x2456C9, 0x237A3B, 0x0F7C74, 0xC8372D};
    const char* labels[] = {"Alpabeto", "Magbasa", "Magsulat", "Tungkol sa titik", "Umalis"};
    const char* emoji[] = {"🔤", "📖", "✏️", "ℹ️", "🚪"};
    for (int row = 0; row < 5; ++row) {
        const double y = 236 + 110 * row;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 432, y + 24, 24, -M_PI / 2, 0);
        cairo_arc(cr, 432, y + 70, 24, 0, M_PI / 2);
        cairo_arc(cr, 144, y + 70, 24, M_PI / 2, M_PI);
        cairo_arc(cr, 144, y + 24, 24, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
        rgb(cr, hues[row]);
        cairo_fill(cr);
        rgb(cr, 0xFFFFFF);
        text(cr, layout.get(), labels[row], "Noto Sans Bold 24", 120, y + 22, 336);
        text(cr, layout.get(), emoji[row], "Noto Color Emoji 34", 24, y + 18, 84);
    }
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Sdl sdl;
    if (!sdl.ok) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    std::unique_ptr<SDL_Window, WindowRelease> window(
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480, 800,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) return 1;
    std::unique_ptr<SDL_Renderer, RendererRelease> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) return 1;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);

    std::unique_ptr<cairo_surface_t, SurfaceRelease> image(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    std::unique_ptr<cairo_t, CairoRelease> cr(cairo_create(image.get()));
    cairo_scale(cr.get(), width / 480.0, height / 800.0);
    drawMenu(cr.get());
    cairo_surface_flush(image.get());

    std::unique_ptr<SDL_Texture, TextureRelease> texture(SDL_CreateTexture(
        renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!texture) return 1;
    SDL_UpdateTexture(texture.get(), nullptr, cairo_image_surface_get_data(image.get()),
                      cairo_image_surface_get_stride(image.get()));
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
    return 0;
}

#pragma once

// Owning handles for cairo, pango and GLib objects: each is released exactly once, by its own
// free function.

#include <cairo.h>
#include <glib-object.h>
#include <pango/pangocairo.h>

#include <memory>

namespace titik::render {

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextRelease {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct FontDescriptionRelease {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
struct FontOptionsRelease {
    void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
};
struct AttributesRelease {
    void operator()(PangoAttrList* a) const { pango_attr_list_unref(a); }
};
// Pango layouts, contexts and font maps are GObjects.
struct ObjectRelease {
    void operator()(gpointer o) const { g_object_unref(o); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using CairoPtr = std::unique_ptr<cairo_t, ContextRelease>;
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, FontDescriptionRelease>;
using FontOptionsPtr = std::unique_ptr<cairo_font_options_t, FontOptionsRelease>;
using AttributesPtr = std::unique_ptr<PangoAttrList, AttributesRelease>;
using LayoutPtr = std::unique_ptr<PangoLayout, ObjectRelease>;
using PangoContextPtr = std::unique_ptr<PangoContext, ObjectRelease>;
using FontMapPtr = std::unique_ptr<PangoFontMap, ObjectRelease>;

// Saves the cairo state on construction and restores it on destruction.
class SavedState {
  public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

  private:
    cairo_t* cr_;
};

}  // namespace titik::render

#include "render/pictures.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace titik::render {

void Pictures::trim() {
    if (rasters_.size() > kMaxKept) rasters_.clear();
    if (masters_.size() > kMaxKept) masters_.clear();
}

SurfacePtr Pictures::fromFont(const std::string& emoji, int pixels) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels));
    CairoPtr cr(cairo_create(surface.get()));
    const Layout layout = typesetter_.emoji(emoji);
    const Extents ink = layout.ink();
    const double side = std::max(ink.width, ink.height);
    if (side > 0) {
        const double scale = pixels / side;
        cairo_scale(cr.get(), scale, scale);
        // The ink box's centre goes to the raster's centre.
        layout.show(cr.get(), side / 2 - (ink.x + ink.width / 2),
                    side / 2 - (ink.y + ink.height / 2));
    }
    cairo_surface_flush(surface.get());
    return surface;
}

const SurfacePtr& Pictures::master(const std::string& emoji) {
    auto found = masters_.find(emoji);
    if (found != masters_.end()) return found->second;
    return masters_.emplace(emoji, fromFont(emoji, kMasterPixels)).first->second;
}

const SurfacePtr& Pictures::raster(const std::string& emoji, int pixels) {
    std::string key = std::to_string(pixels) + ":" + emoji;
    auto found = rasters_.find(key);
    if (found != rasters_.end()) return found->second;
    // Larger than the master: straight from the font, which scales its outlines or bitmaps.
    if (pixels > kMasterPixels) {
        return rasters_.emplace(std::move(key), fromFont(emoji, pixels)).first->second;
    }
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels));
    CairoPtr cr(cairo_create(surface.get()));
    const double scale = static_cast<double>(pixels) / kMasterPixels;
    cairo_scale(cr.get(), scale, scale);
    cairo_set_source_surface(cr.get(), master(emoji).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    cairo_surface_flush(surface.get());
    return rasters_.emplace(std::move(key), std::move(surface)).first->second;
}

void Pictures::draw(cairo_t* cr, const art::Picture& picture) {
    if (picture.size <= 0 || picture.opacity <= 0) return;
    double dx = picture.size;
    double dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    const int pixels = std::clamp(static_cast<int>(std::ceil(std::hypot(dx, dy))), 1, 2048);

    SavedState saved(cr);
    cairo_translate(cr, picture.centre.x, picture.centre.y);
    if (picture.rotation != 0) cairo_rotate(cr, picture.rotation * std::numbers::pi / 180);
    const double unit = picture.size / pixels;
    cairo_scale(cr, unit, unit);
    cairo_set_source_surface(cr, raster(picture.emoji, pixels).get(), -pixels / 2.0, -pixels / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, picture.opacity);
}

}  // namespace titik::render

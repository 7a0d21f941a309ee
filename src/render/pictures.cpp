#include "render/pictures.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace titik::render {

namespace {

// `source` drawn into a new square raster of `pixels`, by bilinear filtering: exact for a
// halving.
SurfacePtr reduced(cairo_surface_t* source, int pixels) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels));
    CairoPtr cr(cairo_create(surface.get()));
    const double scale = static_cast<double>(pixels) / cairo_image_surface_get_width(source);
    cairo_scale(cr.get(), scale, scale);
    cairo_set_source_surface(cr.get(), source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr.get());
    cairo_surface_flush(surface.get());
    return surface;
}

std::size_t bytesOf(cairo_surface_t* surface) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
           static_cast<std::size_t>(cairo_image_surface_get_height(surface));
}

}  // namespace

void Pictures::trim() {
    if (bytes_ <= kMaxBytes) return;
    halvings_.clear();
    large_.clear();
    bytes_ = 0;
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

const std::vector<SurfacePtr>& Pictures::halvings(const std::string& emoji) {
    auto found = halvings_.find(emoji);
    if (found != halvings_.end()) return found->second;
    std::vector<SurfacePtr> chain;
    chain.push_back(fromFont(emoji, kMasterPixels / 2));
    for (int pixels = kMasterPixels / 4; pixels >= 16; pixels /= 2) {
        chain.push_back(reduced(chain.back().get(), pixels));
    }
    for (const SurfacePtr& level : chain) bytes_ += bytesOf(level.get());
    return halvings_.emplace(emoji, std::move(chain)).first->second;
}

cairo_surface_t* Pictures::large(const std::string& emoji) {
    auto found = large_.find(emoji);
    if (found != large_.end()) return found->second.get();
    SurfacePtr master = fromFont(emoji, kMasterPixels);
    bytes_ += bytesOf(master.get());
    return large_.emplace(emoji, std::move(master)).first->second.get();
}

void Pictures::draw(cairo_t* cr, const art::Picture& picture) {
    if (picture.size <= 0 || picture.opacity <= 0) return;
    double dx = picture.size;
    double dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    const double pixels = std::hypot(dx, dy);
    // The smallest level at least as large, reduced by less than half; or the font's own size,
    // enlarged if need be.
    cairo_surface_t* level = nullptr;
    if (pixels > kMasterPixels / 2) {
        level = large(picture.emoji);
    } else {
        const std::vector<SurfacePtr>& chain = halvings(picture.emoji);
        level = chain.front().get();
        for (const SurfacePtr& each : chain) {
            if (cairo_image_surface_get_width(each.get()) >= pixels) level = each.get();
        }
    }
    const double side = cairo_image_surface_get_width(level);

    SavedState saved(cr);
    cairo_translate(cr, picture.centre.x, picture.centre.y);
    if (picture.rotation != 0) cairo_rotate(cr, picture.rotation * std::numbers::pi / 180);
    cairo_scale(cr, picture.size / side, picture.size / side);
    cairo_set_source_surface(cr, level, -side / 2, -side / 2);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, picture.opacity);
}

}  // namespace titik::render

#include "render/art_painter.hpp"

#include <numbers>

#include "render/handles.hpp"
#include "render/shapes.hpp"

namespace titik::render {
namespace {

bool visible(art::Colour c) { return c.alpha > 0; }

// Fill and outline of a translucent item must not add up where they overlap: such an item is
// drawn into a group first.
class Opacity {
  public:
    Opacity(cairo_t* cr, double opacity) : cr_(cr), opacity_(opacity) {
        if (grouped()) cairo_push_group(cr_);
    }
    ~Opacity() {
        if (!grouped()) return;
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, opacity_);
    }
    Opacity(const Opacity&) = delete;
    Opacity& operator=(const Opacity&) = delete;

  private:
    bool grouped() const { return opacity_ < 1; }
    cairo_t* cr_;
    double opacity_;
};

}  // namespace

void ArtPainter::background(cairo_t* cr, art::Colour colour) {
    SavedState saved(cr);
    setColour(cr, colour);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
}

void ArtPainter::items(cairo_t* cr, const std::vector<art::Item>& items) {
    for (const art::Item& item : items) {
        std::visit(
            [&](const auto& each) {
                using T = std::decay_t<decltype(each)>;
                if constexpr (std::is_same_v<T, art::Shape>) shape(cr, each);
                if constexpr (std::is_same_v<T, art::Text>) text(cr, each);
                if constexpr (std::is_same_v<T, art::Picture>) picture(cr, each);
                if constexpr (std::is_same_v<T, art::Path>) path(cr, each);
            },
            item);
    }
}

void ArtPainter::shape(cairo_t* cr, const art::Shape& shape) {
    if (shape.opacity <= 0) return;
    SavedState saved(cr);
    Opacity opacity(cr, shape.opacity);
    const Rect& box = shape.box;
    if (shape.rotation != 0) {
        const Point c = box.centre();
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, shape.rotation * std::numbers::pi / 180);
        cairo_translate(cr, -c.x, -c.y);
    }
    const bool outlined = visible(shape.outline) && shape.outlineWidth > 0;
    // The outline lies inside the box, so a shape never grows past what the content gave it.
    auto outlineOf = [&](const Rect& r) {
        return outlined ? inset(r, shape.outlineWidth / 2, shape.outlineWidth / 2) : r;
    };
    auto trace = [&](const Rect& r, double radius) {
        switch (shape.kind) {
            case art::ShapeKind::Rectangle:
                cairo_rectangle(cr, r.x, r.y, r.width, r.height);
                break;
            case art::ShapeKind::RoundedRectangle:
                roundedRectanglePath(cr, r, radius);
                break;
            case art::ShapeKind::Ellipse:
                ellipsePath(cr, r);
                break;
        }
    };
    if (visible(shape.fill)) {
        trace(box, shape.cornerRadius);
        setColour(cr, shape.fill);
        cairo_fill(cr);
    }
    if (outlined) {
        trace(outlineOf(box), shape.cornerRadius - shape.outlineWidth / 2);
        setColour(cr, shape.outline);
        cairo_set_line_width(cr, shape.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

void ArtPainter::text(cairo_t* cr, const art::Text& item) {
    if (item.text.empty() || item.opacity <= 0 || item.box.width <= 0 || item.box.height <= 0) {
        return;
    }
    PangoLayout* layout = typesetter_.text(item, Overflow::Contain);
    const Extents logical = Typesetter::logicalExtents(layout);
    SavedState saved(cr);
    cairo_rectangle(cr, item.box.x, item.box.y, item.box.width, item.box.height);
    cairo_clip(cr);
    cairo_move_to(cr, item.box.x, item.box.y + (item.box.height - logical.height) / 2 - logical.y);
    setColour(cr, item.colour, item.opacity);
    pango_cairo_show_layout(cr, layout);
}

void ArtPainter::path(cairo_t* cr, const art::Path& path) {
    if (path.points.size() < 2 || path.opacity <= 0) return;
    SavedState saved(cr);
    Opacity opacity(cr, path.opacity);
    auto trace = [&] {
        cairo_move_to(cr, path.points.front().x, path.points.front().y);
        for (std::size_t i = 1; i < path.points.size(); ++i) {
            cairo_line_to(cr, path.points[i].x, path.points[i].y);
        }
        if (path.closed) cairo_close_path(cr);
    };
    if (path.closed && visible(path.fill)) {
        trace();
        setColour(cr, path.fill);
        cairo_fill(cr);
    }
    if (visible(path.stroke) && path.width > 0) {
        trace();
        setColour(cr, path.stroke);
        cairo_set_line_width(cr, path.width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

}  // namespace titik::render

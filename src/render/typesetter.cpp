#include "render/typesetter.hpp"

#include <functional>

namespace titik::render {
namespace {

// Friendly, open letter shapes with every accent Filipino needs (ñ, á, â, ê); DejaVu covers what
// Noto lacks.
constexpr std::string_view kTextFamily = "Noto Sans, DejaVu Sans";
constexpr std::string_view kEmojiFamily = "Noto Color Emoji";
constexpr double kEmojiDesignSize = 128;

PangoWeight pangoWeight(art::Weight weight) {
    switch (weight) {
        case art::Weight::Regular:
            return PANGO_WEIGHT_NORMAL;
        case art::Weight::Bold:
            return PANGO_WEIGHT_BOLD;
        case art::Weight::Heavy:
            return PANGO_WEIGHT_HEAVY;
    }
    return PANGO_WEIGHT_NORMAL;
}

PangoAlignment pangoAlignment(art::Align align) {
    switch (align) {
        case art::Align::Left:
            return PANGO_ALIGN_LEFT;
        case art::Align::Centre:
            return PANGO_ALIGN_CENTER;
        case art::Align::Right:
            return PANGO_ALIGN_RIGHT;
    }
    return PANGO_ALIGN_CENTER;
}

int pangoUnits(double displayUnits) { return static_cast<int>(displayUnits * PANGO_SCALE); }

void combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

Extents toExtents(const PangoRectangle& r) {
    return {static_cast<double>(r.x) / PANGO_SCALE, static_cast<double>(r.y) / PANGO_SCALE,
            static_cast<double>(r.width) / PANGO_SCALE,
            static_cast<double>(r.height) / PANGO_SCALE};
}

}  // namespace

std::size_t Typesetter::KeyHash::operator()(const Key& k) const {
    std::size_t seed = std::hash<std::string>{}(k.text);
    combine(seed, static_cast<std::size_t>(k.kind));
    combine(seed, std::hash<double>{}(k.size));
    combine(seed, static_cast<std::size_t>(k.weight));
    combine(seed, static_cast<std::size_t>(k.align));
    combine(seed, std::hash<double>{}(k.width));
    combine(seed, std::hash<double>{}(k.height));
    combine(seed, static_cast<std::size_t>(k.overflow));
    return seed;
}

std::size_t Typesetter::FontKeyHash::operator()(const FontKey& k) const {
    std::size_t seed = std::hash<std::string>{}(k.family);
    combine(seed, static_cast<std::size_t>(k.weight));
    combine(seed, std::hash<double>{}(k.size));
    return seed;
}

Typesetter::Typesetter()
    : fontMap_(pango_cairo_font_map_new()),
      context_(pango_font_map_create_context(fontMap_.get())) {
    // Unhinted metrics and grey antialiasing: the same layout looks right at every scale, and
    // on every pixel order.
    FontOptionsPtr options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
}

void Typesetter::trim() {
    if (layouts_.size() > kMaxLayouts) layouts_.clear();
}

const PangoFontDescription* Typesetter::font(std::string_view family, art::Weight weight,
                                             double size) {
    FontKey key{std::string(family), weight, size};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second.get();
    FontDescriptionPtr description(pango_font_description_new());
    pango_font_description_set_family(description.get(), key.family.c_str());
    pango_font_description_set_weight(description.get(), pangoWeight(weight));
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    return fonts_.emplace(std::move(key), std::move(description)).first->second.get();
}

PangoLayout* Typesetter::find(const Key& key) {
    auto found = layouts_.find(key);
    return found == layouts_.end() ? nullptr : found->second.get();
}

PangoLayout* Typesetter::keep(Key key, LayoutPtr layout) {
    return layouts_.emplace(std::move(key), std::move(layout)).first->second.get();
}

LayoutPtr Typesetter::newLayout(std::string_view text, const PangoFontDescription* description) {
    LayoutPtr layout(pango_layout_new(context_.get()));
    pango_layout_set_font_description(layout.get(), description);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

PangoLayout* Typesetter::text(const art::Text& item, Overflow overflow) {
    Key key{Kind::Text, item.text,      item.size,       item.weight,
            item.align, item.box.width, item.box.height, overflow};
    if (PangoLayout* kept = find(key)) return kept;
    LayoutPtr layout = newLayout(item.text, font(kTextFamily, item.weight, item.size));
    pango_layout_set_width(layout.get(), pangoUnits(item.box.width));
    pango_layout_set_alignment(layout.get(), pangoAlignment(item.align));
    if (overflow == Overflow::Contain) {
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        pango_layout_set_height(layout.get(), pangoUnits(item.box.height));
    } else {
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    }
    return keep(std::move(key), std::move(layout));
}

PangoLayout* Typesetter::label(std::string_view label, const art::ControlLook& look, double width,
                               Overflow overflow) {
    Key key{Kind::Label,
            std::string(label),
            look.labelSize,
            look.labelWeight,
            art::Align::Centre,
            width,
            0,
            overflow};
    if (PangoLayout* kept = find(key)) return kept;
    LayoutPtr layout = newLayout(label, font(kTextFamily, look.labelWeight, look.labelSize));
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    const std::size_t firstBreak = label.find('\n');
    if (firstBreak != std::string_view::npos) {
        // Later lines say the same in another language: smaller, regular and a little fainter.
        AttributesPtr attributes(pango_attr_list_new());
        const auto from = static_cast<guint>(firstBreak + 1);
        for (PangoAttribute* a :
             {pango_attr_size_new_absolute(pangoUnits(look.labelSize * kSubLineScale)),
              pango_attr_weight_new(PANGO_WEIGHT_NORMAL),
              pango_attr_foreground_alpha_new(static_cast<guint16>(0.88 * 0xFFFF))}) {
            a->start_index = from;
            a->end_index = PANGO_ATTR_INDEX_TO_TEXT_END;
            pango_attr_list_insert(attributes.get(), a);
        }
        pango_layout_set_attributes(layout.get(), attributes.get());
    }
    if (overflow == Overflow::Contain) {
        pango_layout_set_width(layout.get(), pangoUnits(width));
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        pango_layout_set_height(layout.get(), -1);  // one line per label line
    }
    return keep(std::move(key), std::move(layout));
}

PangoLayout* Typesetter::line(std::string_view text, double size, art::Weight weight) {
    Key key{Kind::Line, std::string(text), size, weight, art::Align::Left, 0, 0, Overflow::Contain};
    if (PangoLayout* kept = find(key)) return kept;
    LayoutPtr layout = newLayout(text, font(kTextFamily, weight, size));
    pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
    return keep(std::move(key), std::move(layout));
}

PangoLayout* Typesetter::emoji(std::string_view emoji) {
    Key key{Kind::Emoji,
            std::string(emoji),
            kEmojiDesignSize,
            art::Weight::Regular,
            art::Align::Left,
            0,
            0,
            Overflow::Contain};
    if (PangoLayout* kept = find(key)) return kept;
    LayoutPtr layout = newLayout(emoji, font(kEmojiFamily, art::Weight::Regular, kEmojiDesignSize));
    pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
    return keep(std::move(key), std::move(layout));
}

Extents Typesetter::logicalExtents(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return toExtents(logical);
}

Extents Typesetter::inkExtents(PangoLayout* layout) {
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    return toExtents(ink);
}

}  // namespace titik::render

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig loses a few patterns that pango's font threads and cairo's font faces match, once
// per font; nothing in titik can free them. Kept here, in a file every program with text links,
// so sanitized builds report titik's own leaks only. Weak: a program may list more.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

#pragma once

// Paths and colours shared by frame art and controls, and the vector icons of buttons.

#include <cairo.h>

#include "content/art.hpp"
#include "content/looks.hpp"
#include "stage/geometry.hpp"

namespace titik::render {

void setColour(cairo_t* cr, art::Colour colour, double opacity = 1);
// Mixes two colours; amount 0 is `from`, 1 is `to`. Alpha comes from `from`.
art::Colour mix(art::Colour from, art::Colour to, double amount);

// A rectangle with corners rounded by `radius`, clamped so the corners never overlap.
void roundedRectanglePath(cairo_t* cr, const Rect& box, double radius);
void ellipsePath(cairo_t* cr, const Rect& box);
Rect inset(const Rect& box, double dx, double dy);

// Draws `icon` filling the square `box` in one colour. Icon::None draws nothing.
void drawIcon(cairo_t* cr, art::Icon icon, const Rect& box, art::Colour colour);

}  // namespace titik::render

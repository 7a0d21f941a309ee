#pragma once

// How each kind of control is drawn. A placement names its look; the renderer draws from here.

#include <string_view>
#include <vector>

#include "content/art.hpp"
#include "stage/geometry.hpp"

namespace titik::art {

// A vector icon drawn inside a button, in place of or beside its label.
enum class Icon { None, Play, Pause, Stop, Home, Back, Next, Previous, Close };

struct ControlLook {
    std::string_view name;
    Colour fill;
    Colour fillPressed;
    Colour fillHover;
    Colour textColour;
    Colour outline{0x000000, 0};
    double outlineWidth = 0;
    double cornerRadius = 16;
    double labelSize = 24;  // the first line of the label; further lines are smaller
    Weight labelWeight = Weight::Bold;
    Icon icon = Icon::None;
    bool drawn = true;  // false: an invisible hit area (a drawing board, a clip's area)
};

const ControlLook& controlLook(std::string_view name);  // throws std::out_of_range naming it
const std::vector<ControlLook>& allControlLooks();

// The items a clip shows at one of its own frames, inside its box.
std::vector<Item> clipArt(std::string_view look, int clipFrame, Rect box);

}  // namespace titik::art

#include "content/looks.hpp"

#include <stdexcept>
#include <string>

namespace titik::art {

const std::vector<ControlLook>& allControlLooks() {
    static const std::vector<ControlLook> looks{
        {.name = "menu", .fill = {0x6C4BD8}, .fillPressed = {0x4B2FB0}, .fillHover = {0x7E60E6},
         .textColour = {0xFFFFFF}, .cornerRadius = 24, .labelSize = 28},
        {.name = "icon-play", .fill = {0x2FA84F}, .fillPressed = {0x1F7A38}, .fillHover = {0x3CC060},
         .textColour = {0xFFFFFF}, .cornerRadius = 40, .icon = Icon::Play},
        {.name = "icon-pause", .fill = {0xF2A516}, .fillPressed = {0xC7850A}, .fillHover = {0xFFB833},
         .textColour = {0xFFFFFF}, .cornerRadius = 40, .icon = Icon::Pause},
        {.name = "icon-stop", .fill = {0xE0483E}, .fillPressed = {0xB0322A}, .fillHover = {0xF05A50},
         .textColour = {0xFFFFFF}, .cornerRadius = 40, .icon = Icon::Stop},
        {.name = "icon-home", .fill = {0x2B7DE9}, .fillPressed = {0x1C5DB5}, .fillHover = {0x4690F0},
         .textColour = {0xFFFFFF}, .cornerRadius = 40, .icon = Icon::Home},
    };
    return looks;
}

const ControlLook& controlLook(std::string_view name) {
    for (const ControlLook& look : allControlLooks()) {
        if (look.name == name) return look;
    }
    throw std::out_of_range("no control look named \"" + std::string(name) + "\"");
}

std::vector<Item> clipArt(std::string_view, int, Rect) { return {}; }

}  // namespace titik::art

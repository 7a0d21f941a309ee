#include "content/scenes.hpp"

namespace titik::content {

void placeMainMenu(PlacementList& list) {
    const char* names[] = {"zrvla", "pagbsa", "pagsulat", "credd", "exit"};
    const char* labels[] = {"Alpabeto\nThe alphabet", "Magbasa\nRead", "Magsulat\nWrite",
                            "Tungkol sa titik\nAbout", "Umalis\nExit"};
    for (int i = 0; i < 5; ++i) {
        list.button(names[i], "Scene 1", 1, 1, {60, 240.0 + 100 * i, 360, 84}, labels[i], "menu");
    }
}

art::FrameArt mainMenuArt(int) {
    art::FrameArt frame;
    frame.background = {0xFFF6E5};
    frame.items.push_back(art::Text{.text = "titik", .box = {40, 60, 400, 120}, .size = 72,
                                    .weight = art::Weight::Heavy, .colour = {0x3B2A6B}});
    return frame;
}

}  // namespace titik::content

#include "content/scenes.hpp"

namespace titik::content {

void placePresentation(PlacementList& list) {
    const int last = Timeline::scene("Scene 2").frameCount;
    list.button("btn_go", "Scene 2", 1, last, {48, 700, 80, 80}, "Play", "icon-play");
    list.button("btn_pause", "Scene 2", 1, last, {148, 700, 80, 80}, "Pause", "icon-pause");
    list.button("btn_s", "Scene 2", 1, last, {248, 700, 80, 80}, "Stop", "icon-stop");
    list.button("button_2", "Scene 2", 1, last, {352, 700, 80, 80}, "Home", "icon-home");
}

art::FrameArt presentationArt(int local) {
    art::FrameArt frame;
    frame.background = {0xE8F4FF};
    frame.items.push_back(art::Text{.text = "Alpabeto " + std::to_string(local),
                                    .box = {40, 300, 400, 100}, .size = 40,
                                    .colour = {0x3B2A6B}});
    return frame;
}

}  // namespace titik::content

#include <array>
#include <string>
#include <vector>

#include "content/scenes.hpp"

namespace titik::content {
namespace {

struct HubScreen {
    int frame;
    std::string title;
    std::vector<std::string> buttons;
};

std::vector<HubScreen> hubScreens() {
    std::vector<HubScreen> screens;
    const std::array<std::string, 8> names{"Tagalog", "Bikol",  "Cebuano",     "Hiligaynon",
                                           "Ilocano", "Waray", "Kapampangan", "Pangasinan"};
    const std::array<std::array<std::string, 3>, 8> lessons{{
        {"HaloTag", "pagktag", "pagpakilalaTag"},
        {"HaloKol", "pagVICOL", "pagpapavicol"},
        {"HaloCe", "paguano", "pagpapakilalaCE"},
        {"HaloHili", "paghi", "pagpapakilalaHI"},
        {"HaloIlo", "pagkilo", "pagpaILO"},
        {"HaloWa", "kilalawa", "pagpaWARAY"},
        {"HaloKap", "kilalaKAP", "pagpaKAP"},
        {"HaloPang", "pagPa", "pagpaPAN"},
    }};
    for (int k = 1; k <= 8; ++k) {
        HubScreen s{k, names[k - 1], {"UNAA", "pgb_ceb", k == 7 ? "pgbl_1332" : "pgbl_133"}};
        for (const auto& b : lessons[k - 1]) s.buttons.push_back(b);
        s.buttons.push_back("bumalik");
        if (k != 5 && k != 6) s.buttons.push_back("home");
        screens.push_back(s);
    }
    screens.push_back({9, "Magbasa", {"una", "IKaLAWA", "pagsasanay", "home"}});
    screens.push_back({10,
                       "Pumili ng wika",
                       {"TAG", "BIKOL", "CEB", "HILI", "ILO", "waray", "pampangan", "panga",
                        "bumalik", "home"}});
    screens.push_back({11, "Magsulat", {"pagsulat2", "pagbakas", "home"}});
    screens.push_back({12, "Pagsasanay", {"unangbutton", "ikalawabutt", "bumalik", "home"}});
    screens.push_back({13, "Aalis ka na ba?", {"oo", "hindi"}});
    screens.push_back({14, "Tungkol sa titik", {"home"}});
    return screens;
}

}  // namespace

void placeHub(PlacementList& list) {
    for (const HubScreen& s : hubScreens()) {
        double y = 160;
        for (const std::string& b : s.buttons) {
            list.button(b, "Scene 3", s.frame, s.frame, {60, y, 360, 52}, b, "menu");
            y += 58;
        }
    }
}

art::FrameArt hubArt(int local) {
    art::FrameArt frame;
    frame.background = {0xFFF6E5};
    for (const HubScreen& s : hubScreens()) {
        if (s.frame == local) {
            frame.items.push_back(art::Text{.text = s.title, .box = {40, 60, 400, 80}, .size = 40,
                                            .weight = art::Weight::Heavy, .colour = {0x3B2A6B}});
        }
    }
    return frame;
}

}  // namespace titik::content

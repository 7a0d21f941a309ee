#include <string_view>

#include "content/scenes.hpp"

namespace titik::content {
namespace {

struct Placeholder {
    std::string_view scene;
    std::string_view title;
    std::string_view promise;  // what the learner will find here
    std::string_view wayOut;   // the control that leads out of the scene
    std::string_view look;
    int lastFrame;             // the scene's last frame that is ever shown
};

constexpr Placeholder kPlaceholders[] = {
    {"Scene 10", "Pagsusulit sa Titik", "Dito ang pagsusulit sa mga titik.", "home", "icon-home", 30},
    {"Scene 8", "Pagsasanay", "Dito ang pagsasanay sa walong wika.", "bumalikP", "icon-back", 513},
    {"Scene 4", "Mga Titik", "Dito ang bawat titik at ang pahina nito.", "home", "icon-home", 17},
    {"Scene 5", "Alpabeto", "Dito ang mga pahina ng alpabeto ng bawat wika.", "home", "icon-home",
     160},
    {"Scene 6", "Pagsulat", "Dito ang gabay sa pagsulat ng bawat titik.", "home", "icon-home",
     3105},
    {"Scene 9", "Pagbakas", "Dito ang pisara para sa pagbakas ng mga titik.", "home1", "icon-home",
     26},
    {"Scene 7", "Mga Aralin", "Dito ang mga aralin ng bawat wika.", "home", "icon-home", 530},
};

const Placeholder& placeholderOf(std::string_view scene) {
    for (const Placeholder& p : kPlaceholders) {
        if (p.scene == scene) return p;
    }
    throw NavigationError("no content for " + std::string(scene));
}

}  // namespace

void placePlaceholderScenes(PlacementList& list) {
    for (const Placeholder& p : kPlaceholders) {
        list.button(std::string(p.wayOut), SceneName(p.scene), 1, p.lastFrame,
                    {200, 640, 80, 80}, p.wayOut == "bumalikP" ? "Bumalik" : "Home",
                    std::string(p.look));
    }
}

art::FrameArt placeholderArt(const SceneInfo& scene, int) {
    const Placeholder& p = placeholderOf(scene.name);
    art::FrameArt frame;
    frame.background = {0xFFF6E5};
    frame.items.push_back(art::Shape{.kind = art::ShapeKind::RoundedRectangle,
                                     .box = {40, 200, 400, 360},
                                     .fill = {0xFFFFFF},
                                     .cornerRadius = 32});
    frame.items.push_back(art::Picture{.emoji = "\U0001F6A7", .centre = {240, 290}, .size = 96});
    frame.items.push_back(art::Text{.text = std::string(p.title),
                                    .box = {60, 360, 360, 60},
                                    .size = 36,
                                    .weight = art::Weight::Heavy,
                                    .colour = {0x3B2A6B}});
    frame.items.push_back(art::Text{.text = std::string(p.promise) + "\nMalapit na! (Coming soon)",
                                    .box = {60, 430, 360, 100},
                                    .size = 22,
                                    .colour = {0x5A4E7A}});
    return frame;
}

}  // namespace titik::content

#include "content/looks.hpp"
#include "content/scenes.hpp"

namespace titik::content {
namespace {

struct MainMenuButton {
    std::string_view control;
    std::string_view label;
    art::Hue hue;
    std::string_view emoji;  // on a badge beside the button
};

constexpr MainMenuButton kButtons[] = {
    {"zrvla", "Alpabeto\nThe alphabet", art::palette::kPurple, "\U0001F524"},
    {"pagbsa", "Magbasa\nReading", art::palette::kBlue, "\U0001F4D6"},
    {"pagsulat", "Magsulat\nWriting", art::palette::kGreen, "\u270F\uFE0F"},
    {"credd", "Tungkol sa titik\nAbout titik", art::palette::kTeal, "\u2139\uFE0F"},
    {"exit", "Umalis\nExit", art::palette::kRed, "\U0001F6AA"},
};

// Letter tiles scattered round the title, tilted as if dropped there.
struct TitleTile {
    std::string_view letter;
    Rect box;
    double rotation;
    art::Hue hue;
};

constexpr TitleTile kTitleTiles[] = {
    {"A", {26, 34, 56, 56}, -12, art::palette::kRed},
    {"B", {92, 96, 44, 44}, 8, art::palette::kOrange},
    {"K", {398, 30, 56, 56}, 10, art::palette::kBlue},
    {"Ng", {344, 94, 48, 48}, -8, art::palette::kGreen},
};

constexpr double kFirstRowTop = 236;
constexpr double kRowPitch = 110;
constexpr double kRowHeight = 94;
constexpr double kBadgeSize = 84;
constexpr double kButtonLeft = 120;

Rect buttonRect(int row) {
    return {kButtonLeft, kFirstRowTop + kRowPitch * row, kDisplayWidth - 24 - kButtonLeft,
            kRowHeight};
}

}  // namespace

void placeMainMenu(PlacementList& list) {
    int row = 0;
    for (const MainMenuButton& b : kButtons) {
        list.button(std::string(b.control), "Scene 1", 1, 1, buttonRect(row++),
                    std::string(b.label), std::string(b.hue.look));
    }
}

art::FrameArt mainMenuArt(int) {
    using namespace art;
    FrameArt frame{.background = palette::kCream, .items = {}};
    for (const TitleTile& t : kTitleTiles) {
        frame.items.push_back(Shape{.kind = ShapeKind::RoundedRectangle,
                                    .box = t.box,
                                    .fill = t.hue.colour,
                                    .cornerRadius = 12,
                                    .rotation = t.rotation});
        frame.items.push_back(Text{.text = std::string(t.letter),
                                   .box = t.box,
                                   .size = t.box.height * 0.55,
                                   .weight = Weight::Heavy,
                                   .colour = palette::kPaper});
    }
    frame.items.push_back(Text{.text = "titik",
                               .box = {100, 24, 280, 128},
                               .size = 88,
                               .weight = Weight::Heavy,
                               .colour = palette::kInk});
    frame.items.push_back(Text{.text = "Mga titik at salita ng Pilipinas",
                               .box = {24, 154, 432, 34},
                               .size = 22,
                               .weight = Weight::Bold,
                               .colour = palette::kSoftInk});
    frame.items.push_back(Text{.text = "Letters and words of the Philippines",
                               .box = {24, 188, 432, 28},
                               .size = 17,
                               .colour = palette::kSoftInk});
    int row = 0;
    for (const MainMenuButton& b : kButtons) {
        const Rect button = buttonRect(row++);
        const Rect badge{24, button.y + (kRowHeight - kBadgeSize) / 2, kBadgeSize, kBadgeSize};
        frame.items.push_back(Shape{.kind = ShapeKind::Ellipse,
                                    .box = badge,
                                    .fill = b.hue.tint,
                                    .outline = b.hue.colour,
                                    .outlineWidth = 3});
        frame.items.push_back(
            Picture{.emoji = std::string(b.emoji), .centre = badge.centre(), .size = 50});
    }
    return frame;
}

}  // namespace titik::content

#include "app/features.hpp"
#include "app/languages.hpp"
#include "app/screens.hpp"

namespace titik {
namespace {

// The hub's screens after the eight language menus.
constexpr int kReadingMenu = 9;
constexpr int kLanguageChoice = 10;
constexpr int kWritingMenu = 11;
constexpr int kExercisesMenu = 12;
constexpr int kExitConfirmation = 13;
constexpr int kCredits = 14;

const Navigation kHome{.control = "home", .target = kMainMenu, .mode = JumpMode::PlayFrom};

Navigation stopAtHub(std::string_view control, int frame) {
    return {.control = control, .target = {frame}, .mode = JumpMode::StopAt};
}

const std::vector<Navigation> kReadingMenuButtons{
    {.control = "una", .target = {1, "Scene 4"}, .mode = JumpMode::PlayFrom},
    stopAtHub("IKaLAWA", kLanguageChoice),
    stopAtHub("pagsasanay", kExercisesMenu),
    kHome,
};

// The language buttons in hub order: the k-th stops at language menu k.
constexpr std::string_view kLanguageButtons[kLanguageCount] = {
    "TAG", "BIKOL", "CEB", "HILI", "ILO", "waray", "pampangan", "panga"};

std::vector<Navigation> languageChoiceButtons() {
    std::vector<Navigation> rows;
    for (int k = 1; k <= kLanguageCount; ++k) rows.push_back(stopAtHub(kLanguageButtons[k - 1], k));
    rows.push_back(stopAtHub("bumalik", kReadingMenu));
    rows.push_back(kHome);
    return rows;
}

const std::vector<Navigation> kWritingMenuButtons{
    {.control = "pagsulat2", .target = {1, "Scene 6"}, .mode = JumpMode::PlayFrom},
    {.control = "pagbakas", .target = {1, "Scene 9"}, .mode = JumpMode::PlayFrom},
    kHome,
};

const std::vector<Navigation> kExercisesMenuButtons{
    {.control = "unangbutton", .target = {1, "Scene 10"}, .mode = JumpMode::PlayFrom},
    {.control = "ikalawabutt", .target = {1, "Scene 8"}, .mode = JumpMode::PlayFrom},
    stopAtHub("bumalik", kReadingMenu),
    kHome,
};

}  // namespace

void registerHubMenus(AppRoot&, EntryScriptRegistry& registry) {
    registry.add(kHub(kReadingMenu), screenScript(OnEntry::Holds, navigate(kReadingMenuButtons)));
    registry.add(kHub(kLanguageChoice),
                 screenScript(OnEntry::Holds, navigate(languageChoiceButtons())));
    registry.add(kHub(kWritingMenu), screenScript(OnEntry::Holds, navigate(kWritingMenuButtons)));
    // Every way into the exercises menu stops there, so its script binds without holding.
    registry.add(kHub(kExercisesMenu),
                 screenScript(OnEntry::LeavesPlayhead, navigate(kExercisesMenuButtons)));
    registry.add(kHub(kExitConfirmation),
                 screenScript(OnEntry::Holds,
                              {{"oo", exitAction("oo12")},
                               {"hindi", jumpAction("hindi12", kMainMenu, JumpMode::PlayFrom)}}));
    registry.add(kHub(kCredits), screenScript(OnEntry::Holds, navigate(std::vector{kHome})));
}

}  // namespace titik

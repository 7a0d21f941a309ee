// The hub's screens: language menus (frames 1 to 8, in hub order), then the reading menu, the
// language choice, the writing menu, the exercises menu, the exit question and the credits.

#include "content/scene3_hub.hpp"

namespace titik::content {
namespace {

using art::palette::kBlue;
using art::palette::kCyan;
using art::palette::kGreen;
using art::palette::kOrange;
using art::palette::kPink;
using art::palette::kPurple;
using art::palette::kRed;
using art::palette::kTeal;

struct LanguageMenu {
    std::string_view name;
    std::string_view choice;  // its button on the language choice
    art::Hue hue;
    std::string_view greeting;  // "good day", in the language itself
    std::string_view counting;  // lesson family B's control
    std::string_view everydayWords;
    std::string_view thingsAndPeople;
    std::string_view introducing;
    HomeButton home;
};

// Ilocano and Waray bind no home on their menus, so they show none.
constexpr LanguageMenu kLanguageMenus[] = {
    {"Tagalog", "TAG", kRed, "Magandang araw!", "pgbl_133", "HaloTag", "pagktag", "pagpakilalaTag",
     HomeButton::Shown},
    {"Bikol", "BIKOL", kOrange, "Marhay na aldaw!", "pgbl_133", "HaloKol", "pagVICOL",
     "pagpapavicol", HomeButton::Shown},
    {"Cebuano", "CEB", kBlue, "Maayong adlaw!", "pgbl_133", "HaloCe", "paguano", "pagpapakilalaCE",
     HomeButton::Shown},
    {"Hiligaynon", "HILI", kPink, "Maayong adlaw!", "pgbl_133", "HaloHili", "paghi",
     "pagpapakilalaHI", HomeButton::Shown},
    {"Ilocano", "ILO", kGreen, "Naimbag nga aldaw!", "pgbl_133", "HaloIlo", "pagkilo", "pagpaILO",
     HomeButton::None},
    {"Waray", "waray", kCyan, "Maupay nga adlaw!", "pgbl_133", "HaloWa", "kilalawa", "pagpaWARAY",
     HomeButton::None},
    {"Kapampangan", "pampangan", kPurple, "Mayap a aldo!", "pgbl_1332", "HaloKap", "kilalaKAP",
     "pagpaKAP", HomeButton::Shown},
    {"Pangasinan", "panga", kTeal, "Maabig ya agew!", "pgbl_133", "HaloPang", "pagPa", "pagpaPAN",
     HomeButton::Shown},
};

// Each lesson family keeps its label, colour and badge on every language menu, so a child who
// knows where counting is in one language finds it in all of them.
std::vector<HubButton> lessonButtons(const LanguageMenu& menu) {
    return {
        {"UNAA", "Alpabeto\nAlphabet", kPurple, "\U0001F524"},
        {"pgb_ceb", "Pagbati\nGreetings", kRed, "\U0001F44B"},
        {menu.counting, "Pagbilang\nCounting", kBlue, "\U0001F522"},
        {menu.everydayWords, "Mga salita\nEveryday words", kGreen, "\U0001F34E"},
        {menu.thingsAndPeople, "Pagkilala\nThings and people", kOrange, "\U0001F50D"},
        {menu.introducing, "Pagpapakilala\nIntroducing yourself", kPink, "\U0001F64B"},
    };
}

HubScreen languageMenu(int frame, const LanguageMenu& menu) {
    return {.frame = frame,
            .title = std::string(menu.name),
            .subtitle = std::string(menu.greeting),
            .hue = menu.hue,
            .back = BackButton::Shown,
            .home = menu.home,
            .arrangement = Arrangement::Rows,
            .buttons = lessonButtons(menu)};
}

std::vector<HubButton> languageChoiceButtons() {
    std::vector<HubButton> buttons;
    for (const LanguageMenu& menu : kLanguageMenus) {
        // The greeting under the name helps a child who cannot read the name yet.
        buttons.push_back(
            {menu.choice, std::string(menu.name) + "\n" + std::string(menu.greeting), menu.hue});
    }
    return buttons;
}

std::vector<HubScreen> buildHubScreens() {
    std::vector<HubScreen> screens;
    int frame = 1;
    for (const LanguageMenu& menu : kLanguageMenus) screens.push_back(languageMenu(frame++, menu));

    screens.push_back({.frame = 9,
                       .title = "Magbasa",
                       .subtitle = "Reading",
                       .hue = kBlue,
                       .back = BackButton::None,
                       .home = HomeButton::Shown,
                       .arrangement = Arrangement::Rows,
                       .buttons = {{"una", "Mga Titik\nLetters", kPurple, "\U0001F524"},
                                   {"IKaLAWA", "Mga Wika\nLanguages", kTeal, "\U0001F30F"},
                                   {"pagsasanay", "Pagsasanay\nExercises", kOrange, "\U0001F3AF"}},
                       .cheer = "Ano ang gusto mong basahin?\nWhat would you like to read?"});
    screens.push_back({.frame = 10,
                       .title = "Mga Wika",
                       .subtitle = "Pumili ng wika\nChoose a language",
                       .hue = kTeal,
                       .back = BackButton::Shown,
                       .home = HomeButton::Shown,
                       .arrangement = Arrangement::TwoColumns,
                       .buttons = languageChoiceButtons()});
    screens.push_back({.frame = 11,
                       .title = "Magsulat",
                       .subtitle = "Writing",
                       .hue = kGreen,
                       .back = BackButton::None,
                       .home = HomeButton::Shown,
                       .arrangement = Arrangement::Rows,
                       .buttons = {{"pagsulat2", "Pagsulat ng Titik\nHow to write letters", kBlue,
                                    "\u270F\uFE0F"},
                                   {"pagbakas", "Pagbakas\nTracing", kPink, "\U0001F58D\uFE0F"}},
                       .cheer = "Tara, magsulat tayo!\nLet's write!"});
    screens.push_back(
        {.frame = 12,
         .title = "Pagsasanay",
         .subtitle = "Exercises",
         .hue = kOrange,
         .back = BackButton::Shown,
         .home = HomeButton::Shown,
         .arrangement = Arrangement::Rows,
         .buttons = {{"unangbutton", "Pagsusulit sa Titik\nLetter quiz", kPurple, "\U0001F520"},
                     {"ikalawabutt", "Pagsasanay sa Wika\nLanguage practice", kTeal, "\U0001F4AC"}},
         .cheer = "Kaya mo 'yan!\nYou can do it!"});
    screens.push_back({.frame = 13,
                       .title = "Umalis",
                       .subtitle = "Exit",
                       .hue = kRed,
                       .back = BackButton::None,
                       .home = HomeButton::None,
                       .arrangement = Arrangement::Answers,
                       .buttons = {{"oo", "Oo\nYes", kRed}, {"hindi", "Hindi\nNo", kGreen}},
                       .message = {{"Gusto mo na bang umalis?", 34, art::Weight::Heavy},
                                   {"Do you want to leave?", 22, art::Weight::Regular}}});

    std::vector<NameChip> languages;
    for (const LanguageMenu& menu : kLanguageMenus) languages.push_back({menu.name, menu.hue});
    screens.push_back(
        {.frame = 14,
         .title = "titik",
         .subtitle = "Tungkol sa titik\nAbout titik",
         .hue = kTeal,
         .back = BackButton::None,
         .home = HomeButton::Shown,
         .arrangement = Arrangement::Message,
         .buttons = {},
         .message = {{"Ang titik ay para sa mga batang nag-aaral ng mga titik at salita ng "
                      "walong wika ng Pilipinas:",
                      22, art::Weight::Bold},
                     {"titik helps children learn the letters and words of eight Philippine "
                      "languages:",
                      17, art::Weight::Regular}},
         .chips = std::move(languages),
         .closing = {{"Maraming salamat sa mga guro at sa mga mag-aaral!", 22, art::Weight::Bold},
                     {"Thank you, teachers and learners!", 17, art::Weight::Regular}}});
    return screens;
}

}  // namespace

const std::vector<HubScreen>& hubScreens() {
    static const std::vector<HubScreen> screens = buildHubScreens();
    return screens;
}

}  // namespace titik::content

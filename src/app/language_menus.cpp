#include <algorithm>
#include <array>

#include "app/features.hpp"
#include "app/languages.hpp"
#include "app/screens.hpp"

namespace titik {
namespace {

// Lesson families A and B cut "Scene 7" into equal sections in this order, which puts
// Kapampangan before Waray, unlike the hub.
constexpr std::array<Language, kLanguageCount> kFamilyABOrder{
    Language::Tagalog, Language::Bikol,       Language::Cebuano, Language::Hiligaynon,
    Language::Ilocano, Language::Kapampangan, Language::Waray,   Language::Pangasinan};

int familyABPosition(Language language) {
    return static_cast<int>(std::find(kFamilyABOrder.begin(), kFamilyABOrder.end(), language) -
                            kFamilyABOrder.begin());
}

int familyAStart(Language language) { return 14 * familyABPosition(language) + 1; }
int familyBStart(Language language) { return 113 + 10 * familyABPosition(language); }

// Families C to E give each language a button of its own and sections of unequal length.
struct LessonButton {
    std::string_view control;
    int frame;  // first page, in "Scene 7"
};

struct MenuRow {
    Language language;
    LessonButton familyC;
    LessonButton familyD;
    LessonButton familyE;
};

constexpr MenuRow kMenuRows[kLanguageCount] = {
    {Language::Tagalog, {"HaloTag", 193}, {"pagktag", 386}, {"pagpakilalaTag", 473}},
    {Language::Bikol, {"HaloKol", 217}, {"pagVICOL", 435}, {"pagpapavicol", 507}},
    {Language::Cebuano, {"HaloCe", 242}, {"paguano", 399}, {"pagpapakilalaCE", 479}},
    {Language::Hiligaynon, {"HaloHili", 268}, {"paghi", 461}, {"pagpapakilalaHI", 485}},
    {Language::Ilocano, {"HaloIlo", 291}, {"pagkilo", 422}, {"pagpaILO", 491}},
    {Language::Waray, {"HaloWa", 362}, {"kilalawa", 410}, {"pagpaWARAY", 513}},
    {Language::Kapampangan, {"HaloKap", 314}, {"kilalaKAP", 448}, {"pagpaKAP", 497}},
    {Language::Pangasinan, {"HaloPang", 337}, {"pagPa", 518}, {"pagpaPAN", 502}},
};
static_assert(std::size(kMenuRows) == kLanguageCount);

// The Ilocano and Waray menus bind no home.
bool menuBindsHome(Language language) {
    return language != Language::Ilocano && language != Language::Waray;
}

Navigation playLesson(std::string_view control, int frame) {
    return {.control = control, .target = {frame, "Scene 7"}, .mode = JumpMode::PlayFrom};
}

std::vector<Navigation> menuButtons(const MenuRow& row) {
    const int k = hubNumber(row.language);
    const std::string_view familyB =
        row.language == Language::Kapampangan ? "pgbl_1332" : "pgbl_133";
    std::vector<Navigation> rows{
        {.control = "UNAA", .target = {20 * (k - 1) + 1, "Scene 5"}, .mode = JumpMode::PlayFrom},
        playLesson("pgb_ceb", familyAStart(row.language)),
        playLesson(familyB, familyBStart(row.language)),
        playLesson(row.familyC.control, row.familyC.frame),
        playLesson(row.familyD.control, row.familyD.frame),
        playLesson(row.familyE.control, row.familyE.frame),
        {.control = "bumalik", .target = {10}, .mode = JumpMode::StopAt},
    };
    if (menuBindsHome(row.language)) {
        rows.push_back({.control = "home", .target = kMainMenu, .mode = JumpMode::PlayFrom});
    }
    return rows;
}

}  // namespace

void registerLanguageMenus(AppRoot&, EntryScriptRegistry& registry) {
    for (const MenuRow& row : kMenuRows) {
        registry.add(kHub(hubNumber(row.language)),
                     screenScript(OnEntry::Holds, navigate(menuButtons(row))));
    }
}

}  // namespace titik

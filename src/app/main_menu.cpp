#include "app/features.hpp"
#include "app/screens.hpp"

namespace titik {
namespace {

const std::vector<Navigation> kMainMenuButtons{
    {.control = "zrvla", .target = {1, "Scene 2"}, .mode = JumpMode::PlayFrom},
    {.control = "pagbsa", .target = kHub(9), .mode = JumpMode::PlayFrom},
    {.control = "pagsulat", .target = kHub(11), .mode = JumpMode::PlayFrom},
    {.control = "exit", .target = kHub(13), .mode = JumpMode::PlayFrom},
    {.control = "credd", .target = kHub(14), .mode = JumpMode::PlayFrom, .handler = "cred"},
};

}  // namespace

void registerMainMenu(AppRoot&, EntryScriptRegistry& registry) {
    registry.add(titik::kMainMenu, screenScript(OnEntry::Holds, navigate(kMainMenuButtons)));
}

}  // namespace titik

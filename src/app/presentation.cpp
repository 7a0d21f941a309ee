#include "app/features.hpp"
#include "app/screens.hpp"

namespace titik {
namespace {

// The presentation plays by itself from its first frame; these global frames stop it.
constexpr int kControlsFrame = 90;
constexpr int kLaterHolds[] = {563, 570, 592};

std::vector<Binding> presentationControls() {
    return {
        {"btn_go", playOnAction("startplaying")},
        {"btn_pause", holdAction("stopplaying")},
        {"btn_s", jumpAction("ss", {1, "Scene 2"}, JumpMode::StopAt)},
        {"button_2", jumpAction("butoon1", kMainMenu, JumpMode::PlayFrom)},
    };
}

}  // namespace

void registerPresentation(AppRoot&, EntryScriptRegistry& registry) {
    // Bound once here, the controls serve every later frame of the visit that shows them.
    registry.add(kControlsFrame, screenScript(OnEntry::Holds, presentationControls()));
    for (int global : kLaterHolds) registry.add(global, screenScript(OnEntry::Holds, {}));
}

}  // namespace titik

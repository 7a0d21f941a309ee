#include "app/features.hpp"
#include "app/screens.hpp"

namespace titik {
namespace {

// Scenes whose screens are not built yet. Each of their frames holds and offers the way out that
// the scene will have, so whichever frame the hub leads to, the learner sees it and can leave.
struct UnbuiltScene {
    std::string_view scene;
    int scriptedFrames;  // counted from the first; the rest are never entered
    Navigation wayOut;
};

const UnbuiltScene kUnbuiltScenes[] = {
    {"Scene 10", 30, {.control = "home", .target = kMainMenu, .mode = JumpMode::StopAt}},
    {"Scene 8", 513, {.control = "bumalikP", .target = kHub(12), .mode = JumpMode::StopAt}},
    {"Scene 4", 17, {.control = "home", .target = kMainMenu, .mode = JumpMode::PlayFrom}},
    {"Scene 5", 160, {.control = "home", .target = kMainMenu, .mode = JumpMode::PlayFrom}},
    {"Scene 6", 3105, {.control = "home", .target = kMainMenu, .mode = JumpMode::PlayFrom}},
    {"Scene 9", 26, {.control = "home1", .target = kMainMenu, .mode = JumpMode::PlayFrom}},
    {"Scene 7", 530, {.control = "home", .target = kMainMenu, .mode = JumpMode::PlayFrom}},
};

}  // namespace

void registerPlaceholderPages(AppRoot&, EntryScriptRegistry& registry) {
    for (const UnbuiltScene& unbuilt : kUnbuiltScenes) {
        const EntryScript script = screenScript(OnEntry::Holds, {navigate(unbuilt.wayOut)});
        const SceneInfo& scene = Timeline::scene(SceneName(unbuilt.scene));
        for (int local = 1; local <= unbuilt.scriptedFrames; ++local) {
            registry.add(scene.firstGlobal + local - 1, script);
        }
    }
}

}  // namespace titik

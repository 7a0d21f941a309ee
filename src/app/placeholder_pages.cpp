#include "app/features.hpp"
#include "app/screens.hpp"

namespace titik {
namespace {

// Scenes whose screens are not built yet. Each of their frames holds and offers the way home, so
// whichever frame the hub leads to, the learner can see it and come back.
constexpr std::string_view kUnbuiltScenes[] = {"Scene 10", "Scene 8", "Scene 4", "Scene 5",
                                               "Scene 6",  "Scene 9", "Scene 7"};

}  // namespace

void registerPlaceholderPages(AppRoot&, EntryScriptRegistry& registry) {
    const EntryScript script = screenScript(
        OnEntry::Holds,
        navigate({{.control = "home", .target = kMainMenu, .mode = JumpMode::PlayFrom}}));
    for (std::string_view name : kUnbuiltScenes) {
        const SceneInfo& scene = Timeline::scene(SceneName(name));
        for (int g = scene.firstGlobal; g <= scene.lastGlobal(); ++g) registry.add(g, script);
    }
}

}  // namespace titik

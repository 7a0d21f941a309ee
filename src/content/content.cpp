#include "content/content.hpp"

#include <map>

#include "content/scenes.hpp"

namespace titik::content {

std::vector<ControlPlacement> allControlPlacements() {
    std::vector<ControlPlacement> placements;
    PlacementList list(placements);
    placeMainMenu(list);
    placePresentation(list);
    placeHub(list);
    placePlaceholderScenes(list);
    return placements;
}

art::FrameArt frameArt(int global) {
    const SceneInfo& scene = Timeline::sceneOf(global);
    const int local = global - scene.firstGlobal + 1;
    if (scene.name == "Scene 1") return mainMenuArt(local);
    if (scene.name == "Scene 2") return presentationArt(local);
    if (scene.name == "Scene 3") return hubArt(local);
    return placeholderArt(scene, local);
}

std::vector<std::string> namesShownTwice(const std::vector<ControlPlacement>& placements) {
    std::map<std::string, std::vector<const ControlPlacement*>> byName;
    for (const auto& p : placements) byName[p.name].push_back(&p);
    std::vector<std::string> faults;
    for (const auto& [name, list] : byName) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const int first = std::max(list[i]->firstGlobal, list[j]->firstGlobal);
                const int last = std::min(list[i]->lastGlobal, list[j]->lastGlobal);
                if (first <= last) faults.push_back(name + " on " + Timeline::describe(first));
            }
        }
    }
    return faults;
}

}  // namespace titik::content

#include "stage/timeline.hpp"

#include <array>

namespace titik {
namespace {

// "Scene 1" holds only the main menu; "Scene 2", the presentation, starts right after it.
constexpr std::array<SceneInfo, 10> kScenes{{
    {"Scene 1", 1, 1},
    {"Scene 2", 2, 591},
    {"Scene 3", 593, 14},
    {"Scene 10", 607, 30},
    {"Scene 8", 637, 516},
    {"Scene 4", 1153, 17},
    {"Scene 5", 1170, 160},
    {"Scene 6", 1330, 3105},
    {"Scene 9", 4435, 26},
    {"Scene 7", 4461, 530},
}};

constexpr bool scenesTileTheTimeline() {
    int next = Timeline::kFirstGlobal;
    for (const auto& s : kScenes) {
        if (s.firstGlobal != next || s.frameCount < 1) return false;
        next = s.firstGlobal + s.frameCount;
    }
    return next == Timeline::kLastGlobal + 1;
}
static_assert(scenesTileTheTimeline());

}  // namespace

std::span<const SceneInfo> Timeline::scenes() { return kScenes; }

const SceneInfo& Timeline::scene(const SceneName& name) {
    for (const auto& s : kScenes) {
        if (s.name == name.text()) return s;
    }
    throw NavigationError("no scene named \"" + name.text() + "\"");
}

const SceneInfo& Timeline::sceneOf(int global) {
    for (const auto& s : kScenes) {
        if (global >= s.firstGlobal && global <= s.lastGlobal()) return s;
    }
    throw NavigationError("global frame " + std::to_string(global) + " is outside 1 to 4990");
}

int Timeline::resolve(const FrameAddress& address, int currentGlobal) {
    const SceneInfo& s = address.scene ? scene(*address.scene) : sceneOf(currentGlobal);
    if (address.frame < 1 || address.frame > s.frameCount) {
        throw NavigationError("frame " + std::to_string(address.frame) + " is outside " +
                              std::string(s.name) + " (frames 1 to " +
                              std::to_string(s.frameCount) + ")");
    }
    return s.firstGlobal + address.frame - 1;
}

std::string Timeline::describe(int global) {
    const SceneInfo& s = sceneOf(global);
    return std::string(s.name) + " frame " + std::to_string(global - s.firstGlobal + 1);
}

}  // namespace titik

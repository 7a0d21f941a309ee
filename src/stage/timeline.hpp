#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace titik {

// A bad scene name or frame number, thrown before the jump moves anything; or entry scripts that
// jump into each other without end, thrown where the loop is found.
class NavigationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name by which a jump names a scene: "Scene 1" to "Scene 10".
class SceneName {
public:
    SceneName(std::string_view name) : name_(name) {}  // NOLINT: written as "Scene 3" in tables
    SceneName(const char* name) : name_(name) {}       // NOLINT
    const std::string& text() const { return name_; }
    friend bool operator==(const SceneName&, const SceneName&) = default;

private:
    std::string name_;
};

// A local frame number, with the scene's name when a jump leaves the current scene.
struct FrameAddress {
    FrameAddress(int localFrame) : frame(localFrame) {}  // NOLINT: a frame of the current scene
    FrameAddress(int localFrame, SceneName sceneName) : frame(localFrame), scene(sceneName) {}

    int frame;
    std::optional<SceneName> scene;
};

enum class JumpMode { StopAt, PlayFrom };

struct SceneInfo {
    std::string_view name;
    int firstGlobal;
    int frameCount;
    int lastGlobal() const { return firstGlobal + frameCount - 1; }
};

// The ten scenes in timeline order over one numbering of global frames.
class Timeline {
public:
    static constexpr int kFirstGlobal = 1;
    static constexpr int kLastGlobal = 4990;

    static std::span<const SceneInfo> scenes();
    // Throws NavigationError naming the scene when it is not in the table.
    static const SceneInfo& scene(const SceneName& name);
    // The scene that holds a global frame; throws NavigationError outside 1 to 4990.
    static const SceneInfo& sceneOf(int global);
    static int localOf(int global) { return global - sceneOf(global).firstGlobal + 1; }
    // The global frame of an address; an address without a scene counts in the scene of
    // `currentGlobal`. Throws NavigationError naming scene and frame when the frame is outside.
    static int resolve(const FrameAddress& address, int currentGlobal);
    static int global(const SceneName& scene, int localFrame) {
        return resolve({localFrame, scene}, kFirstGlobal);
    }
    // "Scene 8 frame 4" style description of a global frame, for messages.
    static std::string describe(int global);
};

}  // namespace titik

#pragma once

// Screens as data: an entry script that may hold and binds each control to an action.

#include <string>
#include <string_view>
#include <vector>

#include "stage/stage.hpp"

namespace titik {

// Whether a screen's entry script holds the playhead or leaves it as the jump set it.
enum class OnEntry { Holds, LeavesPlayhead };

// One navigation row: a control, where it leads and how. Without a handler name the action is
// named for what it does: `stopAt10` within the scene, `playFromScene5_21` into a named one.
struct Navigation {
    std::string_view control;
    FrameAddress target;
    JumpMode mode;
    std::string_view handler = {};
};

struct Binding {
    std::string control;
    Action action;
};

Binding navigate(const Navigation& row);
std::vector<Binding> navigate(const std::vector<Navigation>& rows);

// The entry script of a screen: holds if asked, then binds in the order given.
EntryScript screenScript(OnEntry onEntry, std::vector<Binding> bindings);

// Frame 1 of "Scene 1", where every home leads.
inline const FrameAddress kMainMenu{1, SceneName("Scene 1")};
inline const FrameAddress kHub(int frame) { return {frame, SceneName("Scene 3")}; }

}  // namespace titik

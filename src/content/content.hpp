#pragma once

// The authored content: which controls stand on which frames, and what each frame shows.

#include <string>
#include <vector>

#include "content/art.hpp"
#include "stage/control.hpp"
#include "stage/timeline.hpp"

namespace titik::content {

// Every control placement of every scene, in drawing order within each scene.
std::vector<ControlPlacement> allControlPlacements();

// What a global frame shows beneath its controls. Throws NavigationError outside the timeline.
art::FrameArt frameArt(int global);

// Names shown twice on one frame, as "NAME on Scene S frame N" lines; empty when none is.
std::vector<std::string> namesShownTwice(const std::vector<ControlPlacement>& placements);

}  // namespace titik::content

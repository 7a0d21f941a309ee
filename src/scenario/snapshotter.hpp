#pragma once

#include "scenario/scenario.hpp"

namespace titik {

// The snapshotter of this build: PNG output through the renderer, or none where it is not built.
Snapshotter pngSnapshotter();

}  // namespace titik

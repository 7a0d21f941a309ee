#include "scenario/snapshotter.hpp"

#ifdef TITIK_HAVE_RENDER
#include "render/snapshot.hpp"
#endif

namespace titik {

Snapshotter pngSnapshotter() {
#ifdef TITIK_HAVE_RENDER
    return [](const Stage& stage, const std::string& path) { render::writeSnapshot(stage, path); };
#else
    return {};
#endif
}

}  // namespace titik

#pragma once

// Colour emoji pictures. Scaling the font's large bitmaps on every frame is slow and soft, so
// each picture is rasterised once at the pixel size it is shown at and kept. Those rasters are
// made from one large raster per emoji: the font's bitmaps are PNG images, and decoding one for
// every size an animated picture passes through costs more than drawing the frame.

#include <cairo.h>

#include <cstddef>
#include <string>
#include <unordered_map>

#include "content/art.hpp"
#include "render/handles.hpp"
#include "render/typesetter.hpp"

namespace titik::render {

class Pictures {
  public:
    static constexpr std::size_t kMaxKept = 256;
    static constexpr int kMasterPixels = 160;

    explicit Pictures(Typesetter& typesetter) : typesetter_(typesetter) {}

    // Draws the picture in the current user space, whose scale to pixels `cr` knows.
    void draw(cairo_t* cr, const art::Picture& picture);
    // Between frames only, like Typesetter::trim.
    void trim();

    std::size_t kept() const { return rasters_.size(); }

  private:
    const SurfacePtr& raster(const std::string& emoji, int pixels);
    const SurfacePtr& master(const std::string& emoji);
    SurfacePtr fromFont(const std::string& emoji, int pixels);

    Typesetter& typesetter_;
    std::unordered_map<std::string, SurfacePtr> masters_;
    std::unordered_map<std::string, SurfacePtr> rasters_;  // key: pixels, then the emoji
};

}  // namespace titik::render

#include "stage/drawing_layer.hpp"

namespace titik {

void DrawingLayer::setLineStyle(LineStyle style) {
    style_ = style;
    strokeOpen_ = false;  // segments after a style change belong to a stroke of that style
}

void DrawingLayer::moveTo(Point p) {
    pen_ = p;
    strokeOpen_ = false;
}

void DrawingLayer::lineTo(Point p) {
    if (!strokeOpen_) {
        strokes_.push_back({style_, {pen_}});
        strokeOpen_ = true;
    }
    strokes_.back().points.push_back(p);
    pen_ = p;
    ++segments_;
}

void DrawingLayer::clear() {
    style_.reset();
    strokes_.clear();
    pen_ = {};
    strokeOpen_ = false;
    segments_ = 0;
    ++clears_;
}

}  // namespace titik

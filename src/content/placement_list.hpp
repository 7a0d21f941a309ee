#pragma once

#include <string>
#include <vector>

#include "stage/control.hpp"
#include "stage/timeline.hpp"

namespace titik::content {

// Collects placements written in a scene's local frame numbers.
class PlacementList {
public:
    explicit PlacementList(std::vector<ControlPlacement>& out) : out_(out) {}

    // A control over local frames first to last of a scene.
    ControlPlacement& place(std::string name, ControlKind kind, const SceneName& scene, int first,
                            int last, Rect rect, std::string label, std::string look) {
        ControlPlacement p;
        p.name = std::move(name);
        p.kind = kind;
        p.firstGlobal = Timeline::global(scene, first);
        p.lastGlobal = Timeline::global(scene, last);
        p.rect = rect;
        p.label = std::move(label);
        p.look = std::move(look);
        out_.push_back(std::move(p));
        return out_.back();
    }

    ControlPlacement& button(std::string name, const SceneName& scene, int first, int last,
                             Rect rect, std::string label, std::string look) {
        return place(std::move(name), ControlKind::Button, scene, first, last, rect,
                     std::move(label), std::move(look));
    }

private:
    std::vector<ControlPlacement>& out_;
};

}  // namespace titik::content

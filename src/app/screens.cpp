#include "app/screens.hpp"

namespace titik {
namespace {

std::string navigationHandlerName(const FrameAddress& target, JumpMode mode) {
    std::string name = mode == JumpMode::StopAt ? "stopAt" : "playFrom";
    if (target.scene) {
        const std::string& scene = target.scene->text();
        name += "Scene" + scene.substr(scene.find(' ') + 1) + "_";
    }
    return name + std::to_string(target.frame);
}

}  // namespace

Binding navigate(const Navigation& row) {
    std::string handler = row.handler.empty() ? navigationHandlerName(row.target, row.mode)
                                              : std::string(row.handler);
    return {std::string(row.control), jumpAction(std::move(handler), row.target, row.mode)};
}

std::vector<Binding> navigate(const std::vector<Navigation>& rows) {
    std::vector<Binding> bindings;
    bindings.reserve(rows.size());
    for (const Navigation& row : rows) bindings.push_back(navigate(row));
    return bindings;
}

EntryScript screenScript(OnEntry onEntry, std::vector<Binding> bindings) {
    return [onEntry, bindings = std::move(bindings)](Stage& stage) {
        if (onEntry == OnEntry::Holds) stage.hold();
        for (const Binding& b : bindings) stage.bind(b.control, b.action);
    };
}

}  // namespace titik

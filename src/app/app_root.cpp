#include "app/app_root.hpp"

#include <algorithm>
#include <stdexcept>

#include "app/field_names.hpp"
#include "app/features.hpp"
#include "content/content.hpp"

namespace titik {

void EntryScriptRegistry::add(int global, EntryScript script) {
    scripts_.emplace_back(global, std::move(script));
}

void EntryScriptRegistry::add(const FrameAddress& address, EntryScript script) {
    add(Timeline::resolve(address, Timeline::kFirstGlobal), std::move(script));
}

std::vector<std::pair<int, EntryScript>> EntryScriptRegistry::inAscendingOrder() && {
    std::stable_sort(scripts_.begin(), scripts_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < scripts_.size(); ++i) {
        if (scripts_[i].first == scripts_[i - 1].first) {
            throw std::logic_error("two entry scripts for " +
                                   Timeline::describe(scripts_[i].first));
        }
    }
    return std::move(scripts_);
}

AppRoot::AppRoot() : stage_(content::allControlPlacements()) {
    EntryScriptRegistry registry;
    registerFeatures(*this, registry);
    stage_.registerEntryScripts(std::move(registry).inAscendingOrder());
    stage_.onArrival([](Stage& stage) {
        stage.view().fieldOfView = kFieldOfView;
        stage.view().projectionCentre = kProjectionCentre;
    });
}

std::optional<std::int32_t*> AppRoot::scoreCounter(std::string_view name) {
    if (auto index = scoreCounterIndex(name)) return &scoreCounters[*index];
    return std::nullopt;
}

std::optional<std::optional<std::string>*> AppRoot::answerKey(std::string_view name) {
    if (auto index = answerKeyIndex(name)) return &answerKeys[*index];
    return std::nullopt;
}

void startApplication(AppRoot& root) {
    root.stage().arrive();
    root.stage().begin();
}

}  // namespace titik

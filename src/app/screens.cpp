#include "app/screens.hpp"

namespace titik {

Binding navigate(const Navigation& row) {
    std::string handler =
        row.handler.empty() ? std::string(row.control) + "Click" : std::string(row.handler);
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

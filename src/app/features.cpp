#include "app/features.hpp"

namespace titik {

void registerFeatures(AppRoot& root, EntryScriptRegistry& registry) {
    registerMainMenu(root, registry);
    registerPresentation(root, registry);
    registerHubMenus(root, registry);
    registerLanguageMenus(root, registry);
    registerPlaceholderPages(root, registry);
}

}  // namespace titik

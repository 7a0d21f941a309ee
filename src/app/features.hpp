#pragma once

#include "app/app_root.hpp"

namespace titik {

// Each feature adds the entry scripts of its frames.
void registerMainMenu(AppRoot& root, EntryScriptRegistry& registry);
void registerPresentation(AppRoot& root, EntryScriptRegistry& registry);
void registerHubMenus(AppRoot& root, EntryScriptRegistry& registry);
void registerLanguageMenus(AppRoot& root, EntryScriptRegistry& registry);
void registerPlaceholderPages(AppRoot& root, EntryScriptRegistry& registry);

// All of them, in one place so the root's constructor stays one line.
void registerFeatures(AppRoot& root, EntryScriptRegistry& registry);

}  // namespace titik

#pragma once

// Each scene's content, kept in a file of its own.

#include "content/art.hpp"
#include "content/placement_list.hpp"

namespace titik::content {

void placeMainMenu(PlacementList& list);      // "Scene 1"
void placePresentation(PlacementList& list);  // "Scene 2"
void placeHub(PlacementList& list);           // "Scene 3"

art::FrameArt mainMenuArt(int local);
art::FrameArt presentationArt(int local);
art::FrameArt hubArt(int local);

// A plain page for scenes whose screens are not authored yet: says what will be there.
void placePlaceholderScenes(PlacementList& list);
art::FrameArt placeholderArt(const SceneInfo& scene, int local);

}  // namespace titik::content

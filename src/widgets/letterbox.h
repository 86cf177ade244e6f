#pragma once

#include <string_view>

// The two bars of Panel_System that frame a story.
namespace tess {

class Node;

// The bars slide in over a second.
void PanelSystemShowStoryStart();
// The bars are gone at once and Panel_Story is emptied. Until the first guide has been followed, the scene's touch mask
// goes up.
void PanelSystemShowStoryEnd();

// Adds a layout to the parent, filling the room between the bars. Null when it does not load.
Node* CreateLayerInPlot(Node& parent, std::string_view layout, std::string_view name = {});

}  // namespace tess

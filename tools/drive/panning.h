#pragma once

#include "drive/playthrough.h"

// Bringing a place of the world map or of the town into view as a finger would: by dragging it there.
namespace tess::drive {

// Drags the map until the place, in map pixels, lies well inside the screen, or as near as the map lets it come;
// gives where it shows then. Fails when the place stays off the screen.
Vec2 panMapTo(Playthrough& play, Vec2 mapPlace);
// The same for a point of the street, which scrolls sideways only; gives the point's x on the screen.
double panTownTo(Playthrough& play, double streetX);

}  // namespace tess::drive

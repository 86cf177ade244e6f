#pragma once

// The tutorial's steps 5 to 10. Each pair holds the battle until both of its taps are made.
namespace tess {

class BattleLayer;

// In a step of the scroll, once the road's item has come into sight: picking it up and, once the boss is
// weakened, throwing it.
void offerRoadGuides(BattleLayer& battle);
// After the boss's arrival: throwing an item from the bag.
void offerBossGuide(BattleLayer& battle);

}  // namespace tess

#pragma once

// The tutorial's steps 5 to 10. Each pair holds the battle until both of its taps are made.
namespace tess {

class BattleLayer;

// On the march: picking up the item on the road.
void offerPickingGuide(BattleLayer& battle);
// After the boss's arrival: throwing an item from the bag.
void offerBossGuide(BattleLayer& battle);
// Once the boss is weakened: throwing the item from the road.
void offerFinishingGuide(BattleLayer& battle);

}  // namespace tess

#pragma once

// The tutorial's steps 5 to 10. Each pair holds the battle until both of its taps are made.
namespace tess {

class BattleLayer;

// On the march: picking up the item on the road, and later throwing it at the weakened boss.
void offerMarchGuides(BattleLayer& battle);
// After the boss's arrival: throwing an item from the bag.
void offerBossGuide(BattleLayer& battle);

}  // namespace tess

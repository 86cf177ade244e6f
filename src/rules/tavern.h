#pragma once

#include "rules/records/item_records.h"

// The tavern's prices and counts.
namespace tess {

// Heroes come one at a time, or so many.
constexpr int kBigCall = 6;
// From one daily free call to the next.
constexpr int kFreeCallSeconds = 86400;
// No stored hero has a playerHeroId up to this, so the figures that stand for duplicates go by those.
constexpr int kLastUnstoredHeroId = 1000;

// Diamonds for each hero called.
int callPrice();
// Gold. These two take a Heros id, or 0 for a random hero.
int hireFee(int heroId, int level, int star);
// What a hero leaves when dismissed, and what a second one is turned into.
ItemCounts partingGiftOf(int heroId);

}  // namespace tess

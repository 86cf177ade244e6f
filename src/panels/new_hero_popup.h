#pragma once

#include <functional>

namespace tess {

class Image;
class _character;
struct HeroRecord;

// Introduces a named hero on Panel_System's Panel_Pop, and calls back when the player has closed that. Unless told not
// to, it first credits the hero.
void ShowNewGainHero(const HeroRecord& hero, std::function<void()> onDone = {}, bool noCredit = false);
// The same for a hero who has a figure already, and so is not credited.
void ShowNewGainHero(const _character& hero, std::function<void()> onDone = {});

// The town takes the hero in; for a duplicate the player gets the items given in its place.
void creditHero(const HeroRecord& hero);
// How the town does so. The world map sets it.
inline std::function<void(const HeroRecord&)> takeHeroIntoTown;

// Shows the portrait of a Heros row; without one the image is hidden.
void ShowHerobigImage(int heroId, Image& image);

}  // namespace tess

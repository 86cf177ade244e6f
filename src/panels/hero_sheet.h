#pragma once

#include <string>

#include "base/owner.h"

// A hero's name, standing and attributes, as several screens show them.
namespace tess {

class _character;
class Image;
class Node;

// The share of a blow that the figure's defence takes away, and the same as "33.3%".
double getDamageReduction(const _character& figure);
std::string damageReductionText(const _character& figure);
// A whole number as it is, any other with one decimal.
std::string attributeText(double value);
// How far the hero is through its level.
double experiencePercent(const _character& hero);

void showQualityBadge(const _character& hero, Image& badge);
// Whether it has one of the six elements; without one, the image is hidden.
bool hasElementCorner(const _character& figure);
void showElementCorner(const _character& figure, Image& corner);

// Name, quality, element, exploring ability, job, level, experience and affection.
void setHeroBaseInfo(const _character& hero, Node& panel);
// The twelve attributes, in `Text_str` and its like.
void setHeroAttr(const _character& hero, Node& panel);
// Whichever the panel has of the portrait `Node_Img`, the model `Node_Hero` and the affection level on `Btn_GiveGift`.
void setHeroHouseTitleInfo(const _character& hero, Node& panel);

// The read-only popup with all of that and the skills, for Panel_Setting. A bare figure will do. Null when its
// layout is missing.
Ref<Node> createHeroInfoAllLayer(const _character& hero);

}  // namespace tess

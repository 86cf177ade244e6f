#pragma once

#include <functional>
#include <vector>

#include "base/owner.h"

// A hero's skills as slots and as rows. A tap on either opens the skill's tips.
namespace tess {

class _character;
class ListView;
class Node;
class skillBase;

using SkillList = std::vector<Ref<skillBase>>;

// Active and passive, by the star that unlocks them.
SkillList skillsByStar(const _character& hero);

// Fills `Node_Skill1` to `Node_Skill5`, each a RES.HeroSkillNode, and gives all the hero's skills.
SkillList setSimpleSkill(const _character& hero, Node& panel);
// The same with levels, and with one slot, counted from 1, drawn selected. A tap on a slot selects it instead.
SkillList setHeroSkillNodeDetail(const _character& hero, Node& panel, int selectedSlot,
                                 std::function<void(int slot, const skillBase&)> onSelect);

// Fills the `Panel_Skill` of one row, and a list with a row for each skill.
void setHeroSkillNode(const _character& hero, Node& node, const Ref<skillBase>& shown);
void setHeroSkillList(const _character& hero, ListView& list);

}  // namespace tess

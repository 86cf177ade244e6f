#pragma once

#include "base/owner.h"
#include "rules/records/boss_party.h"

// What both screens of a world boss show.
namespace tess {

class Node;
class _character;
class _gate;

// The stage's first unit, as strong as it will fight.
Ref<_character> createBossFigure(const _gate& gate);

// Fills the head and the name of those names, `Text_Level_0` and `Text_Prop_0`.
void showBossCard(Node& screen, const _character& boss, std::string_view head, std::string_view name);

// Fills `ListView_Player`, and with `shares` tells what part of the boss each has worn down.
void showMembers(Node& screen, const BossParty& party, bool shares);

// "12.50%"
std::string shareText(double part, double whole);

}  // namespace tess

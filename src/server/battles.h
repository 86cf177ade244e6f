#pragma once

#include "server/player/player.h"

// What an attack on a stage brings, from its start to its end.
namespace tess::server {

// Decides which of the stage's units carry equipment this time, and keeps that on the record for the end.
const Literal<std::vector<UnitDrop>>& rollMonsterDrop(Player& player, GateRecord& gate);

// The task of that id if it is a fight for a stage, or null.
TaskRecord* findAttack(Player& player, int playerTaskId);

// Those who help with another's world boss win less than its captain.
enum class Share { Whole, Member };
// Rolls what a win at a stage of that Gates row brings, apart from what its units carry.
Loot rollSpoils(Player& player, int gateId, Share share);

// Closes the task, sends its party home and counts the battle. A win also pays out, removes the stage and opens what
// follows it. Gives the `data` of the battle-end reply.
Value endAttack(Player& player, const TaskRecord& task, bool won, Share share = Share::Whole);

}  // namespace tess::server

#pragma once

#include "base/owner.h"
#include "data/value.h"

// What the tables say about heroes and soldiers. A row that is not there is absent unless said otherwise.
namespace tess {

struct AiRow;
struct HeroActRow;

// An outfit, with a face drawn from its list as `avatarFaceString`; an empty record when there is none.
Value GetAvatar(int id);
Value GetWeaponAvatar(std::string_view name);
Value GetAvatarHair(int id);
// The Id of the hair that goes with a head picture; 1 when none does.
int GetAvatarHairByHead(const Value& headImg);

// 0 when there is no such hero.
int GetHeroImg(int heroId);
// The id of a SayWords line for a situation and a way of talking, drawn at random; 0 when there is none.
int GetHeroSays(std::string_view code, int wordTypeId);
// These two are null when there is none.
Ref<const HeroActRow> GetHeroAct(int taskStateId);
Ref<const AiRow> GetAI(std::optional<int> id = std::nullopt);
Value GetFreeGiftBy(int heroId);
// The `star_cost` list of the step from a star to the next; empty when there is none.
Value GetUpSatrGoods(int star, std::string_view quality);
// The gold that raises a skill from a level; 0 when it goes no higher. No quality is "N".
int GetUpCostGold(std::string_view quality, int level);

// An empty record when there is none.
Value GetMonster_attributes(const Value& createType);
std::string GetSoldierName(int soldierId);
// How many living summons of a soldier one figure may keep. Soldier 0 is a copy of the summoner.
int GetMaxSummonNumber(int soldierId);

}  // namespace tess

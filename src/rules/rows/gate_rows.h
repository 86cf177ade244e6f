#pragma once

#include "data/constants/expeditions.h"
#include "data/tables.h"
#include "rules/records/stage_content.h"

namespace tess {

struct GateRow {
    int gateid = 0;
    GateType gateType = _GATETYPE_NORMAL;
    std::string gateName, gateDescription;
    // The marker: "MonsterhouseIcon/<img>.png", its stars and its place.
    std::string img;
    int star = 1;
    double x = 0, y = 0;
    int difficultyId = 0;
    // A factor of the price of an attack.
    double needtitles = 0;

    // Who fights: so many chosen heroes, those of the story, and none of the forbidden.
    int maxHeroNumber = 0;
    std::vector<HeroReference> npcHeroIDs, forbidHeroIDs;

    // What the popups promise; `memberReward` is for those who help with another's world boss.
    std::vector<MonsterReference> boss_monster, boss_monster2, boss_monster3;
    std::vector<MonsterReference> middle_monster, middle_monster2, middle_monster3;
    std::vector<MonsterReference> small_monster, small_monster2, small_monster3;
    RewardPreview winDropDisplay, memberReward;

    // The field. `bgimgs` and `objects` list records for createObject; `far` is its length in pixels and `maxY` the top
    // of the walking band, in percent of the screen.
    int sceneId = 0;
    std::vector<Value> bgimgs, objects;
    std::optional<double> far, maxY;
    std::vector<StageUnit> monsters;
    std::vector<StageTrap> gateBullets;
    std::vector<GroundItemPlacement> groundItems;
    // In the mineral deposit, and in the box that a passer leaves.
    ItemCounts mineDrop, specialMonsterDrop;
    double exp = 0;
    // Played in the middle of the battle, at its start and on a win.
    int storyId = 0, startStoryId = 0, winStoryId = 0;

    TESS_ROW(GateRow, "Gates", gateid, gateType, gateName, gateDescription, img, star, x, y, difficultyId, needtitles,
             maxHeroNumber, npcHeroIDs, forbidHeroIDs, boss_monster, boss_monster2, boss_monster3, middle_monster,
             middle_monster2, middle_monster3, small_monster, small_monster2, small_monster3, winDropDisplay,
             memberReward, sceneId, bgimgs, objects, far, maxY, monsters, gateBullets, groundItems, mineDrop,
             specialMonsterDrop, exp, storyId, startStoryId, winStoryId)

    // What an attack costs: energy from each hero, and gold. The energy is the tuning parameter named here.
    std::string_view needEnergyParameter() const;
    double needEnergy() const;
    int getRechargeGold() const;
};

// How many battles of one type of stage a day allows.
struct EventCountRow {
    int id = 0;
    GateType gateType = _GATETYPE_NORMAL;
    // The Events row whose `requireLevel` opens it.
    int eventId = 0;
    std::string eventInfo;
    int eventLimit = 0;
    // How many more may be bought, at `cost` premium currency each.
    int eventBuyNum = 0, cost = 0;
    TESS_ROW(EventCountRow, "Eventcount", id, gateType, eventId, eventInfo, eventLimit, eventBuyNum, cost)
};

}  // namespace tess

#pragma once

#include "data/constants/hero_tasks.h"
#include "rules/records/item_records.h"

namespace tess {

struct SkillLevel {
    int skillId = 0;
    int level = 1;
    TESS_FIELDS(skillId, level)
};

struct PassiveSkillLevel {
    int passiveSkillId = 0;
    int level = 1;
    TESS_FIELDS(passiveSkillId, level)
};

// A player's hero as the server keeps and sends it: a row of `pcDB`. Times are seconds on the server's clock.
struct HeroRecord {
    // The playerHeroId.
    int id = 0;
    // The Heros row; 0 for a random hero, who is built from a job.
    int heroId = 0;
    int star = 1;
    double exp = 0;
    double energy = 0;
    double loyalvalues = 0;
    // The element; only one above 0 applies.
    int etype = 0;
    std::optional<std::string> heroName{}, sex{};

    // A random hero's job, looks and voice.
    int jobId = 0, headImg = 0, wordTypeId = 0, faceId = 0;
    std::optional<double> strProp{}, agiProp{}, intProp{};

    std::vector<SkillLevel> skills{};
    std::vector<PassiveSkillLevel> passiveSkills{};

    HeroTaskState taskState = _HERO_TASK_NONE;
    std::optional<double> taskStartTime{};
    double totalTrainTime = 0, totalPlayTime = 0;
    double lastChangeLoyalvaluesTime = 0, lastSleepTime = 0, lastPlayTime = 0, lastTrainTime = 0;
    HeroTaskState lastTaskState = _HERO_TASK_NONE;
    double lastTaskUseTime = 0;

    // Only on the heroes of an opponent.
    std::optional<int> level{};
    // Only on a duplicate: the items given in its place.
    std::optional<ItemCounts> resAry{};

    TESS_FIELDS(id, heroId, star, exp, energy, loyalvalues, etype, heroName, sex, jobId, headImg, wordTypeId, faceId,
                strProp, agiProp, intProp, skills, passiveSkills, taskState, taskStartTime, totalTrainTime,
                totalPlayTime, lastChangeLoyalvaluesTime, lastSleepTime, lastPlayTime, lastTrainTime, lastTaskState,
                lastTaskUseTime, level, resAry)
};

// A battle team: a row of `pteamDB`.
struct TeamRecord {
    int teamIndex = 0;
    // A playerHeroId a slot, 0 for an empty one.
    std::vector<int> heroList{};
    TESS_FIELDS(teamIndex, heroList)
};
constexpr int kTeamCount = 6;
constexpr int kTeamSlots = 4;

}  // namespace tess

#pragma once

#include "data/fields.h"

// The small records that figures take over from their table rows.
namespace tess {

// Sound names, of which one is drawn at each play. A table may give a single name.
struct SoundChoice : std::vector<std::string> {
    static SoundChoice from(const Value& names);
};

// The effect shown with each strike. The offset is for a figure that faces right.
struct StrikeEffect {
    int atkAnimationId = 0;
    double atkPositionX = 0, atkPositionY = 0, atkScale = 1, atkRotate = 0, atkDelayTime = 0;
    TESS_FIELDS(atkAnimationId, atkPositionX, atkPositionY, atkScale, atkRotate, atkDelayTime)
};

// How fast the animations of two-star and five-star skills play.
struct SkillSpeeds {
    std::optional<double> s2, s5;
    TESS_FIELDS(s2, s5)
};

// The shares of its master's attack and hit points that a summon gains. Tables write {attack, hit points}.
struct SummonShares {
    double at = 0, mhp = 0;
    static SummonShares from(const Value& list);
};

// Something that a figure drops when its hit points fall to a percentage; 0 is at its death.
struct PickItem {
    int rid = 0;
    double hp = 0;
    bool picked = false;
    TESS_FIELDS(rid, hp)
};

// A turn in a boss fight, reached at a percentage `t` of the battle's time or below a percentage `hp` of hit points.
struct BossStage {
    std::optional<double> t;
    double hp = 0;
    int addSkill = 0, addSkillLevel = 1;
    int addStateId = 0, addStateLevel = 1;
    std::optional<int> addStateTime;  // in steps of 0.02 s
    int changeSoldier = 0;
    bool effected = false;
    TESS_FIELDS(t, hp, addSkill, addSkillLevel, addStateId, addStateLevel, addStateTime, changeSoldier)
};

// The extra affection that a hero gains from one kind of activity.
struct Hobby {
    int id = 0;
    double num = 0;
    TESS_FIELDS(id, num)
};

// What a hero likes, and says to a liked gift and to any other.
struct Likes {
    std::vector<Hobby> exclusiveHobbies;
    int feelingType = 0;
    std::string feelingtalk1, feelingtalk2;
    TESS_FIELDS(exclusiveHobbies, feelingType, feelingtalk1, feelingtalk2)
};

// What dismissing a hero gives back.
struct DismissRefund {
    int rid = 0, Num = 0;
    TESS_FIELDS(rid, Num)
};

}  // namespace tess

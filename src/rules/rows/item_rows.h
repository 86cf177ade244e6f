#pragma once

#include <algorithm>

#include "data/constants/items.h"
#include "data/tables.h"
#include "rules/records/item_records.h"

namespace tess {

struct ResourceRow {
    int id = 0;
    std::string resourceName, des;
    // A text key.
    std::string unit;
    std::string icon = "1";
    // The place of its colour in COLORS, from 1.
    int quality = 0;
    // What one is worth in an exchange, where only items with `exchange` above 0 may be offered.
    double rarity = 0;
    int exchange = 0;
    // The most that a stack holds; 0 for no limit.
    int maxNumber = 0;
    ResourceType resourceType{};
    int feelingType = 0;
    double feelingValue = 0;
    // The energy and the experience that it gives a hero.
    double strengthValue = 0, giveHeroExp = 0;
    double smeltingValue = 0;
    // The skill that it casts in battle, and how many may be used in one.
    int useForSkillId = 0, useForSkillLevel = 0, maxBattleNum = 0;
    int openGateId = 0;
    // The percentage that it adds to a node of a hero's story.
    double NeedResValue = 0;
    bool canUse = false;
    TESS_ROW(ResourceRow, "Resources", id, resourceName, des, unit, icon, quality, rarity, exchange, maxNumber,
             resourceType, feelingType, feelingValue, strengthValue, giveHeroExp, smeltingValue, useForSkillId,
             useForSkillLevel, maxBattleNum, openGateId, NeedResValue, canUse)
};

struct EquipmentRow {
    int equipmentId = 0;
    std::string name, des;
    std::string icon = "1";
    int quality = 0;
    // Who may wear it, and where.
    int useLv = 0;
    std::vector<int> jobTypes;
    int location = -1;
    // How it shows on an avatar.
    std::string slot, res_path, res_filename, res_filename_b, avatarName;
    double smeltingValue = 0;
    // What the server rolls a new piece's attributes from.
    AttributeList attrs;
    std::vector<AttributeList> extraPool, specialPool;
    TESS_ROW(EquipmentRow, "Equipments", equipmentId, name, des, icon, quality, useLv, jobTypes, location, slot,
             res_path, res_filename, res_filename_b, avatarName, smeltingValue, attrs, extraPool, specialPool)

    bool suits(int jobTypeId) const { return std::find(jobTypes.begin(), jobTypes.end(), jobTypeId) != jobTypes.end(); }
};

}  // namespace tess

/*
 * Finds table rows about outfits, heroes, skills and soldiers by key and hands back the row, one
 * field of it or a fallback. Where several rows share a key, a loop picks among them by a second
 * column, and some answers are drawn at random from a list in the row.
 */
#include "rules/lookups/figures.h"

#include "base/log.h"
#include "base/random.h"
#include "data/lists.h"
#include "data/tables.h"
#include "rules/rows/figure_rows.h"

namespace tess {
namespace {

Value anyOf(const Value& list) {
    // Lists count from 1, hence a draw from 1 to size.
    return list[dice().between(1, list.size())];
}

// Gives callers a record to read fields from even when the lookup found none.
Value orEmpty(const Value& record) {
    return record.isRecord() ? record : Value::record();
}

}  // namespace

Value GetAvatar(int id) {
    Value row = GetDB("Avatar", "Id", id);
    // The face is written with a leading zero, so a drawn 3 becomes "03". An absent row is left
    // untouched.
    if (row.present()) row.set("avatarFaceString", "0" + anyOf(row["avatarFace"]).text());
    return orEmpty(row);
}

Value GetWeaponAvatar(std::string_view name) {
    return GetDB("AvatarWeapon", "name", name);
}

Value GetAvatarHair(int id) {
    return GetDB("AvatarHair", "Id", id);
}

int GetAvatarHairByHead(const Value& headImg) {
    for (const Value& hair : rowsInFileOrder("AvatarHair")) {
        // The first match in file order wins, so row order decides when two hairs list the same
        // head.
        if (InTable(hair["headImgs"], headImg)) return hair["Id"].integer(1);
    }
    return 1;
}

int GetHeroImg(int heroId) {
    return GetDB("Heros", "heroId", heroId)["img"].integer();
}

int GetHeroSays(std::string_view code, int wordTypeId) {
    Value lines;
    for (const Value& row : rowsWhere("HeroSays", "code", code)) {
        // The loop runs on after a match, so the last row with this wordTypeId supplies the lines.
        if (row["wordTypeId"].optionalNumber() == wordTypeId) lines = row["wordids"];
    }
    return anyOf(lines).integer();
}

Ref<const HeroActRow> GetHeroAct(int taskStateId) {
    return findRow<HeroActRow>("taskStateId", taskStateId);
}

Ref<const AiRow> GetAI(std::optional<int> id) {
    return findRow<AiRow>("id", id.value_or(1));
}

Value GetFreeGiftBy(int heroId) {
    return GetDB("Freegift", "heroId", heroId);
}

Value GetUpSatrGoods(int star, std::string_view quality) {
    for (const Value& row : rowsWhere("Hero_upstar", "heroquality", quality)) {
        // Rows are keyed by the star that the step reaches: going from star 2 reads the row with
        // starLevel 3.
        if (row["starLevel"].optionalNumber() == star + 1.0) return orEmpty(row["star_cost"]);
    }
    return Value::list();
}

int GetUpCostGold(std::string_view quality, int level) {
    if (quality.empty()) quality = "N";
    logInfo("getUpCostGold {} {}", quality, level);
    for (const Value& row : rowsWhere("SkillUp", "quality", quality)) {
        // Likewise keyed by the level reached, so raising from 4 reads row 5. The gold is the "n"
        // of the first cost entry; further entries are not looked at.
        if (row["level"] == level + 1.0) return row["cost"][1]["n"].integer();
    }
    return 0;
}

Value GetMonster_attributes(const Value& createType) {
    return orEmpty(GetDB("Monster_attributes", "Monster_CreateType", createType));
}

std::string GetSoldierName(int soldierId) {
    return GetDB("Soldiers", "soldierId", soldierId)["name"].text();
}

int GetMaxSummonNumber(int soldierId) {
    constexpr int kMostCopies = 2;
    // Soldier 0 is answered here without consulting the table.
    return soldierId == 0 ? kMostCopies : GetDB("Soldiers", "soldierId", soldierId)["summonMaxNumber"].integer();
}

}  // namespace tess

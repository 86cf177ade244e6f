#pragma once

#include "rules/records/hero_record.h"

// What stands on a stage's field and what it promises. Each `t` is a percentage of the battle's progress.
namespace tess {

// One figure of a stage's waves. One without `t` or `mid` never enters.
struct StageUnit {
    std::optional<double> t{};
    // Its index in its team, and the key of its drop.
    std::optional<int> mid{};
    // A Soldiers id, or a Heros id when `isHero`.
    int id = 0;
    int lv = 1;
    bool isHero = false, isBoss = false, isMiddle = false, isNeutral = false;
    // Crosses the field toward (tox, toy), and with `isbattle` fights on its way.
    bool isSpecial = false, isbattle = false;
    bool isBack = false, addAttackMind = false;
    std::optional<double> scale{}, hpScale{}, atScale{};
    std::optional<bool> canBeStoped{};
    std::optional<double> x{}, y{};
    double tox = 0, toy = 0;
    int pickItems = 0;
    TESS_FIELDS(t, mid, id, lv, isHero, isBoss, isMiddle, isNeutral, isSpecial, isbattle, isBack, addAttackMind, scale,
                hpScale, atScale, canBeStoped, x, y, tox, toy, pickItems)

    // The defender of an enemy castle, and its place among the defenders, from 1.
    std::optional<HeroRecord> opponent{};
    int teamIndex = 0;
    // Set by the battle, on its own copy, once the unit has entered.
    bool added = false;
};

// The equipment that one unit drops.
struct UnitDrop {
    int mid = 0, eid = 0;
    TESS_FIELDS(mid, eid)
};

// `n` bullets of the Bullets row `b`.
struct StageTrap {
    double t = -1;
    int b = 0, n = 1;
    std::optional<double> x{}, y{};
    double angle = 0;
    TESS_FIELDS(t, b, n, x, y, angle)
};

// An item lying on the field; one with an `id` above 0 is not shown.
struct GroundItemPlacement {
    int id = 0, rid = 0;
    double x = 0, y = 0;
    TESS_FIELDS(id, rid, x, y)
};

// The `type` of Player/getGateDrop.
constexpr int kGateDropBox = 1, kGateDropMineral = 2;

struct HeroReference {
    int id = 0;
    TESS_FIELDS(id)
};

struct MonsterReference {
    // A Soldiers id.
    int m = 0;
    TESS_FIELDS(m)
};

// What a win may bring. Read from either form, {rid={3,4},eid={101}} or {3,{"eid",101},{"hid",12}}, or a lone item id.
struct RewardPreview {
    enum class Kind { Resource, Equipment, Hero };
    struct Entry {
        Kind kind = Kind::Resource;
        int id = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    std::vector<Entry> entries;

    static RewardPreview from(const Value& preview);
    Value asValue() const;
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
};

}  // namespace tess

/*
 * Converts between experience and levels using the straight-line stretches of a table. Every cost
 * goes through the free expOf, which finds the stretch for a type and level, so single costs,
 * totals and the level reached agree with each other.
 */
#include "rules/levels.h"

#include "data/fields.h"
#include "data/tables.h"

namespace tess {
namespace {

constexpr int kLastLevel = 1000;
// Without any rows, a total up to this amount stays at level 1.
constexpr double kExpWithoutCurves = 9999999;

// Consecutive levels whose cost rises in a straight line.
struct Stretch {
    LevelType levelType{};
    int startLevel = 0, endLevel = 0;
    // The line is counted from level 1, not from startLevel: with kn 10 and bn 50, level 3 costs
    // 10 * 2 + 50 = 70.
    double kn = 0, bn = 0;
    TESS_ROW(Stretch, "Levelup_config", levelType, startLevel, endLevel, kn, bn)

    double expOf(int level) const { return kn * (level - 1.0) + bn; }
};
using Stretches = std::vector<Ref<const Stretch>>;

double expOf(const Stretches& stretches, LevelType type, int level) {
    if (level == 0) return 0;
    for (const auto& stretch : stretches) {
        if (stretch->levelType == type && stretch->startLevel <= level && level <= stretch->endLevel) {
            return stretch->expOf(level);
        }
    }
    if (stretches.empty()) return kExpWithoutCurves;
    const Stretch& outermost = level > 0 ? *stretches.back() : *stretches.front();
    return outermost.expOf(outermost.endLevel);
}

}  // namespace

double GetLevelExp(LevelType type, int level) {
    return expOf(allRows<Stretch>(), type, level);
}

double GetAllLevelExp(LevelType type, int level) {
    const Stretches& stretches = allRows<Stretch>();
    double total = 0;
    // Counts down to level 1, so a level of 0 or below totals 0.
    for (; level >= 1; --level) total += expOf(stretches, type, level);
    return total;
}

int GetExpLevel(LevelType type, double exp) {
    const Stretches& stretches = allRows<Stretch>();
    int level = 1;
    // Pays for one level after another out of what is left. With costs of 50 and 60, a total of 50
    // stays at level 1, 51 reaches level 2, and 110 is still level 2 because the comparison is
    // strict.
    for (double cost; level < kLastLevel && (cost = expOf(stretches, type, level)) < exp; ++level) exp -= cost;
    return level;
}

int GetMaxLevel(LevelType type) {
    int highest = 0;
    for (const auto& stretch : allRows<Stretch>()) {
        if (stretch->levelType == type) highest = std::max(highest, stretch->endLevel);
    }
    return highest;
}

}  // namespace tess

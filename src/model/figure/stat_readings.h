/*
 * Reads and writes the numbers in `stats`, which holds a base set and a current set of attributes
 * beside single values such as curHp. Most combat figures are read from the current set, while
 * str, agi, int, getSpeed, the attack range and the maximum hit points come from the base set. The
 * attribute setters go through `set`, which writes both sets, so either kind of getter sees the
 * new value. The hit point setters store what they are given without limiting it.
 */
#pragma once

#include <algorithm>

#include "model/figure/character_state.h"

namespace tess {

// A figure's attributes and hit points as they stand, read and set without any show. Part of every figure; what
// builds them anew is the figure's own (model/figure/character_attributes.cpp).
class FigureStatReadings {
public:
    FigureStats stats;

    // --- Attributes: what the setters write lasts until the next build ---
    double getStr() const { return stats.base.str; }
    double getAgi() const { return stats.base.agi; }
    double getInt() const { return stats.base.int_; }
    void setStr(double value) { set(Attribute::str, value); }
    void setAgi(double value) { set(Attribute::agi, value); }
    void setInt(double value) { set(Attribute::int_, value); }
    double getAttack() const { return stats.current.at; }
    // The same number as getAttack, since both read current.at.
    double getForce() const { return stats.current.at; }
    double getHealPoint() const { return stats.current.healPoint; }
    double getGreateAttack() const { return stats.current.vd; }
    double getDef() const { return stats.current.df; }
    double getHit() const { return stats.current.ht; }
    double getJink() const { return stats.current.jk; }
    double getJinkRate() const { return stats.jinkRate; }
    // From the base set, where getCurSpeed reads the current one; the two agree right after
    // setSpeed.
    double getSpeed() const { return stats.base.sp; }
    double getCurSpeed() const { return stats.current.sp; }
    double getAttackRange() const { return stats.base.ar; }
    void setGreateAttack(double value) { set(Attribute::vd, value); }
    void setDef(double value) { set(Attribute::df, value); }
    void setHit(double value) { set(Attribute::ht, value); }
    void setJink(double value) { set(Attribute::jk, value); }
    void setSpeed(double value) { set(Attribute::sp, value); }
    // Percent, 0 to 100.
    double getFR() const { return resistance(Attribute::fr); }
    double getCR() const { return resistance(Attribute::cr); }
    double getER() const { return resistance(Attribute::er); }
    double getWR() const { return resistance(Attribute::wr); }
    double getLR() const { return resistance(Attribute::lr); }
    double getDR() const { return resistance(Attribute::dr); }
    // Empty means that no maximum is stored, which differs from a maximum of 0, so test it before
    // use.
    std::optional<double> getMaxStr() const { return stats.maxStr; }
    std::optional<double> getMaxAgi() const { return stats.maxAgi; }
    std::optional<double> getMaxInt() const { return stats.maxInt; }
    // Stores the maximum alone; a str already above it is not cut down here.
    void setMaxStr(double value) { stats.maxStr = value; }
    void setMaxAgi(double value) { stats.maxAgi = value; }
    void setMaxInt(double value) { stats.maxInt = value; }
    double getTrapResist() const { return stats.trapResist; }
    double getLongRangeResist() const { return stats.longRangeResist; }
    double getBeHealRate() const { return stats.beHealRate; }
    // For the next build.
    void setAtScale(double scale) { stats.atScale = scale; }

    // --- Hit points ---
    double getCurHp() const { return stats.curHp; }
    double getMaxHp() const { return stats.base.mhp; }
    // Negative when curHp stands above the maximum.
    double getLoseHp() const { return getMaxHp() - stats.curHp; }
    // Percent.
    double getHpRate() const { return 100 * stats.curHp / getMaxHp(); }
    // An exact comparison: with a maximum of 100, both 99.5 and 120 count as not full.
    bool isFullHp() const { return stats.curHp == getMaxHp(); }
    // These leave the bar alone.
    void setCurHp(double value) { stats.curHp = value; }
    // The inverse of getHpRate: 25 percent of a maximum of 480 sets 120, and 150 percent sets 720.
    // It uses the maximum of this moment, so a later change of that leaves curHp as it is.
    void setCurHpPercent(double percent) { stats.curHp = getMaxHp() * percent / 100; }
    double getShield() const { return stats.cur_shield; }
    // Clears max_shield with the amount, so that nothing of the old shield's size stays behind.
    void removeShield() { stats.cur_shield = stats.max_shield = 0; }

protected:
    // Overwrites whatever set the two apart: with df at 20 in base and 25 in current, setDef(30)
    // leaves 30 in both, and the difference of 5 is gone.
    void set(Attribute attribute, double value) { stats.base[attribute] = stats.current[attribute] = value; }
    // Limits the reading and not the stored value: a sum of 130 reads as 100, and taking 40 off it
    // later gives 90, not 60.
    double resistance(Attribute attribute) const { return std::clamp(stats.current[attribute], 0.0, 100.0); }
};

}  // namespace tess

#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/fields.h"

namespace tess {

// In the order in which screens list them.
// clang-format off
enum class Attribute {
    str, agi, int_, mhp, at, ma, df, md, vd, ht, jk, ar, sp, lu, cr, fr, wr, er, lr, dr, ex,
    healPoint, attackSpeedScaleRate
};
// clang-format on
inline constexpr int kAttributeCount = static_cast<int>(Attribute::attackSpeedScaleRate) + 1;
inline constexpr std::array kResistances{Attribute::fr, Attribute::cr, Attribute::er,
                                         Attribute::wr, Attribute::lr, Attribute::dr};

// As tables and records spell it: "int", "mhp".
std::string_view attributeName(Attribute attribute);
std::optional<Attribute> attributeNamed(std::string_view name);

// A number for every attribute: `set.at`, or `set[Attribute::at]`.
struct AttributeSet {
    double str = 0, agi = 0, int_ = 0;                      // strength, agility, intelligence
    double mhp = 0;                                         // maximum hit points
    double at = 0, ma = 0, df = 0, md = 0;                  // attack and defence, each with its magic twin
    double vd = 0, ht = 0, jk = 0;                          // critical, hit and dodge ratings
    double ar = 0, sp = 0, lu = 0;                          // attack range, speed, luck
    double cr = 0, fr = 0, wr = 0, er = 0, lr = 0, dr = 0;  // resistance to water, fire, wind, lightning, holy, dark
    double ex = 0;                                          // exploring ability
    double healPoint = 0;
    double attackSpeedScaleRate = 1;  // a strike takes this many times as long

    double& operator[](Attribute attribute);
    double operator[](Attribute attribute) const;
    friend bool operator==(const AttributeSet&, const AttributeSet&) = default;
    TESS_FIELDS(str, agi, int_, mhp, at, ma, df, md, vd, ht, jk, ar, sp, lu, cr, fr, wr, er, lr, dr, ex, healPoint,
                attackSpeedScaleRate)
};

// The three attributes from which a hero's others follow.
struct Primaries {
    double str = 0, agi = 0, int_ = 0;

    friend bool operator==(Primaries, Primaries) = default;
    friend Primaries operator+(Primaries a, Primaries b) { return {a.str + b.str, a.agi + b.agi, a.int_ + b.int_}; }
    friend Primaries operator*(Primaries a, double k) { return {a.str * k, a.agi * k, a.int_ * k}; }
    TESS_FIELDS(str, agi, int_)
};

// How strong a battle's party is; monsters are measured against it.
struct PartyStrength {
    double LV = 1;                                  // the average level
    double S1 = 0, S2 = 0, S3 = 0, S4 = 0, S5 = 0;  // the best attack, hit points, critical, hit and dodge
    double attrUp = 0.1;                            // scales all that the formulas give
};

}  // namespace tess

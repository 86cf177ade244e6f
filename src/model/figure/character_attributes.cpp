// Working out a figure's attributes. Every build starts from nothing, so the same inputs give the same values.
#include "base/random.h"
#include "data/numbers.h"
#include "model/combat/passive_skill.h"
#include "model/figure/character.h"
#include "model/figure/templates.h"
#include "model/player/user.h"
#include "rules/attribute_formulas.h"

namespace tess {
namespace {

// Used for a hero figure whose speed comes from neither a hero nor its job. It still passes
// through limitedSpeed.
constexpr double kDefaultSpeed = 2;
constexpr int kSideFigureCreateType = 5;
constexpr std::string_view kCurrentPrefix = "cur_";

// Pairs an effect with the attribute it adds to. The tables below are split by when and how the
// bonus lands: primaries before the derived values are worked out, the others after, with
// resistances clamped.
struct Boost {
    PassiveEffect kind;
    Attribute attribute;
};
constexpr Boost kPrimaryBoosts[] = {
    {_PSKILL_STR, Attribute::str}, {_PSKILL_AGI, Attribute::agi}, {_PSKILL_INT, Attribute::int_}};
constexpr Boost kDerivedBoosts[] = {{_PSKILL_HEALPOINT, Attribute::healPoint},
                                    {_PSKILL_MAXHP, Attribute::mhp},
                                    {_PSKILL_DEF, Attribute::df},
                                    {_PSKILL_AD, Attribute::at},
                                    {_PSKILL_HIT, Attribute::ht},
                                    {_PSKILL_JINK, Attribute::jk},
                                    {_PSKILL_ACC, Attribute::vd},
                                    {_PSKILL_SPEED, Attribute::sp}};
constexpr Boost kResistanceBoosts[] = {{_PSKILL_FR, Attribute::fr}, {_PSKILL_CR, Attribute::cr},
                                       {_PSKILL_ER, Attribute::er}, {_PSKILL_WR, Attribute::wr},
                                       {_PSKILL_LR, Attribute::lr}, {_PSKILL_DR, Attribute::dr}};

// Whether records may name its current value apart from its base: "cur_at".
bool hasTwin(Attribute attribute) {
    using enum Attribute;
    constexpr std::array kTwins{at, df, vd, sp, ht, jk, healPoint, attackSpeedScaleRate};
    return std::find(kTwins.begin(), kTwins.end(), attribute) != kTwins.end();
}

// One build of one figure.
class AttributeBuild {
public:
    // A figure about to be refilled counts as unhurt.
    enum class Wounds { Kept, Healed };

    // base_ refers into the figure's own stats, so each write to it lands in the figure at once.
    // Level and party lists are read here once and hold for the whole build.
    AttributeBuild(_character& figure, Wounds wounds)
        : figure_(figure),
          stats_(figure.stats),
          base_(figure.stats.base),
          wounds_(wounds),
          level_(figure.getLevel()),
          party_(figure.atLayer ? figure.atLayer->getJobsSexElements() : PartyLists{}) {}

    // For a hero the order matters. The first count supplies the hit points that passive
    // conditions test, then primaries are boosted, and the second count derives everything again
    // from them. Equipment has to follow that, because each count copies base over current and
    // would wipe bonuses held only by current.
    void run() {
        resetRates();
        if (figure_.isMonster()) {
            countSoldierAttributes();
            countPassiveSkillAttributes();
            return;
        }
        initHeroAttributes();
        countHeroAttributes();  // the passive skills go by the hit points
        initPassiveSkillAttributes();
        countHeroAttributes();
        initEquipmentAttr();
        countPassiveSkillAttributes();
        // A hero's hpScale is written in only here: a base of 500 with a scale of 1.2 becomes 600.
        // It must stay last, since maxHp() would scale the stored result a second time.
        stats_.current.mhp = base_.mhp = maxHp();
    }

private:
    // Passive skills add onto these rates, so without the reset each rebuild would pile on top of
    // the last. The shield goes first too, because valueOf reads it.
    void resetRates() {
        stats_.jinkRate = 0;
        stats_.attackMove = stats_.beHealRate = stats_.trapResist = stats_.longRangeResist = 1;
        figure_.removeShield();
        figure_.body.cur_weight = figure_.body.weight;
    }

    // --- Heroes ---

    Primaries ownPrimaries() const {
        // Primaries set through initAttributesData win outright; level and star are then not
        // consulted.
        if (stats_.initData) return *stats_.initData;
        const auto& hero = figure_.identity.hero;
        return hero ? heroPrimaries(*hero, level_, figure_.getStar()) : Primaries{1, 1, 1};
    }

    void initHeroAttributes() {
        const Primaries total = ownPrimaries() + figure_.getLoyalvaluesAddProp();
        // Rounding follows the sum, so 10.4 plus 0.4 gives 11, where rounding each part first
        // would give 12.
        const auto roundedUp = [](double value) { return std::ceil(decimal(value)); };
        // Assigns the whole set, so attributes not named here drop whatever an earlier build left.
        // Passive boosts added later are not rounded.
        base_ = {.str = roundedUp(total.str), .agi = roundedUp(total.agi), .int_ = roundedUp(total.int_)};
    }

    // Runs twice per hero build, so what it takes from the hero or job is assigned, not added. A
    // hero takes precedence over a job.
    void countHeroAttributes() {
        const FigureIdentity& identity = figure_.identity;
        base_.sp = kDefaultSpeed;
        if (identity.hero) {
            takeResistances(identity.hero->attributes);
            base_.attackSpeedScaleRate = identity.hero->attributes.attackSpeedScaleRate;
            base_.sp = identity.hero->getSpeed();
            base_.ar = identity.hero->attackRange;
        } else if (identity.job) {
            if (identity.jobType) takeResistances(identity.jobType->attributes);
            base_.sp = identity.job->speed.value_or(kDefaultSpeed);
            base_.ar = identity.job->attackRange;
        }
        base_.sp = limitedSpeed(base_.sp);
        figure_.setExploreAbility();
        deriveHeroAttributes(base_, figure_.getJobTypeId());
        stats_.current = base_;
    }

    void takeResistances(const AttributeSet& row) {
        for (const Attribute element : kResistances) base_[element] = row[element];
    }

    // A bonus reaches the current value once: under its own name if the records give one, else under the base's.
    void initEquipmentAttr() {
        // Only a player's own hero gets equipment bonuses, and only while a User exists.
        if (!figure_.identity.ownHero || !User) return;
        const auto bonuses = User->getHeroEquipmentAttrs(figure_.getPlayerHeroId());
        for (const auto& [name, bonus] : bonuses) {
            const bool namesTwin = name.starts_with(kCurrentPrefix);
            const auto attribute = attributeNamed(namesTwin ? name.substr(kCurrentPrefix.size()) : name);
            if (!attribute) continue;
            if (namesTwin) {
                // A "cur_" name for an attribute outside the twin list is dropped.
                if (hasTwin(*attribute)) stats_.current[*attribute] += bonus;
                continue;
            }
            base_[*attribute] += bonus;
            // With at 10 and cur_at 15, base gains 10 and current 15; with at 10 alone, both gain
            // 10. Looking the twin up by name makes the result independent of the order of the
            // bonuses.
            const bool twinNamed = hasTwin(*attribute) && bonuses.contains(std::string(kCurrentPrefix) + name);
            if (!twinNamed) stats_.current[*attribute] += bonus;
        }
    }

    // --- Soldiers ---

    MonsterScales scales() const { return {.atScale = stats_.atScale, .hpScale = stats_.hpScale}; }

    // Needs identity.soldier to be set. The master's share is added before the passives are
    // tested, so it counts towards the hit points they see, and current is copied only once base
    // has been through every step.
    void countSoldierAttributes() {
        base_ = soldierAttributes(*figure_.identity.soldier, level_, scales());
        takeMastersShare();
        initPassiveSkillAttributes();
        autoAttr();
        stats_.current = base_;
    }

    void takeMastersShare() {
        const FigureRole& role = figure_.role;
        if (role.unitType != Unit_Summon || !role.master) return;
        // Reads the master's values as they stand now, so the master should be built first. An
        // attack of 200 at a share of 0.3 adds 60.
        base_.at += role.master->getAttack() * role.summonPercentage.at;
        base_.mhp += role.master->getMaxHp() * role.summonPercentage.mhp;
    }

    void autoAttr() {
        // The party strength is kept in stats, so a rebuild through buildAttrLv1and2 uses the one
        // last given to buildAttributes.
        if (!stats_.autoAttr) return;
        const int createType = figure_.isTeamUit() ? kSideFigureCreateType : figure_.identity.soldier->attrCreateType;
        measureAgainstParty(base_, createType, *stats_.autoAttr, scales());
    }

    // --- Passive skills ---

    // So far. A soldier's formulas have scaled it already.
    double maxHp() const { return figure_.isMonster() ? base_.mhp : base_.mhp * stats_.hpScale; }
    // The cap keeps lost hit points from going negative: 900 stored against a maximum of 600
    // counts as 600. A healed figure has lost none.
    double curHp() const { return wounds_ == Wounds::Healed ? maxHp() : std::min(stats_.curHp, maxHp()); }

    passiveSkill::Usability applies(const passiveSkill& passive, int star) const {
        // The last argument is the percentage of hit points left: 150 of 600 gives 25. A maximum
        // of zero counts as full, which avoids dividing by zero.
        return passive.canUse(star, party_, maxHp() > 0 ? 100 * curHp() / maxHp() : 100);
    }

    // Inputs are read at the moment of the call, so a passive that raised base earlier in the list
    // can change what a later one is worth.
    double valueOf(const passiveSkill& passive) const {
        return passive.getNumericValue(passiveSkill::Inputs{.str = base_.str,
                                                            .agi = base_.agi,
                                                            .int_ = base_.int_,
                                                            .level = static_cast<double>(level_),
                                                            .loseHp = maxHp() - curHp(),
                                                            .shield = figure_.getShield()});
    }

    // Adds the same amount to both sides, which preserves any gap that "cur_" equipment bonuses
    // opened between them.
    void raise(Attribute attribute, double amount) {
        base_[attribute] += amount;
        stats_.current[attribute] += amount;
    }

    void raiseResistance(Attribute element, double amount) {
        // Stays within 0 to 100, so 90 plus 25 gives 100. Copying base to current loses nothing,
        // as resistances have no twin.
        stats_.current[element] = base_[element] = std::clamp(base_[element] + amount, 0.0, 100.0);
    }

    // Touches base alone; both callers copy base to current afterwards.
    void initPassiveSkillAttributes() {
        for (const auto& passive : figure_.arts.passiveSkills) {
            if (const auto use = applies(*passive, figure_.getStar())) {
                effectPassiveSkillInitAttr(*passive, use.multiplier);
            }
        }
    }

    void effectPassiveSkillInitAttr(const passiveSkill& passive, int multiplier) {
        const double value = valueOf(passive) * multiplier;
        for (const auto& [kind, attribute] : kPrimaryBoosts) {
            if (passive.canDo(kind)) base_[attribute] += value;
        }
    }

    void countPassiveSkillAttributes() {
        for (const auto& passive : figure_.arts.passiveSkills) {
            if (applies(*passive, figure_.getStar())) effectPassiveSkill(*passive);
        }
        const _character* master = figure_.role.master.get();
        if (!master) return;
        for (const auto& passive : master->arts.passiveSkills) {
            // Only the star is the master's. The party, the hit points and the inputs to the value
            // are those of the figure being built.
            if (const auto use = applies(*passive, master->getStar())) {
                effectMasterPassiveSkill(*passive, use.multiplier);
            }
        }
    }

    void effectPassiveSkill(const passiveSkill& passive) {
        // Worked out once, before any effect is applied, so a passive with several effects gives
        // each the same value and its own boosts don't feed back into it.
        const double value = valueOf(passive);
        for (const auto& [kind, attribute] : kDerivedBoosts) {
            if (passive.canDo(kind)) raise(attribute, value);
        }
        for (const auto& [kind, element] : kResistanceBoosts) {
            if (passive.canDo(kind)) raiseResistance(element, value);
        }
        if (passive.canDo(_PSKILL_ACD)) base_.attackSpeedScaleRate += value;
        // Starts from weight, not cur_weight, so these effects don't add up; the last one applied
        // stands.
        if (passive.canDo(_PSKILL_FAT)) figure_.body.cur_weight = figure_.body.weight + value;
        if (passive.canDo(_PSKILL_HEAVY_ATTACK)) stats_.attackMove += value;
        if (passive.canDo(_PSKILL_JINK_CHANCE)) stats_.jinkRate += value;
        if (passive.canDo(_PSKILL_BEHEALED)) stats_.beHealRate += value;
        if (passive.canDo(_PSKILL_RESIST)) stats_.trapResist += value;
        if (passive.canDo(_PSKILL_RESIST_LONGRANGE_ATTACK)) stats_.longRangeResist += value;
    }

    void effectMasterPassiveSkill(const passiveSkill& passive, int multiplier) {
        const double value = valueOf(passive) * multiplier;
        if (passive.canDo(_PSKILL_PAT_CR)) raiseResistance(Attribute::cr, value);
        if (passive.canDo(_PSKILL_PAT_AD)) raise(Attribute::at, value);
    }

    _character& figure_;
    FigureStats& stats_;
    AttributeSet& base_;
    Wounds wounds_;
    int level_;
    PartyLists party_;
};

}  // namespace

void _character::buildAttributes(std::optional<PartyStrength> party) {
    // Stored before the build, which reads it for soldiers. Passing none clears an earlier party
    // strength.
    stats.autoAttr = party;
    AttributeBuild(*this, AttributeBuild::Wounds::Healed).run();
    // Must follow the build, which settles the maximum.
    initHP();
}

// Tests passives against the stored hit points and, unlike buildAttributes, does not call initHP
// afterwards.
void _character::buildAttrLv1and2() {
    AttributeBuild(*this, AttributeBuild::Wounds::Kept).run();
}

void _character::initAttributesData(std::optional<double> str, std::optional<double> agi, std::optional<double> int_) {
    // All three or nothing: if one is missing, earlier data stays. The values count from the next
    // hero build.
    if (str && agi && int_) stats.initData = Primaries{*str, *agi, *int_};
}

void _character::setAttack(double value) {
    set(Attribute::at, value);
    set(Attribute::healPoint, healPointsFor(value));
}

void _character::setHpScale(double scale) {
    // Kept so that later builds apply the scale themselves; the current maximum is scaled directly
    // below.
    stats.hpScale = scale;
    set(Attribute::mhp, getMaxHp() * scale);
    initHP();
}

double _character::getPassiveGreatDamageRate() const {
    for (const auto& passive : arts.passiveSkills) {
        // The first usable passive with this effect decides, so several don't stack. Without one,
        // the rate is a neutral 1.
        if (passive->canUse(getStar()) && passive->canDo(_PSKILL_GREATATTACK)) return passive->getNumericValue();
    }
    return 1;
}

bool _character::checkHit(const _character& target) const {
    if (isTeamUit()) return true;
    const double ratings = getHit() + target.getJink();
    // Avoids dividing by zero; with no ratings on either side the attack misses.
    if (ratings == 0) return false;
    // A hit of 150 against a jink of 50 gives 75, and a jink rate of 0.1 takes off 10 points,
    // leaving 65.
    const double chance = decimal(100 * getHit() / ratings - 100 * target.getJinkRate());
    const int roll = dice().between(1, 100);
    // The comparison is strict: a chance of 65 hits on a roll of 64 and misses on 65. A chance of
    // 100 would therefore fail on a roll of 100, hence the separate test.
    return chance >= 100 || chance > roll;
}

}  // namespace tess

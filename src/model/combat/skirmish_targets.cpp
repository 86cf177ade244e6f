// Whom a figure of a fight can strike, heal or revive.
#include <algorithm>

#include "base/random.h"
#include "data/constants/battle.h"
#include "model/combat/skill.h"
#include "model/combat/skirmish.h"
#include "model/figure/character.h"
#include "rules/distances.h"

namespace tess {
namespace {

// Keeps the order of the team, on which the tie rules of the callers rest. The result is a new
// list, so it stays valid when a summon joins the side later.
template <class Test>
Figures those(const Figures& team, Test test) {
    Figures passed;
    for (const auto& figure : team) {
        if (test(*figure)) passed.push_back(figure);
    }
    return passed;
}

// The first of those with the least measure, which must be below the limit.
template <class Measure>
Ref<_character> least(const Figures& figures, double limit, Measure measure) {
    Ref<_character> chosen;
    for (const auto& figure : figures) {
        // The comparison is strict and the limit falls with each find: measures of 30, 20 and 20
        // choose the second figure, and one equal to the starting limit is never chosen. Null
        // comes back when none lies below it.
        if (const double value = measure(*figure); value < limit) {
            limit = value;
            chosen = figure;
        }
    }
    return chosen;
}

// A skill that may not repeat passes over the figures it has already shot, so successive searches
// with the same cast move on to others.
bool notYetShot(const skill& cast, const _character& figure) {
    return cast.canRepeatShoot() || !cast.hasShot(figure);
}

bool isOpenTo(const skill& cast, const _character& figure) {
    return notYetShot(cast, figure) && cast.inSkillRange(figure);
}

}  // namespace

const Figures& Skirmish::opponentsOf(const _character& figure) const {
    // Confusion turns the question round: a confused figure of the player's team gets team1, its
    // own side, and a confused enemy gets team2.
    return (figure.hasPuzzleState() ? figure.isPlayerTeam() : figure.isEnemyTeam()) ? team1 : team2;
}

const Figures& Skirmish::alliesOf(const _character& figure) const {
    // Compares addresses, not contents, so opponentsOf must go on returning the member lists
    // themselves and not copies.
    return &opponentsOf(figure) == &team1 ? team2 : team1;
}

Figures Skirmish::getAttackAreaTargets(_character& attacker) {
    return those(opponentsOf(attacker), [&](const _character& foe) {
        return foe.canBeAttacked() && attacker.inAttackArea(foe) && attacker.inAttackDirect(foe);
    });
}

Ref<_character> Skirmish::getRandomAttackTarget(_character& caster, skill& cast) {
    const Figures inRange = those(opponentsOf(caster),
                                  [&](const _character& foe) { return foe.canBeAttacked() && cast.inSkillRange(foe); });
    // The draw needs at least one figure to pick from, so an empty list gives null first.
    return inRange.empty() ? nullptr : dice().pick(inRange);
}

Ref<_character> Skirmish::getNearestAttackTarget(_character& caster, skill& cast) {
    const Figures candidates = those(opponentsOf(caster), [&](const _character& foe) {
        // Range matters here only for a skill that starts at an area. For the others a foe out of
        // range is a valid answer, as long as it lies nearer to the skill's starting point than
        // BATTLE_MOVE_MAXX.
        return foe.canBeAttacked() && (!cast.isStartAtArea() || cast.inSkillRange(foe));
    });
    return least(candidates, BATTLE_MOVE_MAXX,
                 [&](const _character& foe) { return getDistance(foe.getPosition(), cast.getFromPoint()); });
}

Figures Skirmish::hasAttackTargetInSkillRange(_character& caster, skill& cast) {
    const Figures& foes = opponentsOf(caster);
    // A master skill aimed at the right side is measured as a plain circle around its starting
    // point; other casts use the skill's own range test.
    const bool thrownByPlayer = &foes == &team2 && cast.isMasterSkill();
    return those(foes, [&](const _character& foe) {
        if (!foe.canBeAttacked() || !notYetShot(cast, foe)) return false;
        return thrownByPlayer ? inDistance(foe.getPosition(), cast.getFromPoint(), cast.getSkillRange())
                              : cast.inSkillRange(foe);
    });
}

Figures Skirmish::getTeamNeedBuffCharacter(const Figures& team, Vec2 aim, skill& cast) {
    Figures needy = those(team, [&](const _character& mate) { return mate.isStanding() && isOpenTo(cast, mate); });
    std::ranges::stable_sort(needy, {}, [&](const Ref<_character>& mate) {
        // Compared from left to right: the lower share of hit points first, then fewer buffs, then
        // the shorter way to the aim. A mate at (0.5, 2, 90) thus comes before one at (0.5, 3,
        // 10). The stable sort leaves full ties in team order.
        return std::tuple(mate->getHpRate(), mate->getBuffNum(), getDistance(mate->getPosition(), aim));
    });
    return needy;
}

Ref<_character> Skirmish::getTeamNeedestAddHpCharacter(_character& healer, skill* cast) {
    constexpr double kEndlessHp = 1'000'000;
    const Figures mates = those(alliesOf(healer), [&](const _character& mate) {
        // The healer never chooses itself, even when it is the worst hurt.
        if (!mate.isStanding() || &mate == &healer) return false;
        return !cast || (notYetShot(*cast, mate) && (!cast->isStartAtArea() || cast->inSkillRange(mate)));
    });
    // Goes by share, not by amount: 300 of 1000 (0.3) comes before 200 of 400 (0.5). The limit of
    // 1 leaves out those at full health, so null here means that nobody is hurt and the fewest hit
    // points decide instead.
    const auto worstHurt = least(mates, 1, [](const _character& mate) { return mate.getCurHp() / mate.getMaxHp(); });
    return worstHurt ? worstHurt : least(mates, kEndlessHp, [](const _character& mate) { return mate.getCurHp(); });
}

Figures Skirmish::hasHealTargetInSkillRange(_character& healer, skill& cast) {
    return those(alliesOf(healer), [&](const _character& mate) { return mate.canBeHealed() && isOpenTo(cast, mate); });
}

Figures Skirmish::hasRelifeTargetInSkillRange(_character& healer, skill& cast) {
    // Asks for figures that are dying, where the searches above ask for standing or healable ones;
    // the fallen must therefore still be in their side's list to be found.
    return those(alliesOf(healer), [&](const _character& mate) { return mate.isDeathing() && isOpenTo(cast, mate); });
}

int Skirmish::getLiveCharacterNumber() const {
    // Counts the left side only.
    return static_cast<int>(std::ranges::count_if(team1, [](const Ref<_character>& figure) {
        return figure->isStanding() && (figure->isCommonUit() || figure->isFriendUit());
    }));
}

}  // namespace tess

#pragma once

#include "core/run_state.h"
#include "model/figure/character.h"
#include "rules/damage.h"

// The rules of damage, asked about figures.
namespace tess {

inline Striker strikerOf(const _character& figure) {
    return {.attack = figure.getAttack(),
            .criticalFactor = figure.getGreateAttack(),
            .level = figure.getLevel(),
            .active = figure.isActiveCharacter()};
}

// What the target's resistance leaves of damage of an element.
inline double resisted(double damage, Element element, const _character& target) {
    return GetRDamage(damage, element,
                      {.fire = target.getFR(),
                       .water = target.getCR(),
                       .electric = target.getER(),
                       .wind = target.getWR(),
                       .holy = target.getLR(),
                       .dark = target.getDR()});
}

// What the target's own element makes of it.
inline double restrained(double damage, Element element, const _character& target) {
    return damage * (1 + GetEtypeRestraint(element, target.getEtype(), BattleType));
}

}  // namespace tess

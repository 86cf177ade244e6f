/*
 * Works out what an attack on a stage costs: the energy depends on the type of stage alone, the
 * gold on the stage's own factor.
 */
#include "rules/rows/gate_rows.h"

#include "data/numbers.h"

namespace tess {

std::string_view GateRow::needEnergyParameter() const {
    switch (gateType) {
        case _GATETYPE_ENEMYCASTLE: return "DepleteEnergy_PVP";
        case _GATETYPE_WORLDMONSTER: return "DepleteEnergy_WorldBos";
        case _GATETYPE_MONSTERATTACK: return "DepleteEnergy_Defence";
        default: return "DepleteEnergy_MonsterNest";
    }
}

double GateRow::needEnergy() const {
    return systemPar(needEnergyParameter());
}

int GateRow::getRechargeGold() const {
    // With a factor of 3 and parameters of 10.5 and 2, the sum of 33.5 comes to 33.
    return floorToInt(decimal(needtitles * systemPar("battleCost1") + systemPar("battleCost2")));
}

}  // namespace tess

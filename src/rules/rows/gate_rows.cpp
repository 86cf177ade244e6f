#include "rules/rows/gate_rows.h"

#include "data/numbers.h"

namespace tess {

double GateRow::needEnergy() const {
    switch (gateType) {
        case _GATETYPE_ENEMYCASTLE: return systemPar("DepleteEnergy_PVP");
        case _GATETYPE_WORLDMONSTER: return systemPar("DepleteEnergy_WorldBos");
        case _GATETYPE_MONSTERATTACK: return systemPar("DepleteEnergy_Defence");
        default: return systemPar("DepleteEnergy_MonsterNest");
    }
}

int GateRow::getRechargeGold() const {
    return floorToInt(decimal(needtitles * systemPar("battleCost1") + systemPar("battleCost2")));
}

}  // namespace tess

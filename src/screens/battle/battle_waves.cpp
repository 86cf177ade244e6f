// What enters the field as the party advances: waves of figures, and traps.
#include "base/random.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/combat/bullet.h"
#include "model/combat/field.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "rules/rows/figure_rows.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"
#include "screens/battle/loot.h"

namespace tess {
namespace {

// A figure enters up to this far beyond the edge of the screen.
constexpr int kEntrySpread = 300;
constexpr double kTowardsTheParty = 180;
// Any time below 0 keeps a trap from firing, so this marks one that is spent.
constexpr double kFired = -1;

double randomDepth() {
    return BATTLE_MOVE_MINY + dice().between(1, toInt(BATTLE_MOVE_MAXY - BATTLE_MOVE_MINY));
}

// A unit is first of all a boss, then a stranger, and only then a runner or an attacker.
StageUnit withOneRole(StageUnit unit) {
    unit.isNeutral = unit.isNeutral && !unit.isBoss;
    unit.isSpecial = unit.isSpecial && !unit.isBoss && !unit.isNeutral;
    unit.addAttackMind = unit.isBoss || (unit.addAttackMind && !unit.isNeutral && !unit.isSpecial);
    return unit;
}

double attributeFactor(const StageUnit& unit) {
    if (unit.isBoss || unit.isNeutral) return systemPar("MonsterAttr_Up1");
    return systemPar(unit.isMiddle ? "MonsterAttr_Up2" : "MonsterAttr_Up3");
}

int equipmentCarriedBy(int mid, const std::vector<UnitDrop>& drops) {
    int equipmentId = 0;
    for (const UnitDrop& drop : drops) {
        // The last matching entry wins, and 0 means that the unit carries no equipment.
        if (drop.mid == mid && drop.eid > 0) equipmentId = drop.eid;
    }
    return equipmentId;
}

}  // namespace

double BattleLayer::getProcess() const {
    return field->progress();
}

bool BattleLayer::isDue(double percent) const {
    // Whichever is further, the way or the time, counts: a percent of 40 is due as soon as one of
    // them reaches 0.4. A party that stands still is therefore still met by what comes next.
    return percent / 100 <= std::max(getProcess(), getTimeProcess());
}

bool BattleLayer::hasUnComingMonster() const {
    return !std::ranges::all_of(gate.monsters, &StageUnit::added);
}

Ref<_character> BattleLayer::getLiveMonster() const {
    const auto found =
        std::ranges::find_if(team2, [](const auto& foe) { return foe->isStanding() && !foe->isPasserUnit(); });
    return found == team2.end() ? nullptr : *found;
}

void BattleLayer::monsterProcess() {
    for (StageUnit& unit : gate.monsters) {
        if (unit.added || !unit.t || !unit.mid || !isDue(*unit.t)) continue;
        // Marked before the attempt, so a unit for which addMonster makes no figure is not tried
        // again at each step.
        unit.added = true;
        bringIn(withOneRole(unit));
        // Units with the same `t` form one wave. Starting from a waves_.t of 0, times of 10, 10
        // and 30 raise the count twice, and one listed later with a smaller time joins without
        // raising it.
        if (*unit.t <= waves_.t) continue;
        waves_ = {waves_.wave + 1, *unit.t};
        hud->Panel_Wave.at<Text>("Text_Wave").setText(L("Txt_AttackWave", waves_.wave));
    }
    trapProcess();
    resetZorder();
}

void BattleLayer::bringIn(const StageUnit& unit) {
    const auto figure = addMonster(unit);
    if (!figure) return;
    if (unit.isBoss) initBoss(*figure);
    // Neutral and special units leave no normal drop.
    if (unit.isNeutral || unit.isSpecial) return;
    // The guard ties the callback to this layer, since a death may come late. `mid` can be read
    // without a test because monsterProcess passes over units that have none.
    figure->addDeathCall(guard([this](_character& fallen) { loot->showNormalDrop(fallen); }),
                         equipmentCarriedBy(*unit.mid, gate.monsterDrop),
                         unit.pickItems > 0 ? std::optional(unit.pickItems) : std::nullopt);
}

Ref<_character> BattleLayer::addMonster(const StageUnit& unit) {
    if (unit.id <= 0) return nullptr;
    const auto figure = createPlayerCharacter({.heroId = unit.isHero ? unit.id : 0,
                                               .teamIndex = unit.mid.value_or(0),
                                               .teamType = unit.isNeutral ? _TEAM_TYPE_OTHER_NPC : _TEAM_RIGHT,
                                               .soldierId = unit.isHero ? 0 : unit.id});
    Vec2 entry = getAddMonsterPosition(figure->getWidth(), unit.isBack);
    // A place counts only when both coordinates are given, and then replaces the random entry. It
    // is held within the field, up to one screen beyond `far`, and within the depth bounds.
    if (unit.x && unit.y) {
        entry = {std::max(BATTLE_MOVE_MINX, std::min(*unit.x, field->far + VisibleSize.width)),
                 std::max(BATTLE_MOVE_MINY, std::min(*unit.y, BATTLE_MOVE_MAXY))};
    }
    figure->setInBattleTask();
    figure->setShowLayer(this, true);
    giveStrength(*figure, unit);

    figure->setInBattle(entry);
    if (const auto entrance = createPassingAnimation(figure->getEnter_animationId())) {
        entrance->setPosition(entry);
        addToField(*figure, entrance, entry.y);
    }
    if (unit.scale) figure->setSizeScaleRage(*unit.scale);
    figure->turnFaceTo(unit.isBack);
    (unit.isNeutral ? team4 : team2).push_back(figure);
    figure->resetZorder();
    addMonsterDo(*figure, unit);
    return figure;
}

void BattleLayer::giveStrength(_character& figure, const StageUnit& unit) const {
    figure.setLevelStar(unit.lv, 1);
    if (unit.atScale) figure.setAtScale(*unit.atScale);
    // On story and world monster stages the figure is built without regard to the party. Elsewhere
    // it is measured against a copy of partyStrength, so the attrUp of one unit does not carry
    // over to the next.
    auto party = gate.isStoryGate || gate.isWorldMonsterGate ? std::nullopt : partyStrength;
    if (party) party->attrUp = attributeFactor(unit);
    figure.buildAttributes(party);
    if (unit.canBeStoped == false) figure.setCanBeAttackStoped(false);
    if (unit.hpScale) figure.setHpScale(*unit.hpScale);
}

// Picks a spot out of sight. With a design width of 1000, moveX at 2000, a figure 100 wide and 50
// drawn for `beyond`, the entry is at 1850 from behind and at 3090 from ahead. The figure's width
// matters only ahead.
Vec2 BattleLayer::getAddMonsterPosition(double width, bool fromBehind) const {
    const double y = randomDepth();
    const int beyond = dice().between(1, kEntrySpread);
    if (fromBehind) return {getMoveX() - 0.1 * DesignWidth - beyond, y};
    return {getMoveX() + DesignWidth + 0.4 * width + beyond, y};
}

void BattleLayer::addMonsterDo(_character& figure, const StageUnit& unit) {
    if (unit.isSpecial) {
        if (!unit.isbattle) figure.setUnitPasserFlag();
        figure.clearActAndMind();
        // Both tox and toy must be above 0 to count; otherwise the runner crosses the field at its
        // own depth.
        const Vec2 goal = unit.tox > 0 && unit.toy > 0 ? Vec2{unit.tox, unit.toy}
                                                       : Vec2{BATTLE_RUNAWAY_CHARACTER_X, figure.getPositionY()};
        figure.commandToMoveTo(goal, {true, PRIORITY_MAX, ACT_RUNTYPE_CROSS, true});
    } else if (unit.addAttackMind || unit.isBack) {
        addFirstHate(figure);
    }
}

// Draws one standing figure at random. Any kind but _ATTACKTARGET_RANDOM is compared with the job
// id, and null is returned when nobody fits.
Ref<_character> BattleLayer::getHater(const Figures& team, AttackTarget kind) {
    Figures fitting = team;
    std::erase_if(fitting, [kind](const auto& figure) {
        return !figure->isStanding() || (kind != _ATTACKTARGET_RANDOM && figure->getJobId() != kind);
    });
    return fitting.empty() ? nullptr : dice().pick(fitting);
}

void BattleLayer::addFirstHate(_character& figure) {
    // Whoever is not of the player's team looks for a target in team1. When no target of the
    // preferred kind stands there, no order is given, and nobody else is chosen instead.
    const auto target = getHater(figure.isPlayerTeam() ? team2 : team1, figure.getFirstAttackTarget());
    if (!target) return;
    const auto ai = figure.getAI();
    figure.commandToAttack(*target, ai && ai->id == _AI_WUNAO ? PRIORITY_MAX : PRIORITY_LITTLE, true);
}

void BattleLayer::trapProcess() {
    for (StageTrap& trap : gate.gateBullets) {
        if (trap.t < 0 || trap.b <= 0 || !isDue(trap.t)) continue;
        // Set before the shots, so the trap goes off once, with all its `n` shots in the same
        // step.
        trap.t = kFired;
        for (int shot = 0; shot < trap.n; ++shot) {
            // Worked out for each shot: without a `y` the shots spread over random depths, while
            // without an `x` they all start at the right edge of the screen.
            const Vec2 start{trap.x.value_or(getMoveX() + DesignWidth), trap.y ? *trap.y : randomDepth()};
            launch(*gateMonster,
                   createBullet(trap.b, *gateMonster, {.angle = trap.angle > 0 ? trap.angle : kTowardsTheParty}),
                   start);
        }
    }
}

void BattleLayer::dropPickItem(int resourceId, Vec2 point) {
    loot->dropPickItem(resourceId, point);
}

void BattleLayer::sendServerDropSpecialBox(Vec2 point) {
    // The news arrives through a callback, so it is guarded like the death call above.
    loot->sendServerDropSpecialBox(playerGateId, point,
                                   guard([this](const std::string& news) { hud->showMessage(news); }));
}

}  // namespace tess

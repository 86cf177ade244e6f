#include "screens/battle/enemy_castle_layer.h"

#include "core/timers.h"
#include "data/constants/screen.h"
#include "engine/draw/sprite.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/figure/recorded_skills.h"
#include "screens/battle/battle_ending.h"
#include "screens/battle/battle_hud.h"

namespace tess {
namespace {

constexpr double kEntryY = 200, kEntryGap = 50, kDefenderEntryX = 2900, kChargeDistance = 500;
constexpr int kSecondsShown = 3;
// A diamond that points to the right.
constexpr Vec2 kFormation[] = {{150, 200}, {0, 280}, {0, 120}, {-150, 200}};
// Where the middles of the two diamonds stand, as shares of the screen's width from the right end of the field.
constexpr double kHeroesBack = 0.8, kDefendersBack = 0.14;

// Slots count from 1; one beyond the diamond shares its last place.
Vec2 standPoint(TeamType side, int slot) {
    const Vec2 place = kFormation[std::clamp<int>(slot, 1, std::size(kFormation)) - 1];
    if (side == _TEAM_LEFT) return {DefenceLayer::kFieldLength - kHeroesBack * VisibleSize.width + place.x, place.y};
    return {DefenceLayer::kFieldLength - kDefendersBack * VisibleSize.width - place.x, place.y};
}

}  // namespace

void EnemyCastleLayer::init() {
    // The walking band is the field's own, whatever the stage says.
    readStage();
    layOutField();
    // Nobody may stand where no blow reaches, or one knocked back up there could never be beaten.
    BATTLE_MOVE_MAXY = BATTLE_CANATTACK_MAXY;
    for (const char* control : {"Image_SkillBox", "Image_SkillBox_Over", "Button_Flag"})
        hud->Panel_UI.at(control).setVisible(false);
    enterBattleMode();
}

void EnemyCastleLayer::initTeam() {
    for (const auto& hero : team1) {
        if (!hero->isPlayerHero()) continue;
        const int slot = hero->getTeamIndex();
        lineUp(*hero, {-kEntryGap * slot, kEntryY}, standPoint(_TEAM_LEFT, slot));
    }
    int slot = 0;
    for (StageUnit& entry : gate.monsters) {
        ++slot;
        entry.added = true;
        if (const auto defender = addMonster(entry))
            lineUp(*defender, {kDefenderEntryX + kEntryGap * (slot - 1), kEntryY}, standPoint(_TEAM_RIGHT, slot));
    }
}

void EnemyCastleLayer::lineUp(_character& figure, Vec2 entry, Vec2 stand) {
    figure.setInBattle(entry);
    figure.commandToMoveTo(stand, {true, PRIORITY_LITTLE, ACT_RUNTYPE_CROSS});
    sayBattleCry(figure);
}

Ref<_character> EnemyCastleLayer::addMonster(const StageUnit& entry) {
    if (!entry.opponent) return nullptr;
    const HeroRecord& hero = *entry.opponent;
    const auto figure = createPlayerCharacter({.heroId = hero.heroId,
                                               .teamIndex = entry.teamIndex,
                                               .teamType = _TEAM_RIGHT,
                                               .sex = hero.sex,
                                               .name = hero.heroName,
                                               .jobId = hero.jobId,
                                               .headImg = hero.headImg,
                                               .wordTypeId = hero.wordTypeId,
                                               .faceId = hero.faceId});
    figure->setInBattleTask();
    figure->setShowLayer(this, true);
    if (hero.etype > 0) figure->setEtype(hero.etype);
    figure->setLevelStar(entry.lv, hero.star);
    figure->setLoyalvalues(hero.loyalvalues);
    figure->initAttributesData(hero.strProp, hero.agiProp, hero.intProp);
    teachSkills(*figure, hero);
    figure->buildAttributes();

    figure->setInBattle(getAddMonsterPosition(figure->getWidth(), entry.isBack));
    team2.push_back(figure);
    addMonsterDo(*figure, entry);
    return figure;
}

void EnemyCastleLayer::tick(int k) {
    if (battle_state == BATTLE_START_INTERLUDE) {
        openFight();
        battle_state = BATTLE_PREPARE;
        countTimer = STARTTIMER(
            *this, [this](double seconds) { countOff(seconds); }, 1);
    } else if (battle_state == BATTLE_PREPARE) {
        stepFigures();
        resetZorder();
    } else if (isBattling()) {
        fight(k);
    } else if (battle_state == BATTLE_END_DEAL) {
        stopCountdown();
        ending->battleEndDeal();
    }
}

void EnemyCastleLayer::countOff(double seconds) {
    if (battle_state != BATTLE_PREPARE) return;
    // A timer's second is a frame more or less.
    const int left = static_cast<int>(std::lround(secondsToFight_ -= seconds));
    if (left > kSecondsShown) return;
    if (left > 0) {
        if (timeImg) timeImg->removeFromParent();
        timeImg = &hud->Panel_UI.add<Sprite>(fmt::format("battleImg/{}.png", left));
        timeImg->setName("Image_Countdown");
        timeImg->setNormalisedPosition({0.5, 0.8});
        timeImg->setScale(2);
        return timeImg->run(act::scaleTo(0.5, 0.001));
    }
    stopCountdown();
    time.battleStartDt = time.dt;
    battle_state = BATTLE_DOING;
    // A forced walk runs at the highest priority, and a walk is only turned aside by an order that matters as much:
    // so the charge has that priority too, or one still on the way to its place on a narrow screen would let it go by.
    for (const auto& figure : Figures(team1))
        figure->commandToMoveTo(figure->getPosition() + Vec2{kChargeDistance, 0},
                                {true, PRIORITY_MAX, ACT_RUNTYPE_CROSS});
}

void EnemyCastleLayer::stopCountdown() {
    STOPTIMER(countTimer);
    if (timeImg) timeImg->removeFromParent();
}

void EnemyCastleLayer::sendEndRequest(bool won, bool gotBox, bool exitAfter) {
    stopCountdown();
    DefenceLayer::sendEndRequest(won, gotBox, exitAfter);
}

}  // namespace tess

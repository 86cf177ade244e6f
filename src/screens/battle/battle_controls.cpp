// The heroes' entry, touches on the field, the flag and the selection.
#include "screens/battle/battle_controls.h"

#include "core/run_state.h"
#include "model/figure/character.h"
#include "model/town/crowds.h"
#include "rules/distances.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"
#include "screens/battle/loot.h"
#include "screens/battle/stranger_talk.h"
#include "screens/story/battle_stories.h"
#include "widgets/guides.h"

namespace tess {
namespace {

// Until this guide is done, the guides do the touching.
constexpr int kFirstCastGuide = 7;

// From the left edge of the screen, for each place in the party.
struct EntryRun {
    Vec2 start, post;
};
// The first three places run 370 pixels each, as from -95 to 275, and the fourth 345. Only the
// first starts inside the screen.
constexpr EntryRun kEntryRuns[] = {
    {{30, 200}, {400, 200}}, {{-95, 300}, {275, 300}}, {{-145, 100}, {225, 100}}, {{-245, 200}, {100, 200}}};

}  // namespace

void BattleLayer::initTeam() {
    const Vec2 edge{getMoveX(), 0};
    for (const auto& hero : team1) {
        // Story heroes get neither the run, the haste nor the cry here.
        if (!hero->isPlayerHero() || gate.isStoryHero(hero->getHeroId())) continue;
        hero->addState(_SHORT_SYS_SPEEDUP_STATE, *hero);
        // Places count from 1, so place 1 takes entry 0. A hero with a place outside the table is
        // not positioned, yet still has the haste and the cry.
        if (const int place = hero->role.appearancePos;
            hero->userHasHero() && place >= 1 && place <= std::ssize(kEntryRuns)) {
            hero->setInBattle(edge + kEntryRuns[place - 1].start);
            hero->commandToMoveTo(edge + kEntryRuns[place - 1].post, {true, PRIORITY_BIG, ACT_RUNTYPE_CROSS, true});
        }
        sayBattleCry(*hero);
    }
}

bool BattleLayer::onTouchBegan(const Touch& touch) {
    if (GameState == GAME_STATE_STORY) {
        stories->gotoNextStoryAct();
        return false;
    }
    if (!isBattling()) return false;
    // Turns a screen point into field pixels: with getMoveX() at 1200 and getBgMoveX() at 0, a
    // touch at x 500 means 1700.
    return controls->touchField(fixTargetPosition(touch.position + Vec2{getMoveX() - getBgMoveX(), 0}, getMoveX()));
}

void BattleLayer::unSelectCharacter() {
    controls->unSelectCharacter();
}

BattleControls::BattleControls(BattleLayer& battle) : battle_(battle), talk_(make<StrangerTalk>(battle)) {}

bool BattleControls::touchField(Vec2 point) {
    // Digging does not use the touch up; the same touch may go on to pick something up or to cast.
    if (battle_.loot->hasMineralNear(point)) battle_.loot->sendServerPickMineral(battle_.playerGateId, point);
    if (guideIsDue(kFirstCastGuide)) return false;

    if (const auto resourceId = battle_.loot->pickUpNear(point)) {
        addPickItem(*resourceId);
    } else if (battle_.hud->flagSelected()) {
        putFlag(point);
        // One planting per readying, as this puts the flag away again.
        unselectSkill();
    } else if (const auto stranger = talk_->strangerAt(point)) {
        talk_->showNeutralNpc(*stranger);
    } else {
        useMasterSkill(point);
        return true;
    }
    return false;
}

void BattleControls::putFlag(Vec2 point) {
    for (const auto& figure : Figures(battle_.team1)) {
        if (figure->canControl()) figure->commandToMoveTo(point, {true, PRIORITY_MAX, ACT_RUNTYPE_NORMAL});
    }
}

// Of the figures that cover the point, the one whose position is nearest wins. The comparison is
// strict, so on a tie the first one met stays, and allies are met before foes.
Ref<_character> BattleControls::getTouchCharacter(Side side, Vec2 point) const {
    Ref<_character> nearest;
    const auto consider = [&](const Ref<_character>& figure, double height) {
        if (!covers(*figure, height, point)) return;
        if (!nearest || getDistance(figure->getPosition(), point) < getDistance(nearest->getPosition(), point))
            nearest = figure;
    };
    if (side != Side::Right) {
        for (const auto& ally : battle_.team1) {
            // Asking for the left side measures an ally by getHeight(), asking for any side by its
            // body height.
            if (!ally->isDeathEnd()) consider(ally, side == Side::Left ? ally->getHeight() : ally->body.height);
        }
    }
    if (side != Side::Left) {
        for (const auto& foe : battle_.team2) {
            // Aiming at the right side still finds a foe that is dead but has not finished dying;
            // a touch for any side finds only living ones.
            if (side == Side::Right ? !foe->isDeathEnd() : foe->isAlive()) consider(foe, foe->body.height);
        }
    }
    return nearest;
}

void BattleControls::selectCharacter(const Ref<_character>& figure) {
    // Rings go off on all teams first, so at most the new figure wears one. Passing null ends here
    // with selectTarget emptied.
    unSelectCharacter();
    battle_.selectTarget = figure;
    if (!figure) return;
    figure->showHpBar();
    figure->showSelect(true);
}

void BattleControls::unSelectCharacter() {
    for (const Figures* team : {&battle_.team1, &battle_.team2, &battle_.team3, &battle_.team4}) {
        // selectTarget is left as it was; only selectCharacter changes it.
        for (const auto& figure : *team) figure->showSelect(false);
    }
}

void BattleControls::showPlayerHerosHpBar() {
    for (const auto& figure : battle_.team1) {
        if (figure->isStanding()) figure->showHpBar();
    }
}

}  // namespace tess

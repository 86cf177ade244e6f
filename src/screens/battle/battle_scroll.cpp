// When the field follows the party.
#include "data/constants/screen.h"
#include "model/figure/character.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/battle_guides.h"
#include "screens/battle/battle_layer.h"
#include "screens/story/battle_stories.h"

namespace tess {
namespace {

constexpr int kScrollStepsPerClockStep = 2;

// Smallest x among the figures that pass the test, or `otherwise` when none does.
template <class Test>
double leftmostX(const Figures& team, double otherwise, Test counts) {
    std::optional<double> leftmost;
    for (const auto& figure : team) {
        if (counts(*figure) && (!leftmost || figure->getPositionX() < *leftmost)) leftmost = figure->getPositionX();
    }
    return leftmost.value_or(otherwise);
}

}  // namespace

bool BattleLayer::hasGotGateEnd() const {
    return field->moveX >= field->far;
}

// Comes half a screen later than hasGotGateEnd: with `far` at 3000 and a screen 1000 wide, that
// one holds from 3000 and this one from 3500.
bool BattleLayer::hasMoveSceneEnd() const {
    return field->moveX >= field->far + VisibleSize.width / 2;
}

// A fallen hero holds the rear until it is out.
double BattleLayer::getT1LastCharacterX() const {
    return leftmostX(team1, field->moveX + BATTLE_MOVE_MAXX, [](const _character& figure) {
        return figure.isActiveCharacter() && (figure.isCommonUit() || figure.isFriendUit());
    });
}

double BattleLayer::getT2FirstCharacterX() const {
    return leftmostX(team2, field->moveX + BATTLE_MOVE_MAXX,
                     [](const _character& figure) { return figure.isStanding() && !figure.isPasserUnit(); });
}

void BattleLayer::scroll() {
    if (stories->isScreenDarkPlaying()) return;
    // Runs before the checks below, so it goes on even when the field itself no longer scrolls.
    field->sceneActiveObjectMove();
    if (hasMoveSceneEnd() || time.dt <= BEGIN_SCENE_MOVE_DT || !sceneMoveFlag_) return;
    // A guide may pause the battle in the first step.
    for (int step = 0; step < kScrollStepsPerClockStep && isActive(); ++step) sceneMove();
    for (const auto& figure : team1) {
        if (figure->isStanding() && figure->isRunning()) figure->playRunEffect();
    }
}

void BattleLayer::sceneMove() {
    if (isWin || isLose) return;
    // The rearmost figure of either side decides. With moveX at 1000 and a limit of 200, a hero or
    // foe at 1150 holds the field still, and it moves once both are beyond 1200. A side with
    // nobody to count answers with the right end of the range, so the other side decides.
    if (std::min(getT1LastCharacterX(), getT2FirstCharacterX()) - field->moveX <= BATTLE_TOMOVE_SCENE_X1) return;
    addSceneMove();
    // The strips move first, so that removing and adding tiles go by the new position.
    field->moveBgImgs();
    field->removeBgImgs();
    field->addBgImgs();
}

void BattleLayer::addSceneMove() {
    offerRoadGuides(*this);
    for (const auto& figure : team1) figure->addSceneMove(SceneMoveSpeed_Road);
}

}  // namespace tess

/*
 * Runs a battle's stories on its own field, with the battle's figures as actors. Each tick picks
 * the story that belongs to battle_state and compares it with the one playing, then drops, starts
 * or steps it. When a story ends, storyOver moves the battle on to its next state and puts the
 * fighters back to work. Heroes of the party are only lent to the stories, so their names and
 * places in the team are kept here and restored by exit.
 */
#include "screens/story/battle_stories.h"

#include "core/events.h"
#include "core/run_state.h"
#include "data/lists.h"
#include "data/strings.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/lists.h"
#include "model/player/user.h"
#include "screens/battle/battle_ending.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"
#include "widgets/guides.h"
#include "widgets/letterbox.h"

namespace tess {
namespace {

// The guide that introduces the battle's buttons.
constexpr int kHudGuide = 6;

// Null means there is nothing to play: the id is not positive, or the story has been finished. A
// finished one comes back only if the caller allows repeats and the story itself asks for it.
Ref<_story> storyToSee(int storyId, bool mayRepeat = false) {
    if (storyId <= 0) return nullptr;
    const auto story = createStory(storyId);
    return !User->hasFinishedThisStory(storyId) || (mayRepeat && story->isNeedReShow()) ? story : nullptr;
}

}  // namespace

void BattleStories::choose() {
    startStory_ = storyToSee(battle_.gate.startStoryId, true);
    midStory_ = storyToSee(battle_.gate.storyId);
    winStory_ = storyToSee(battle_.gate.winStoryId);
    if (const auto task = User->getPlayerTaskByPlayerGateId(battle_.playerGateId)) {
        // The names are taken now, before a story can rename a hero, so that exit can restore
        // them.
        for (const auto& hero : task->getReadyHeros()) party_.emplace_back(hero, hero->getName());
    }
}

Ref<_story> BattleStories::storyOfPhase() const {
    switch (battle_.battle_state) {
        case BATTLE_START_INTERLUDE: return startStory_;
        case BATTLE_DOING: return midStory_;
        case BATTLE_END_INTERLUDE: return winStory_;
        default: return nullptr;
    }
}

void BattleStories::tick() {
    const Ref<_story> due = storyOfPhase();
    // The old story is closed before a new one starts. This also covers a phase without a story,
    // where due is null and the one still playing is cut off.
    if (story != due) cutOff();
    if (!due || !due->isNotStart()) return step();
    story = due;
    begin();
}

// The fight goes on round its own story.
void BattleStories::begin() {
    // Before the winning story, the active figures of both teams are calmed so that they do not
    // carry on fighting through it.
    if (story == winStory_) {
        for (const Figures& team : {battle_.team1, battle_.team2}) {
            for (const auto& figure : allThat(team, &_character::isActiveCharacter)) calmDown(*figure);
        }
    }
    story->setStart();
    if (story == midStory_) return;
    SendEventDispatcher(EVENT_STORY_START);
    offerSkip(*story);
}

// Works for a phase without a story too: the battle's start time is still set and the fight
// resumed, but the state stays as it is. After an opening story the state becomes BATTLE_PREPARE,
// after a winning one BATTLE_END_DEAL, and a story during the fight leaves it unchanged.
int BattleStories::storyOver() {
    const Ref<_story> ended = closeStory();
    if (battle_.battle_state == BATTLE_START_INTERLUDE) {
        battle_.time.battleStartDt = dt();
        if (ended) {
            battle_.setSceneMoveFlag(true);
            clearExtras(*ended);
            battle_.battle_state = BATTLE_PREPARE;
            battle_.hud->showGateName();
            // When the guide to the buttons is due, the interface stays hidden here instead of
            // appearing at once.
            guideIsDue(kHudGuide) ? battle_.unShowAllUI() : battle_.showAllUI();
        }
    } else if (ended) {
        if (ended == winStory_) {
            dismissHiddenFoes();
            battle_.battle_state = BATTLE_END_DEAL;
        }
        battle_.showAllUI();
    }
    resumeFight();
    return ended ? ended->getStoryId() : 0;
}

// The row lists figures as team and index, joined by a star and separated by bars, as in A*3|B*2.
// An entry that does not split into exactly two parts is skipped, and one that matches no living
// figure removes nobody.
void BattleStories::clearExtras(const _story& opening) {
    for (const std::string& extra : Split(opening.row->finishUnShowNpcs, "|")) {
        const auto parts = Split(extra, "*");
        if (parts.size() == 2) removeNpc(Value(parts[0]).constant(TeamType{}), Value(parts[1]).integer());
    }
}

// Or those who have made their exit would be back for the cheering.
void BattleStories::dismissHiddenFoes() {
    // removeNpc erases from team2, so the loop goes over the picked figures and not over the team
    // itself.
    for (const auto& foe : allThat(battle_.team2, &_character::isHiding)) removeNpc(_TEAM_RIGHT, foe->getTeamIndex());
}

void BattleStories::resumeFight() {
    battle_.unSelectCharacter();
    // The own team loses only its speed-up, while living foes lose every state. The loop walks a
    // copy, so a change to team1 during these calls cannot disturb it.
    for (const auto& figure : Figures(battle_.team1)) {
        figure->removeState(_SYS_SPEEDUP_STATE);
        figure->setInBattleTask();
    }
    for (const auto& figure : allThat(battle_.team2, &_character::isAlive)) {
        figure->removeAllStates();
        figure->setInBattleTask();
    }
    if (battle_.playerGate) battle_.playerGate->resetSkillCD();
}

// The battle has moved on without it, so it is not reported as finished.
void BattleStories::cutOff() {
    // Closing comes first and happens in any case. The game state is touched only if a story was
    // really playing and the game is still in story mode.
    if (!closeStory() || GameState != GAME_STATE_STORY) return;
    GameState = GAME_STATE_BATTLE;
    PanelSystemShowStoryEnd();
}

void BattleStories::exit() {
    cutOff();
    for (const auto& [hero, name] : party_) hero->reName(name);
    // The list is emptied as it is read, so a second exit brings nobody back twice. A hero who
    // returned to the team in a later act is already in team1 and is not added again.
    for (const auto& hero : std::exchange(sentOff_, {})) {
        if (!InTable(battle_.team1, hero)) battle_.team1.push_back(hero);
    }
}

// --- The place ---

CharacterHostLayer& BattleStories::host() {
    return battle_;
}

double BattleStories::dt() const {
    return battle_.time.dt;
}

Node& BattleStories::root() {
    return *battle_.root;
}

Node* BattleStories::getEffectLayer() {
    return battle_.getEffectLayer();
}

void BattleStories::setSceneMoveFlag(bool scrolls) {
    battle_.setSceneMoveFlag(scrolls);
}

void BattleStories::moveBgImgs(double x, std::optional<double>) {
    battle_.field->moveBgImgs(x);
    battle_.field->addBgImgs();
}

// --- Figures ---

Figures& BattleStories::listOf(TeamType teamType) const {
    // Any team other than left or right is kept in team3.
    return teamType == _TEAM_LEFT ? battle_.team1 : teamType == _TEAM_RIGHT ? battle_.team2 : battle_.team3;
}

// The two unseen figures have the index 0, which an act uses for nobody.
Ref<_character> BattleStories::getNpc(TeamType teamType, int teamIndex) const {
    // The dead are not found either, so removeNpc gives false for them and leaves them in their
    // list.
    return teamIndex > 0 ? findAmong(allThat(listOf(teamType), &_character::isAlive), teamType, teamIndex) : nullptr;
}

Ref<_character> BattleStories::findOwnHero(int heroId) const {
    for (const auto& [hero, name] : party_) {
        if (hero->getHeroId() == heroId) return hero;
    }
    return nullptr;
}

// Serves both the player's heroes and figures made for the story. An own hero keeps its level and
// star but drops what it was doing; the others take both values from the entrance. A figure
// already in the team is set up again without being listed twice.
void BattleStories::initNpc(const Ref<_character>& figure, const Entrance& entrance) {
    const bool isOwn = figure->identity.ownHero;
    figure->unShowTalk();
    figure->showSelect(false);
    figure->setInBattleTask();
    figure->setDieFailedFlag(entrance.dieFailed);
    makeReady(*figure);
    figure->setInBattle(entrance.point);
    if (isOwn) {
        figure->clearActAndMind();
        figure->setShowLayer(&battle_);
    } else {
        figure->setLevelStar(entrance.level, entrance.star);
    }
    figure->buildAttributes();
    if (entrance.teamType == _TEAM_LEFT) isOwn ? figure->setUnitCommenFlag() : figure->setUnitFriendFlag();
    if (Figures& team = listOf(entrance.teamType); !InTable(team, figure)) team.push_back(figure);
}

bool BattleStories::removeNpc(TeamType teamType, int teamIndex) {
    const auto figure = getNpc(teamType, teamIndex);
    if (!figure) return false;
    std::erase(listOf(teamType), figure);
    // Clears what the battle's fighters still have in mind about this figure once it is off the
    // field.
    battle_.clearAttackMind(*figure);
    // An own hero is only marked as out and remembered, since exit has to put it back; any other
    // figure is dismissed for good.
    if (figure->identity.ownHero) {
        figure->setOut(true);
        sentOff_.push_back(figure);
    } else {
        dismiss(*figure);
    }
    return true;
}

bool BattleStories::isInArea(const _character& figure) const {
    return figure.isInBattleArea();
}

}  // namespace tess

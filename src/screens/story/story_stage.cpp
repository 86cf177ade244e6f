/*
 * Drives a story on any stage: step() finishes acts that are done and starts those that are due,
 * while gotoNextStoryAct() pushes the playing ones along after a tap or a finished line. Both
 * stand still while StoryHeroNodePanelShow is above zero, and both report the end by
 * EVENT_STORY_END, whose listeners may close the story before the call returns.
 */
#include "screens/story/story_stage.h"

#include "core/events.h"
#include "core/run_state.h"
#include "data/constants/town.h"
#include "engine/scene/node.h"
#include "model/figure/character.h"
#include "model/player/lists.h"
#include "model/story/story_hero_node.h"
#include "screens/story/story_overlays.h"
#include "screens/story/story_runner.h"
#include "screens/story/story_speech.h"
#include "widgets/dialogs.h"

namespace tess {

void StoryStageLayer::step() {
    // The stage and the story are both held for the whole call, since an act or the end event may
    // let go of them.
    const auto self = pin(this);
    const Ref<_story> playing = story;
    const auto goesOn = [&] { return playing && playing->isPlaying() && StoryHeroNodePanelShow <= 0; };
    if (!goesOn()) return;
    if (playing->isOverTime() || finishDoneActs(*playing)) return SendEventDispatcher(EVENT_STORY_END);
    for (const int index : playing->getCanPlayStoryActIndexs()) {
        // Asked again for each index, as starting one act can end the story or open a panel. An
        // act is recorded as playing only if it did start.
        if (goesOn() && PlayStoryAct(index, *this)) playing->playAct(dt(), index);
    }
}

// True when that finishes the story.
bool StoryStageLayer::finishDoneActs(_story& playing) {
    for (const auto& act : playing.getPlayingStoryActs()) {
        if (CheckStoryActIsFinish(*this, *act) && playing.finishStoryAct(dt(), act->getStoryActIndex())) return true;
    }
    return false;
}

void StoryStageLayer::gotoNextStoryAct() {
    const auto self = pin(this);
    if (!story || !story->isPlaying() || StoryHeroNodePanelShow > 0) return;
    // Taken before anything advances, so a tap that ends the last act does not also end the story
    // here. When the list is empty no act has run, and story is still the one checked above.
    const auto acts = story->getPlayingStoryActs();
    for (const auto& act : acts) advance(*act);
    if (acts.empty() && story->getUnPlayedStoryActIndex() == 0) SendEventDispatcher(EVENT_STORY_END);
}

void StoryStageLayer::advance(_storyAct& act) {
    const auto figure = getNpc(act.row.teamId, act.row.teamIndex);
    // Lines come before the test for a figure, because the narrator has none.
    if (act.getAct() == _MIND_SAY) return advanceLine(act, figure.get());
    if (!figure) return;
    if (act.getAct() == _MIND_RUN || act.getAct() == _MIND_RUNTO) {
        // A run is only sped up, not marked played, so it still has to arrive.
        figure->addState(_SYS_SPEEDUP_STATE, *figure);
    } else if (act.getAct() == _MIND_ACT && (figure->isAtBattleLayer() || isInArea(*figure))) {
        figure->clearActMind(figure->getCurrentTarget());
        figure->clearCurrentAct();
        act.setPlayed(dt());
    }
}

void StoryStageLayer::advanceLine(_storyAct& act, _character* speaker) {
    if (!speaker) {
        const bool inBox = GetShowingAsideWord() == act.getContent();
        if (inBox) UnShowAside();
        if (inBox || !skipsUnreadyLines()) act.setPlayed(dt());
        return;
    }
    if (isInArea(*speaker)) {
        // The bubble must be open and hold this act's words. A tap then shows the remaining
        // letters, and the next one ends the line; a speaker outside the area is not waited for.
        const bool inBubble = !speaker->isShowingSayFrame() && speaker->getSayingWords() == act.getContent();
        if (!inBubble && !skipsUnreadyLines()) return;
        if (inBubble && speaker->isShowingSayLetters()) return speaker->showSayLetters();
    }
    speaker->unShowSayLable();
    act.setPlayed(dt());
}

Ref<_story> StoryStageLayer::closeStory() {
    // The member is emptied first, so whatever the clearing below sets off finds no story here.
    const Ref<_story> closed = std::exchange(story, nullptr);
    storyActer.reset();
    lastDailogWord.reset();
    if (!closed) return nullptr;
    closed->setEnd();
    UnShowAside();
    clearStoryOverlays();
    if (Node* layer = getEffectLayer()) clearStoryIcons(*layer);
    return closed;
}

void StoryStageLayer::offerSkip(const _story& starting) {
    if (Panel_System) Panel_System->at("Panel_MaskTop/Button_Jump").setVisible(starting.canBeJumped());
}

Ref<_character> StoryStageLayer::findAmong(const Figures& figures, TeamType teamType, int teamIndex) {
    return firstThat(figures, [=](const _character& figure) {
        return figure.getTeamType() == teamType && figure.getTeamIndex() == teamIndex;
    });
}

void StoryStageLayer::makeReady(_character& figure) {
    // With the timer at 50 and a wait of 3, the last act is put at 47, so the wait is already
    // over.
    figure.action.lastActTime = figure.action.timernum - NPC_ACT_WAIT_CD;
}

void StoryStageLayer::dismiss(_character& figure) {
    figure.unShowBullets(true);
    figure.setUnitStoryFlag();
    figure.setOut(true);
}

}  // namespace tess

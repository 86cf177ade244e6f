/*
 * Starts the acts of a story and tells when they are over. PlayStoryAct builds a short-lived Cue
 * for one act, which looks up the figures concerned and carries out the act's command on the
 * stage. An act ends in one of two ways: setPlayed is called, at once or through the onDone
 * callback, or CheckStoryActIsFinish sees from the time or from a figure's state that it is over.
 * Before an act starts, a hero's story may open its task panel in the act's place.
 */
#include "screens/story/story_runner.h"

#include "core/events.h"
#include "core/run_state.h"
#include "core/timers.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/strings.h"
#include "engine/io/platform.h"
#include "engine/ui/list_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "model/combat/brain.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "model/player/user.h"
#include "model/story/story_hero_node.h"
#include "rules/distances.h"
#include "screens/story/story_overlays.h"
#include "screens/story/story_speech.h"
#include "screens/story/story_stage.h"
#include "screens/storybook/task_panel.h"
#include "widgets/shake.h"

namespace tess {
namespace {

// A glide takes this long whatever its distance.
constexpr double kGlideSeconds = 3;

// A figure that is made without a team walks about town.
TeamType teamOf(const _storyAct& act) {
    // Done for creating acts alone. A later act without a team finds nobody, so it has to name
    // _TEAM_TYPE_RESIDENT_MOVE_NPC to reach such a figure.
    const bool lacksTeam = act.getAct() == _MIND_CREATE_CHARACTER && act.row.teamId == TeamType{};
    return lacksTeam ? _TEAM_TYPE_RESIDENT_MOVE_NPC : act.row.teamId;
}

Ref<_character> lookUp(const StoryStageLayer& stage, TeamType team, int index) {
    // A team or index of 0 means that the act names no figure.
    return team > 0 && index > 0 ? stage.getNpc(team, index) : nullptr;
}

Ref<_character> figureOf(const StoryStageLayer& stage, const _storyAct& act) {
    return lookUp(stage, teamOf(act), act.row.teamIndex);
}

Ref<_character> targetOf(const StoryStageLayer& stage, const _storyAct& act) {
    return lookUp(stage, act.row.targetTeamId, act.row.targetTeamIndex);
}

// The start of one act. Each command answers whether the act now counts as playing.
class Cue {
public:
    // Both figures are looked up before anything is played and may be null. For a creating act, a
    // null figure_ means that the figure is not on the stage yet.
    Cue(StoryStageLayer& stage, _storyAct& act)
        : stage_(stage), act_(act), figure_(figureOf(stage, act)), target_(targetOf(stage, act)) {}

    bool play() {
        if (act_.row.isMain && figure_) stage_.storyActer = figure_;
        const bool speaks = act_.getAct() == _MIND_SAY;
        // Runs ahead of the command, which may put up a new line that this would otherwise close.
        // A say act closes the old line only if it pops up itself; another act does so if it is a
        // main one and offers no choice.
        if (speaks ? act_.pop() : act_.row.isMain && !act_.isChooseAct()) UnShowCharSayLayer();
        return command();
    }

private:
    // True means that the act has begun, even if played has already marked it. Of the false
    // answers, passOver and the last stage direction mark the act as played first, while strike
    // and turn leave it unmarked.
    bool command() {
        switch (act_.getAct()) {
            case _MIND_CREATE_CHARACTER: return create();
            case _MIND_SAY: return say();
            case _MIND_THINK: return think();
            case _MIND_RUN: return run();
            case _MIND_ATTACK:
            case _MIND_HEAL: return strike();
            case _MIND_STOP: return stop();
            case _MIND_FACETO: return turn();
            // With a figure the content is a pose; without one it is an instruction to the stage.
            case _MIND_ACT: return figure_ ? pose() : stageDirection();
            case _MIND_ACT_REPEAT: return repeatPose();
            case _MIND_HIDE: return hide();
            case _MIND_SHOW: return show();
            case _MIND_SETHP: return setHitPoints();
            case _MIND_ADD_STATE: return addStates();
            case _MIND_DEAD: stage_.removeNpc(act_.row.teamId, act_.row.teamIndex); return played();
            case _MIND_FALLBACK: return played();

            case _MIND_BGM_START: stage_.story->playBGM(act_.getContent()); return played();
            case _MIND_BGM_END: stage_.story->playBGM(); return played();
            case _MIND_START_SCENE_MOVE: stage_.setSceneMoveFlag(true); return played();
            case _MIND_STOP_SCENE_MOVE: stage_.setSceneMoveFlag(false); return played();
            case _MIND_BATTLE_SCENE_MOVE: stage_.moveBgImgs(act_.getToPoint().x, std::nullopt); return played();
            case _MIND_STORY_SCENE_MOVE:
                // The content may give a speed. If it is no number the stage gets none, as with
                // the battle's move above.
                stage_.moveBgImgs(act_.getToPoint().x, parseNumber(act_.getContent()));
                return played();

            // Answers true with the end still open; the callback marks the act later.
            case _MIND_SCREEN_DARK: showDarkLayer(act_, onDone()); return true;
            case _MIND_SCREEN_WHITE: showWhiteScreen(act_, onDone()); return true;
            case _MIND_SCREEN_HIT: showBloodLayer(act_, onDone()); return true;
            case _MIND_SCREEN_RECALL: showRecallMask(act_); return played();
            case _MIND_GAIN: showMindGain(act_, onDone()); return true;
            case _MIND_STORY_CHOOSE: showChooseLayer(act_, onDone()); return true;

            case _MIND_ADD_RESOURCES: return icon(addResInLayer, kItemIcon);
            case _MIND_DELETE_RESOURCES: return icon(rmResInLayer, kItemIcon);
            case _MIND_MOVE_RESOURCES: return icon(mvResInLayer, kItemIcon);
            case _MIND_ADD_EQUIPMENT: return icon(addResInLayer, kEquipmentIcon);
            case _MIND_DELETE_EQUIPMENT: return icon(rmResInLayer, kEquipmentIcon);
            case _MIND_MOVE_EQUIPMENT: return icon(mvResInLayer, kEquipmentIcon);
            case _MIND_ANIMATION: return loopAnimation();
            case _MIND_CREATE_ANIMATION: return playAnimation();
            case _MIND_DELETE_ANIMATION: return icon(rmResInLayer, kAnimationIcon);
            case _MIND_MOVE_ANIMATION: return icon(mvResInLayer, kAnimationIcon);

            default: return passOver();
        }
    }

    // --- Ends ---

    // It is finished by the stage's next pass.
    bool played() {
        // Uses the stage's own clock, the one by which CheckStoryActIsFinish measures durations.
        act_.setPlayed(stage_.dt());
        return true;
    }

    // It never counts as playing.
    bool passOver() { return !played(); }

    // The callback may come long after this Cue is gone, so it captures nothing of the Cue itself.
    // The stage is held weakly and tested, and the bare act pointer relies on the guard of the
    // act's own running.
    std::function<void()> onDone() {
        return act_.running.guard([stage = weak(&stage_), act = &act_] {
            if (stage) act->setPlayed(stage->dt());
        });
    }

    // --- Figures ---

    void select() {
        // Clears the marks of the whole layer, this figure's included, so its own has to be set
        // afterwards.
        if (figure_->atLayer) figure_->atLayer->unSelectCharacter();
        figure_->showSelect(true);
    }

    void takeName() {
        if (!act_.row.cname.empty()) figure_->identity.cname = act_.row.cname;
    }

    bool create() {
        if (figure_) {
            // A figure already on the stage is not made twice. It drops what it was doing and
            // walks to the point.
            figure_->clearActAndMind();
            figure_->commandToMoveTo(act_.getFromPoint(), {true, PRIORITY_BIG, ACT_RUNTYPE_CROSS, true});
        } else {
            bringIn();
        }
        if (!act_.row.cname.empty()) figure_->reName(act_.row.cname);
        select();
        // Left unmarked; CheckStoryActIsFinish ends the act once the figure has its armature.
        return true;
    }

    void bringIn() {
        const StoryActRow& row = act_.row;
        const TeamType team = teamOf(act_);
        // A hero of the left team is taken from the stage's own if it has one, and then gets the
        // act's team and index. Otherwise a new figure is made.
        if (team == _TEAM_LEFT && row.heroId > 0) figure_ = stage_.findOwnHero(row.heroId);
        if (figure_) {
            figure_->setTeam(team, row.teamIndex);
        } else {
            figure_ = createPlayerCharacter(
                {.heroId = row.heroId, .teamIndex = row.teamIndex, .teamType = team, .soldierId = row.soldierId});
        }
        // Parts 1 to 4 of the act are star, level, the word dieFailed and an opening pose. Star
        // and level fall back to 1.
        stage_.initNpc(figure_, {.star = Value(act_.part(1)).integer(1),
                                 .level = Value(act_.part(2)).integer(1),
                                 .dieFailed = act_.part(3) == "dieFailed",
                                 .point = act_.getFromPoint(),
                                 .teamType = team});
        figure_->putInLayer(stage_.host(), act_.getFromPoint());
        figure_->turnFaceTo(act_.facesRight());
        if (const std::string pose = act_.part(4); !pose.empty()) figure_->showAct(pose);
    }

    bool say() {
        if (figure_) select();
        // There are three outlets: a line that does not pop up goes to the chat, one with a figure
        // is said by that figure, and one without is shown as an aside.
        if (!act_.pop()) {
            speakInChat(stage_, act_, figure_);
        } else if (figure_) {
            takeName();
            stage_.unShowOthersSay();
            figure_->showSay(
                act_.getContent(),
                {.literal = true, .holdTime = holdTimeOf(act_), .keep = act_.row.needConfirm, .force = true});
        } else {
            ShowAside(stage_, act_);
        }
        return true;
    }

    // A figure keeps its thoughts to itself in story mode, so they show only during a fight.
    bool think() {
        if (figure_) {
            takeName();
            stage_.unShowOthersSay();
            figure_->showSay(act_.getContent(), {.think = true});
        }
        // Finished at once, so a thought never holds the story up.
        return played();
    }

    // Of two runs, the earlier act's comes first. An idle figure sets off at once, not at its next turn to think.
    bool run() {
        if (!figure_) return passOver();
        // Act 3 gets PRIORITY_BIG - 0.03 and act 4 gets PRIORITY_BIG - 0.04. Up to act 99 the
        // reduction stays below 1.
        figure_->brain->addMindIfNeed(_MIND_RUN, {.fromPoint = figure_->getPosition(),
                                                  .toPoint = act_.getToPoint(),
                                                  .priority = PRIORITY_BIG - act_.getStoryActIndex() / 100.0,
                                                  .actType = ACT_RUNTYPE_CROSS});
        if (figure_->isWaiting()) figure_->addFirstMindToActs();
        return true;
    }

    bool strike() {
        // Without both there is nothing to do; the act stays unmarked and can be tried again.
        if (!figure_ || !target_) return false;
        if (act_.getAct() == _MIND_ATTACK) {
            figure_->commandToAttack(*target_);
        } else {
            // Nobody heals the unhurt.
            target_->setCurHp(target_->getCurHp() - 1);
            figure_->commandToHeal(*target_);
        }
        return true;
    }

    bool stop() {
        if (figure_) figure_->clearCanStopActAndMind();
        // The wait runs even without a figure, so the act also serves as a plain pause.
        startDelay(act_.running, onDone(), act_.getDuration());
        return true;
    }

    bool turn() {
        // A busy figure is not turned; the act stays unmarked and can be tried again.
        if (!figure_ || figure_->isBusy()) return false;
        // With a target at x 300, a figure at 300 or less turns right and one at 301 turns left.
        // Without a target it turns round.
        figure_->turnFaceTo(target_ ? target_->getPositionX() >= figure_->getPositionX() : !figure_->isFaceToRight());
        return played();
    }

    bool pose() {
        // Needs no test, as command comes here only with a figure.
        select();
        figure_->showAct(act_.getContent());
        // Without a duration the act ends when the figure's last act name matches the content.
        if (act_.getDuration() > 0) startDelay(act_.running, onDone(), act_.getDuration());
        return true;
    }

    bool stageDirection() {
        if (act_.getContent() == "shake") Shake(stage_.root(), onDone());
        // An act that is not the last stays open. A shake ends it through the callback; other
        // content can run out by its duration.
        if (!act_.isLast()) return true;
        // Marked before the event goes out, since the event's handler leaves story mode and closes
        // the story. Nothing of the act or the stage should be touched after that.
        played();
        SendEventDispatcher(EVENT_STORY_END);
        return false;
    }

    bool repeatPose() {
        if (!figure_) return played();
        // An offset of zero plays the pose on the spot.
        if (const Vec2 offset = act_.getToPoint(); offset != Vec2{} && figure_->root) {
            // The goal is worked out now, before the root moves. On arrival the figure's own
            // position is brought into line with it.
            const auto arrive = [figure = figure_.get(), goal = figure_->getPosition() + offset] {
                figure->setPosition(goal);
                figure->resetTargetPosition();
            };
            figure_->root->run({act::moveBy(kGlideSeconds, offset), act::call(figure_->guard(arrive))});
        }
        figure_->playAnimation(act_.getContent(), 0, true);
        // Done at once; the glide and the pose go on under the acts that follow.
        return played();
    }

    bool hide() {
        if (!figure_) return played();
        figure_->hideInStory(act_.getDuration(), onDone());
        return true;
    }

    bool show() {
        if (!figure_) return passOver();
        figure_->unShowHide();
        return played();
    }

    bool setHitPoints() {
        // Content that is no number leaves the hit points as they are, and the act is passed over
        // either way.
        if (const auto percent = parseNumber(act_.getContent()); percent && figure_) figure_->setCurHpPercent(*percent);
        return passOver();
    }

    bool addStates() {
        // Content "3|7" adds state 3 and then state 7.
        for (const std::string& stateId : Split(act_.getContent(), "|")) {
            if (figure_) figure_->addState(Value(stateId).integer(), *figure_);
        }
        return played();
    }

    // --- Icons and animations ---

    bool icon(void (*change)(const _storyAct&, Node&, std::function<void()>, std::string_view), std::string_view kind) {
        Node* layer = stage_.getEffectLayer();
        // With no layer to draw on, the act counts as done, so the story does not wait for a
        // callback that nobody would make.
        if (!layer) return played();
        change(act_, *layer, onDone(), kind);
        return true;
    }

    int animationId() const { return Value(act_.part(1)).integer(); }

    void dress(Animation& animation) const {
        // Named like an icon, for instance "ani12", so that the delete and move acts and
        // clearStoryIcons can find it.
        animation.setName(iconName(kAnimationIcon, act_));
        if (const auto scale = parseNumber(act_.part(2))) animation.setScale(*scale);
    }

    bool loopAnimation() {
        Node* layer = stage_.getEffectLayer();
        if (const auto animation = layer ? PlayAmi(animationId(), *layer, act_.getFromPoint(), 0, {}, true) : nullptr) {
            dress(*animation);
        }
        // The act does not wait for the animation, which plays on under later acts.
        return played();
    }

    bool playAnimation() {
        // It stays when it has played, for later acts to move or remove by its name.
        const auto animation = createAnimation(animationId(), {.onDone = onDone(), .facing = act_.facesRight()});
        if (!animation) return true;
        dress(*animation);
        // With a figure the animation hangs on it; without one it stands on the floor among the
        // characters.
        if (figure_) figure_->addWidget(animation);
        if (Node* floor = stage_.host().getCharacterLayer(); floor && !figure_) {
            // What stands lower is drawn in front: y 100 gets a z order 200 above that of y 300.
            floor->addChild(animation, toInt(DesignHeight - act_.getFromPoint().y));
        }
        animation->setPosition(act_.getFromPoint());
        return true;
    }

    StoryStageLayer& stage_;
    _storyAct& act_;
    Ref<_character> figure_, target_;
};

// True when the task panel of a hero's story has opened in the act's place.
bool opensTaskPanel(const StoryStageLayer& stage, _storyAct& act) {
    if (!NowStoryHeroNode) return false;
    // A story that begins again at act 1 with the flag still stored opens the panel straight away.
    // Act 1 is not marked then, so it can still play afterwards.
    const bool wasLeftOpen = act.getStoryActIndex() == 1 && store().getInt(kTaskPanelLeftOpenKey) > 0;
    if (!wasLeftOpen) {
        if (act.row.openTaskPanel <= 0) return false;
        if (!User->checkStoryHeroNodeIsDoing(NowStoryHeroNode->heroId, NowStoryHeroNode->nodeId)) return false;
        // Stored and flushed before the panel shows, so that leaving the game with it open is
        // remembered. The act is marked as played, because the panel took its place.
        store().setInt(kTaskPanelLeftOpenKey, 1);
        store().flush();
        act.setPlayed(stage.dt());
    }
    // While this is above 0, StoryLayer's clock rests and the Skip button does nothing.
    StoryHeroNodePanelShow = 1;
    UnShowCharSayLayer();
    showStoryTaskPanel();
    return true;
}

// A line on the story writers' test panel.
void ShowStoryProgress(const _storyAct& act) {
    constexpr double kScrollSeconds = 0.5;
    const auto label =
        make<Text>(fmt::format("{} {} {}", act.row.storyId, act.getStoryActIndex(), MINDSNAME(act.getAct())),
                   TextStyle{.size = 24, .colour = LabelDefaultColor, .font = LABEL_TTFCONFIG_SAY.file});
    label->setAnchor({0, 0});
    const auto item = make<Panel>(label->size());
    item->addChild(label);
    auto& list = Panel_System->at<ListView>("Layer_TestPanel/List_Act");
    list.pushItem(item);
    list.scrollToPercent(100, kScrollSeconds);
}

bool hasSaid(const StoryStageLayer& stage, const _storyAct& act, const _character* figure) {
    // A line without a team index belongs to no figure, so it is compared with the stage's last
    // word instead of a figure's.
    if (act.row.teamIndex == 0) return stage.lastDailogWord == act.getContent();
    return figure && figure->getLastSay() == act.getContent();
}

}  // namespace

bool PlayStoryAct(int index, StoryStageLayer& stage) {
    // Held by a Ref, so that the act outlives the closing of its story, which the last act can set
    // off.
    const Ref<_storyAct> act = stage.story ? stage.story->getAct(index) : nullptr;
    // The order matters: a null act is caught before it is used, an act that has begun is not
    // started twice, and the task panel gets its chance before the command runs.
    if (!act || !act->isUnStart() || opensTaskPanel(stage, *act) || !Cue(stage, *act).play()) return false;
    if (GetSystemPar("IsOpenTestPanel") == 1) ShowStoryProgress(*act);
    return true;
}

bool CheckStoryActIsFinish(const StoryStageLayer& stage, const _storyAct& act) {
    // Tested before isPlayed, so such a line is not finished here even when it is marked or its
    // time is up.
    if (act.getAct() == _MIND_SAY && act.row.needConfirm) return false;
    // A duration of 0 sets no time limit.
    if (act.isPlayed() || (act.getDuration() > 0 && act.isEnoughTime(stage.dt()))) return true;

    // Looked up anew, since figures can come and go while an act runs.
    const auto figure = figureOf(stage, act), target = targetOf(stage, act);
    switch (act.getAct()) {
        case _MIND_SAY: return hasSaid(stage, act, figure.get());
        case _MIND_CREATE_CHARACTER: return figure && figure->getArmature();
        // Without a target there is no direction to check, so the turn counts as done.
        case _MIND_FACETO: return !target || (figure && figure->isFaceToTarget(target->getPosition()));
        case _MIND_HIDE: return figure && figure->isHiding();
        case _MIND_SHOW: return figure && figure->isShowing();
        case _MIND_RUN:
            // Waiting alone is not enough, since a figure may have stopped on its way, too far
            // from the point.
            return figure && figure->isWaiting() &&
                   inDistance(figure->getPosition(), act.getToPoint(), LONG_NEAR_DISTANCE);
        case _MIND_ACT: return figure && figure->getLastActName() == act.getContent();
        // Attacks, heals, screens and icons have no state that is read here; they end by their
        // duration or by setPlayed.
        default: return false;
    }
}

void showStoryTaskPanel() {
    if (!NowStoryHeroNode) return;
    if (const auto node = findStoryNode(NowStoryHeroNode->heroId, NowStoryHeroNode->nodeId)) {
        createTaskPanel(bookHost(), *node);
    }
}

}  // namespace tess

/*
 * Runs the talk with a neutral figure: the battle pauses, a dark veil with a hole round the figure
 * is shown, and up to three answers are offered. A tap goes to answer(), which finds the figure
 * again in team4, lets react() move it to a side or send it off, and then hides the panel and
 * resumes the battle. A figure that joins a side leaves team4, while one that is sent away stays
 * there with a flag.
 */
#include "screens/battle/stranger_talk.h"

#include "core/node_tree.h"
#include "data/constants/stories.h"
#include "engine/draw/sprite.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

// The hole in the veil has its picture's size round a figure as wide and high as this.
constexpr double kHoleUnit = 86;
// An answer of more characters than this widens the buttons to itself and their two ends.
constexpr int kLongestShortAnswer = 11;
constexpr double kButtonEnds = 63 + 66;

}  // namespace

// The battle's hud must exist by now, as the panel is taken from it.
StrangerTalk::StrangerTalk(BattleLayer& battle)
    : battle_(battle), panel_(battle.hud->Panel_Chat), hole_(make<Sprite>("battleImg/mask_cd.png")) {
    panel_.addChild(GetNodeTree(RES.BattleChatLayer));
    panel_.at("Panel_Mask").add<StencilClip>(hole_, true).add<ColourLayer>(kBlack.withAlpha(150));
    panel_.setVisible(false);
}

Ref<_character> StrangerTalk::strangerAt(Vec2 point) const {
    for (const auto& figure : battle_.team4) {
        // A figure's position is the middle of its feet. One that is 80 wide and 120 high at (300,
        // 100) is hit between x 260 and 340, above y 100 and up to 220.
        const Vec2 offset = point - figure->getPosition();
        if (!figure->isPasserUnit() && std::abs(offset.x) < figure->getWidth() / 2 && offset.y > 0 &&
            offset.y <= figure->getHeight())
            return figure;
    }
    return nullptr;
}

void StrangerTalk::showNeutralNpc(const _character& stranger) {
    panel_.setVisible(true);
    hole_->setScale(stranger.getWidth() / kHoleUnit, stranger.getHeight() / kHoleUnit);
    // The field's shift is taken off, as the panel does not move with the field. Half the height
    // lifts the hole's centre from the feet to the middle of the figure.
    hole_->setPosition(stranger.getPosition() + Vec2{-battle_.getMoveX(), stranger.getHeight() / 2});
    panel_.at<Text>("Text_Name").setText(stranger.getName());
    panel_.at<Text>("Text_Words").setText(stranger.getDialog());
    offerAnswers(stranger);
    battle_.pauseGame();
}

void StrangerTalk::offerAnswers(const _character& stranger) {
    const std::pair<std::string, std::optional<int>> answers[] = {
        {stranger.getAnswer1Word(), stranger.getAnswer1Result()},
        {stranger.getAnswer2Word(), stranger.getAnswer2Result()},
        {stranger.getAnswer3Word(), stranger.getAnswer3Result()}};
    std::vector<Widget*> buttons;
    double widest = 0;
    for (const auto& [words, result] : answers) {
        const size_t number = buttons.size() + 1;
        // The button is listed even when its answer is missing, so that the numbers keep in step:
        // without a second answer, the third still goes to button 3.
        Widget& button = *buttons.emplace_back(&panel_.at<Widget>(fmt::format("Button_Anwer{}", number)));
        button.setVisible(result.has_value());
        if (!result) continue;
        Text& label = button.at<Text>(fmt::format("Text_Anwer{}", number));
        label.setText(words);
        if (label.length() > kLongestShortAnswer) widest = std::max(widest, label.width());
        // Keeps the team index and not the reference, which may no longer be valid at the tap.
        onClick(button, [this, mid = stranger.getTeamIndex(), chosen = *result] { answer(mid, chosen); });
    }
    // Stays 0 when all the answers are short, and the buttons keep their size. Otherwise all three
    // get the same width: a widest label of 200 gives 329.
    if (widest == 0) return;
    for (Widget* button : buttons) button->setSize({widest + kButtonEnds, button->height()});
}

void StrangerTalk::answer(int mid, int result) {
    // A Ref of its own, because react() erases the figure from team4 while still using it. If the
    // figure is no longer there, the talk just closes.
    Ref<_character> stranger;
    for (const auto& figure : battle_.team4) {
        if (figure->getTeamIndex() == mid) stranger = figure;
    }
    if (stranger) react(stranger, result);
    panel_.setVisible(false);
    battle_.continueGame();
}

void StrangerTalk::react(const Ref<_character>& stranger, int result) {
    const auto join = [&](Figures& team) {
        std::erase(battle_.team4, stranger);
        team.push_back(stranger);
    };
    switch (result) {
        case _Answer_Help:
            stranger->showSay("join_you");
            stranger->setDieFailedFlag(false);
            return join(battle_.team1);
        case _Answer_Attack: stranger->showSay("attack_you"); return join(battle_.team2);
        case _Answer_Leave:
            // strangerAt() passes over flagged figures, so this one cannot be spoken to again on
            // its way out.
            stranger->setUnitPasserFlag();
            stranger->showSay("leave_you");
            stranger->clearActAndMind();
            return stranger->commandToMoveTo(battle_.gateMonster->getPosition(),
                                             {true, PRIORITY_MAX, ACT_RUNTYPE_CROSS, true});
        default: return;
    }
}

}  // namespace tess

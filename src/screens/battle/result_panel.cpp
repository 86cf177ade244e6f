/*
 * Fills the panel that closes a battle: the verdict with its banner and sound, a row of gains for
 * each hero that has a slot, a plate for the player and the battle's log. The nodes come from a
 * layout that the constructor loads, and the methods look them up by name, so the names here and
 * in the layout must agree. Bars go on moving through actions and timers after the methods have
 * returned. The last verdict announced is remembered, so that repeating it does nothing.
 */
#include "screens/battle/result_panel.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/draw/sprite.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "panels/figure_heads.h"
#include "rules/records/hero_record.h"
#include "widgets/arranging.h"

namespace tess {
namespace {

// The time is for one fill, so a hero's bar that wraps at a new level runs for two fills, four
// seconds in all.
constexpr double kBarScale = 1.7, kBarSeconds = 2;
constexpr int kPlayerBarSteps = 10;
// The heads here are larger than a head icon's.
constexpr double kHeadZoom = 1 / 0.68;
// From one hero's row to the next, as a share of the screen's width.
constexpr double kRowPitch = 0.15;

// Without gains this hides both level-up images and leaves the texts alone, which is how
// showHero() clears a row before its bar starts.
void showLevelUp(Node& row, std::optional<Primaries> gains) {
    row.at("Image_HeroUpInfo").setVisible(gains.has_value());
    row.at("Image_HeroUpAttr").setVisible(gains.has_value());
    if (!gains) return;
    for (const auto& [name, gain] : {std::pair("str", gains->str), {"agi", gains->agi}, {"int", gains->int_}}) {
        // Rounds to two decimals: a gain of 1.256 becomes 126 / 100, so 1.26 is shown.
        row.at<Text>(fmt::format("Text_{}", name))
            .setText(
                fmt::format("{}+{}", L(fmt::format("Text_Attr_{}", name)), numberText(std::round(gain * 100) / 100)));
    }
}

void showHead(Node& holder, const _character& hero) {
    setHeroHeadNode(hero, holder);
    Node* head = holder.find("head");
    if (!head) return;
    head->setScale(head->scaleX() * kHeadZoom, head->scaleY() * kHeadZoom);
    // The position is scaled along with the size, so that the head keeps its place relative to the
    // larger picture: an offset of 34 becomes 50. Story heroes keep the position that
    // setHeroHeadNode() gave them.
    if (!hero.isStoryHero()) head->setPosition(head->position() * kHeadZoom);
}

// The gains are asked for at once, as the hero needs them however soon the panel is closed; they show when both they
// and the bar's wrap have come.
void runBar(FillSprite& bar, Node& row, const Ref<_character>& hero, const ExpGain& gain) {
    bar.setPercent(gain.from);
    if (gain.levels <= 0) return bar.run(act::fillFromTo(kBarSeconds, gain.from, gain.to));

    struct LevelUp {
        std::optional<Primaries> gains;
        bool wrapped = false;
    };
    // Shared by the reply and the bar's action, which may come in either order. Each records its
    // own part, and the later of the two finds the other's part there and shows the gains.
    const auto levelUp = std::make_shared<LevelUp>();
    learnLevelGains(hero, gain.levels, row.guard([&row, levelUp](Primaries gains) {
        levelUp->gains = gains;
        if (levelUp->wrapped) showLevelUp(row, gains);
    }));
    // With a new level the bar fills up, then starts again from empty: from 70 to 20 it runs 70 to
    // 100, then 0 to 20. Several levels at once still wrap only once.
    bar.run({act::fillFromTo(kBarSeconds, gain.from, 100), act::call([&row, levelUp] {
                 levelUp->wrapped = true;
                 // If the gains have not come yet they are empty here, and the row stays without
                 // its level-up images until the reply shows them.
                 showLevelUp(row, levelUp->gains);
             }),
             act::fillFromTo(kBarSeconds, 0, gain.to)});
}

}  // namespace

ResultPanel::ResultPanel(Node& panel) : panel_(panel) {
    panel_.addChild(GetNodeTree("Battle/Result.csb"));
    hide();
}

void ResultPanel::announce(bool won) {
    // The empty optional equals neither true nor false, so the first verdict always gets through.
    // hide() does not reset it.
    if (std::exchange(announced_, won) == won) return;
    panel_.setVisible(true);
    for (const char* name : {"Panel_BgWin", "Node_win"}) panel_.at(name).setVisible(won);
    for (const char* name : {"Panel_Lose", "Node_lose"}) panel_.at(name).setVisible(!won);
    const auto banner = GetNodeTree(won ? "PlayScene/Win.csb" : "PlayScene/Lose.csb");
    playTimeline(panel_.at(won ? "Node_win" : "Node_lose").addChild(banner), "animation", false);
    PlayEffect(won ? "win" : "lose");
}

// The panel has rows for a team of four; they are centred for the whole party, however large.
void ResultPanel::showGains(const BattleOutcome& outcome, const std::string& playerTitle) {
    // For four heroes the middle is 2.5, and the rows stand at 0.275, 0.425, 0.575 and 0.725 of
    // the width. A single hero has a middle of 1 and stands at 0.5.
    const double middle = static_cast<double>(outcome.heroes.size() + 1) / 2;
    // Nodes are numbered from 1 and the heroes from 0. Heroes past the last slot get no row.
    for (int number = 1; number <= std::min<int>(kTeamSlots, outcome.heroes.size()); ++number) {
        const auto& [hero, gain] = outcome.heroes[number - 1];
        Node& row = panel_.at(fmt::format("Node_Hero{}", number));
        row.setX(VisibleSize.width * (0.5 + kRowPitch * (number - middle)));
        showHero(row, hero, gain, outcome.drops.dropHeroExp);
    }
    if (outcome.player) showPlayer(*outcome.player, outcome.drops.dropBaseExp, playerTitle);
}

void ResultPanel::showHero(Node& row, const Ref<_character>& hero, const ExpGain& gain, double exp) {
    row.setVisible(true);
    showHead(row.at("Node_HeroHead"), *hero);
    row.at("Image_HeroDead").setVisible(hero->isDead());
    row.at<Text>("Text_CName").setText(hero->getName());
    row.at<Text>("Text_GetExp").setText(numberText(exp));
    // Must come before runBar(), which may show the gains itself.
    showLevelUp(row, std::nullopt);

    Node& ground = row.at("ImageView_BarBg");
    FillSprite& bar = ground.addChild(make<FillSprite>("battleImg/bloodself.png"), 20);
    bar.setScale(kBarScale);
    bar.setPosition(ground.size().centre());
    runBar(bar, row, hero, gain);
}

void ResultPanel::showPlayer(const ExpGain& gain, double exp, const std::string& title) {
    Node& plate = panel_.at("Image_PlayerInfoBg");
    plate.setVisible(true);
    plate.at<Text>("Text_AlchimieTitle").setText(title);
    plate.at<Text>("Text_AlchimieExp").setText(numberText(exp));
    SetWidgetsOneLine(plate.at("Text_AlchimieExp_0"), {plate.at("Text_AlchimieExp")});
    plate.at("Image_AlchimieUp").setVisible(gain.levels > 0);

    LoadingBar& bar = plate.at<LoadingBar>("LoadingBar_Exp");
    bar.setPercent(gain.from);
    for (int step = 1; step <= kPlayerBarSteps; ++step) {
        // The steps come at 0.1 to 1 second and go evenly from one value to the other: from 20 to
        // 70 the first sets 25 and the tenth exactly 70.
        const double percent = std::lerp(gain.from, gain.to, static_cast<double>(step) / kPlayerBarSteps);
        bar.after(0.1 * step, [&bar, percent] { bar.setPercent(percent); });
    }
}

void ResultPanel::showLog() {
    // The text is moved out of the global, so a second call with nothing logged in between shows
    // an empty log.
    panel_.at<Text>("Text_Log").setText(std::exchange(BattleLogContent, {}));
    panel_.at("Image_LogBg").setVisible(true);
}

void ResultPanel::hide() {
    panel_.setVisible(false);
}

}  // namespace tess

/*
 * Opens the talk panel over a figure, taps its buttons and closes it, checking the figure's speech
 * flags, name label and task along the way. A figure's panel is filled anew by each showTalk, so
 * the tests also check what a second call keeps and what it resets. The last test measures the
 * head for a painted hero and for one put together from parts.
 */
#include "panels/talk_panel.h"

#include "engine/ui/text.h"
#include "tests/support/figure_test.h"

namespace tess {
namespace {

class TalkPanel : public FigureTest {
protected:
    _character& rowan = place({.heroId = 1});
    int taps[3] = {};

    std::function<void()> counter(int button) {
        // Buttons are numbered from 1 and the array from 0, so button 3 counts in taps[2].
        return [this, button] { ++taps[button - 1]; };
    }
    // Dereferenced unchecked, so a test has to call showTalk first.
    Node& panel() { return *rowan.getHeroTalkPanel(); }
    Widget& button(int button) { return panel().at<Widget>(fmt::format("Button_{}", button)); }
    bool nameShows() const { return rowan.root->nameLabel->visible(); }
};

TEST_F(TalkPanel, ButtonsWithoutAnActionHideAndOnlyTheThirdTakesTapsWhenDisabled) {
    // The second button is switched off by its false flag: it dims and ignores taps. The third has
    // a caption but no action, so it is hidden, though its caption is still written.
    showTalk(rowan, 40, {TalkChoice{"Look", counter(1)}, {"Gift", counter(2), false}, {"Away", {}}}, "Hello there");
    EXPECT_TRUE(rowan.speech.saying && rowan.speech.showingSayFrame && rowan.speech.showingTalk);
    EXPECT_FALSE(rowan.speech.showingSayLetters || nameShows());
    // The 40 is the x passed to showTalk; y comes from the figure's height.
    EXPECT_EQ(panel().position(), (Vec2{40, rowan.getHeight()}));
    EXPECT_EQ(panel().at<Text>("Text_HeroWord").text(), "Hello there");
    EXPECT_EQ(panel().at<Text>("Text_Name").text(), rowan.getName());
    EXPECT_FALSE(button(3).visible());
    EXPECT_EQ(button(3).at<Text>("Text_Name").text(), "Away");
    EXPECT_FALSE(button(2).bright());
    tap(button(1));
    tap(button(2));
    EXPECT_EQ(taps[0], 1);
    EXPECT_EQ(taps[1], 0);

    // The same panel again with no captions and other flags. The second button must brighten and
    // work, while the third, now dimmed, still runs its action.
    showTalk(rowan, -30, {TalkChoice{{}, counter(1)}, {{}, counter(2)}, {{}, counter(3), false}});
    EXPECT_EQ(button(1).at<Text>("Text_Name").text(), "Look") << "no caption keeps the last";
    EXPECT_TRUE(button(2).bright());
    EXPECT_TRUE(button(3).visible() && !button(3).bright());
    tap(button(2));
    tap(button(3));
    EXPECT_EQ(taps[1], 1);
    EXPECT_EQ(taps[2], 1) << "the dismissal says itself why not";
    EXPECT_FALSE(panel().at<Text>("Text_HeroWord").text().empty()) << "small talk";

    rowan.resetTalk(90);
    EXPECT_EQ(panel().position(), (Vec2{90, rowan.getHeight()}));
}

TEST_F(TalkPanel, ClosingEndsOnlyAWatchAndShowsTheNameOnlyOfOneInSight) {
    const struct {
        HeroTaskState before, after;
        bool nameShows;
    } cases[] = {{_HERO_TASK_WATCHING_TASK, _HERO_TASK_NONE, true},
                 {_HERO_TASK_TODDLE, _HERO_TASK_TODDLE, true},
                 {_HERO_TASK_RESTING, _HERO_TASK_RESTING, false}};
    for (const auto& one : cases) {
        showTalk(rowan, 0, {TalkChoice{"Look", counter(1)}, {}, {}});
        // Set once the panel is open, so this is the state that closing meets. Watching ends in no
        // task, while strolling and resting stay as they are; only the resting figure keeps its
        // name hidden.
        rowan.duty.taskState = one.before;
        rowan.unShowTalk();
        EXPECT_EQ(rowan.getTaskState(), one.after) << one.before;
        EXPECT_EQ(nameShows(), one.nameShows) << one.before;
        EXPECT_FALSE(panel().visible() || rowan.speech.saying || rowan.speech.showingTalk);
    }
}

// A painted head only grows; a random hero's, which is placed for its face, moves out as it grows. The cell is as much
// larger than a usual one, so that either face fills it as it fills a usual cell.
TEST_F(TalkPanel, TheHeadStandsLargerThanInItsOwnCell) {
    _character& tam = place({.sex = _Sex_Male, .name = "Tam", .jobId = 2, .headImg = 2, .faceId = 2});
    const struct {
        _character& figure;
        // Used only for a figure that isn't a story hero, so rowan's can stay empty. Tam's works
        // out at about (-277.69, -542.77).
        Vec2 position;
    } cases[] = {{rowan, {}}, {tam, Vec2{-349.89, -683.89} * 0.5 / 0.63}};
    for (const auto& [figure, position] : cases) {
        showTalk(figure, 0, {TalkChoice{"Look", counter(1)}, {}, {}});
        const Node& icon = figure.getHeroTalkPanel()->at("HeadNode/Panel/Panel_HeadIcon");
        const Node& head = icon.at("head");
        EXPECT_EQ(head.scaleX(), 0.79) << figure.getName();
        // The right side is 141.12, so the icon has to be 224 wide before the 0.63 scale.
        EXPECT_NEAR(icon.width() * 0.63, 0.84 * 168, 0.01) << figure.getName();
        const Vec2 expected = figure.isStoryHero() ? icon.size().centre() : position;
        EXPECT_NEAR(head.position().x, expected.x, 1e-9) << figure.getName();
        EXPECT_NEAR(head.position().y, expected.y, 1e-9) << figure.getName();
    }
}

}  // namespace
}  // namespace tess

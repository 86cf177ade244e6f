/*
 * Drives notices and dialogs as a player would, with taps through the real touch dispatch and time
 * that passes only in run(). Notices are judged by where they stand and how long they last,
 * dialogs by what is showing and by the answers their callbacks leave. The Dialogs fixture gathers
 * those answers in one list, so a test can check their order and also that none came twice.
 * Widgets are found by the names in their layouts, and a tap on a closed dialog's button would
 * find no node.
 */
#include "widgets/dialogs.h"

#include "engine/ui/text.h"
#include "tests/support/game_test.h"
#include "widgets/confirm_box.h"
#include "widgets/guides.h"
#include "widgets/notices.h"

namespace tess {
namespace {

using namespace testing;
using Notices = GameTest;

// The parent starts hidden, is shown for as long as it holds the notice, and is hidden again once
// its last child has gone. The notice is 83 or so above its point at 0.35 seconds and removed by
// 0.45. This one plays no sound.
TEST_F(Notices, RiseAndGoAndHideAHiddenParentAgain) {
    Node& parent = root().add();
    parent.setVisible(false);
    ShowNoticeTip(&parent, {500, 300}, "Hi");
    run(0.35);
    EXPECT_TRUE(parent.visible());
    EXPECT_EQ(parent.at("Image_Bg").width(), 200);
    EXPECT_NEAR(parent.children().at(0)->y(), 383, 7);
    run(0.1);
    EXPECT_THAT(parent.children(), IsEmpty());
    EXPECT_FALSE(parent.visible());
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(Notices, WithADelayOfZeroWaitForATap) {
    ShowNoticeTip(&root(), {500, 300}, "Tap me", {.delay = 0});
    // Far longer than a usual notice lasts, so only the tap can be what removes it.
    run(10);
    tap("FloatTextInfo/Image_Bg");
    EXPECT_FALSE(showing("FloatTextInfo"));
    EXPECT_THAT(playing(), ElementsAre("sound/button.mp3"));
}

TEST_F(Notices, SystemInfoNeedsTheSystemPanelAndFitsTheScreen) {
    GameState = GAME_STATE_MAIN;
    ShowSystemInfo("You do not have enough diamonds for that.");
    EXPECT_THAT(playing(), ElementsAre("sound/SE_P_SOUND.mp3"));
    EXPECT_EQ(node("FloatTextInfo/Image_Bg").width(), node("FloatTextInfo/Text_info").width() + 100);
    // The two waits bracket the end: still up at 3.4 seconds, gone at 3.6.
    run(3.4);
    shot("notice");
    EXPECT_TRUE(showing("FloatTextInfo"));
    run(0.2);
    EXPECT_FALSE(showing("FloatTextInfo"));

    // One unbroken word, which offers no space to wrap at, must still leave the ground within the
    // screen's width.
    ShowSystemInfo(std::string(150, 'x'));
    EXPECT_LE(node("FloatTextInfo/Image_Bg").width(), VisibleSize.width);
    // The long notice has to be gone first, or the last check would find it instead of the unseen
    // one.
    run(4);
    Panel_System.reset();
    ShowSystemInfo("Unseen");
    EXPECT_FALSE(showing("FloatTextInfo"));
}

// Each keeps its own time and place: neither another notice nor the hole of a guide moves it.
TEST_F(Notices, ThoseAtOneSpotAtOnceLieOverEachOtherTheNewestOnTop) {
    GameState = GAME_STATE_MAIN;
    // Looks only at the scene's direct children and keeps their order, so the last one found is
    // the topmost.
    const auto notices = [] {
        std::vector<const Node*> found;
        for (const auto& child : NowRunScene->children())
            if (child->name() == "FloatTextInfo") found.push_back(child.get());
        return found;
    };
    ShowSystemInfo("Not enough gold");
    ShowSystemInfo("Not enough diamonds");
    run(0.2);
    CreateGuide({.hole = {0.5, 0.55}});
    const Rect hole = node("Panel_Guide/Panel_Touch").worldBounds();
    ShowSystemInfo("The bag is full");
    // By now the first two are 0.8 seconds old and the third 0.6, and all have come to rest at the
    // same height.
    run(0.6);
    const auto up = notices();
    ASSERT_EQ(up.size(), 3u);
    for (const Node* notice : up) EXPECT_NEAR(notice->y(), VisibleSize.height / 2 + 100, 1);
    // Makes sure that the notice and the hole really do meet; without an overlap the heights above
    // would prove nothing about guides.
    EXPECT_TRUE(up.back()->at("Image_Bg").worldBounds().overlaps(hole));
    EXPECT_EQ(up.back()->at("Text_info").shownText(), "The bag is full");
    shot("notices-over-each-other");
}

// As the notices of finds and fights on the map, which may be about a place near an edge.
TEST_F(Notices, ThoseThatWouldShowInPartKeepWhollyOnTheScreen) {
    Node& map = root().add();
    const std::string line = "Fern beat the Dewdrop Slime and won Gold x29  Spring Water x2";
    // Near the top edge, near the right edge and slightly beyond the left one. A line this long
    // would stick out at each of them.
    const Vec2 points[] = {{450, VisibleSize.height - 40}, {VisibleSize.width - 100, 700}, {-20, 300}};
    for (const Vec2 point : points) ShowNoticeTip(&map, point, line, kUsualNotice);
    ShowNoticeTip(&map, {-700, 300}, line, kUsualNotice);
    ShowNoticeTip(&map, {900, 300}, line, kUsualNotice);
    const auto grounds = [&] {
        std::vector<Rect> found;
        for (const auto& notice : map.children()) found.push_back(notice->at("Image_Bg").worldBounds());
        return found;
    };
    const Rect screen{0, 0, VisibleSize.width, VisibleSize.height};
    // Taken before any tick, so it holds the places from which the notices set out.
    const std::vector<Rect> before = grounds();
    // The waits add up, so the checks fall at 0.05, 0.35 and 1.35 seconds, during the rise as well
    // as after it.
    for (const double seconds : {0.05, 0.3, 1.0}) {
        run(seconds);
        const std::vector<Rect> now = grounds();
        ASSERT_EQ(now.size(), 5u);
        for (size_t i = 0; i < std::size(points); ++i) {
            // A rectangle equals its intersection with the screen only if no part of it lies
            // outside.
            EXPECT_EQ(now[i].intersection(screen), now[i]) << i << " at " << seconds;
            // Moved no further than it had to.
            EXPECT_LT(now[i].centre().distanceTo(before[i].centre()), 400) << i << " at " << seconds;
        }
        // About a place far out of sight.
        EXPECT_LT(now[3].right(), 0);
    }
    // One well within rises its whole way.
    EXPECT_NEAR(map.children().back()->y(), 400, 1);
    shot("notices_at_the_edges");
}

// Collects what the dialogs' callbacks report, in the order in which they are called.
class Dialogs : public GameTest {
protected:
    // The word is captured by value because the callback runs long after the argument is gone. The
    // fixture is captured by pointer and outlives the stage's use of it within a test.
    std::function<void()> answer(std::string what) {
        return [this, what] { answers.push_back(what); };
    }
    // Each character is a child node of the message, and the reveal makes them visible one after
    // another.
    static int lettersShown() {
        return std::ranges::count_if(node("Text_Msg").children(), [](auto& letter) { return letter->visible(); });
    }
    // Either sign is enough, since a narrator has a message but no button to look for.
    static bool open() { return showing("Button_Ok") || showing("Text_Msg"); }

    std::vector<std::string> answers;
};

TEST_F(Dialogs, EachButtonAnswersAndCloses) {
    for (const char* button : {"Button_Ok", "Button_Cancel"}) {
        ShowDailog(&root(), {.title = "Farewell",
                             .message = "Send Rowan away for good? His sword and shield go back into your bag.",
                             .onOk = answer("ok"),
                             .onCancel = answer("cancel"),
                             .okCaption = "Dismiss"});
        EXPECT_THAT(shownTexts(), IsSupersetOf({"Farewell", "Dismiss", "Cancel"}));
        shot("dialog-question");
        // A tap beside a question must not close it; the button tapped next would then be missing.
        tap(Vec2{5, 5});
        tap(button);
        EXPECT_FALSE(open());
    }
    EXPECT_THAT(answers, ElementsAre("ok", "cancel"));
}

TEST_F(Dialogs, ABareMessageFitsItsLinesAndHasOneButton) {
    Node& dialog = *ShowDailog(&root(), {.message = "The bridge is out.\nTry again tomorrow."});
    shot("dialog-message");
    // Two lines, from the line break in the message, and 100 for the margins around them.
    EXPECT_EQ(dialog.at("Image_Bg").height(), 2 * node<Text>("Text_Msg").lineHeight() + 100);
    EXPECT_EQ(node("Button_Ok").worldBounds().centre().x, VisibleSize.centre().x);
    // The layout's place for the button would lie over the lines, so it hangs below them.
    const auto& message = node<Text>("Text_Msg");
    // With y pointing up, two lines reach one line height below the text's centre. The node's own
    // bounds may be larger than its lines, so they are not used.
    const double linesBottom = message.worldBounds().centre().y - message.lineCount() * message.lineHeight() / 2;
    EXPECT_LT(node("Button_Ok").worldBounds().top(), linesBottom);
    EXPECT_FALSE(showing("Button_Cancel") || showing("ImageView_TitleBg"));
    tap("Button_Ok");
    EXPECT_FALSE(open());
}

TEST_F(Dialogs, ANarratorRevealsItsLettersAndClosesByItself) {
    ShowDailog(&root(), {.message = "灯芯镇的灯火从未熄灭", .onClose = answer("closed"), .revealTime = 2});
    // The waits add up to 0.35, 0.45, 1.25 and 1.35 seconds. One more letter appears each tenth of
    // a second, so the ten are complete shortly before the last check.
    for (const auto& [wait, letters] : {std::pair{0.35, 0}, {0.1, 1}, {0.8, 9}, {0.1, 10}}) {
        run(wait);
        EXPECT_EQ(lettersShown(), letters);
    }
    shot("dialog-narrator");
    // Brings the total to 2.25 seconds, and the next wait to 2.35; the narration closes between
    // the two.
    run(0.9);
    EXPECT_TRUE(open());
    run(0.1);
    EXPECT_FALSE(open());
    EXPECT_THAT(answers, ElementsAre("closed"));
}

TEST_F(Dialogs, ATapEndsTheRevealAndTheNextOneTheNarration) {
    ShowDailog(&root(), {.message = "Once upon", .onClose = answer("hurried"), .revealTime = 2});
    tap(VisibleSize.centre());
    // The space counts as a letter, which makes nine.
    EXPECT_EQ(lettersShown(), 9);
    tap(VisibleSize.centre());
    // With keepOpen no amount of time ends the narration, and "waited" arrives only after the tap.
    ShowDailog(&root(), {.message = "a time", .onClose = answer("waited"), .keepOpen = true});
    run(10);
    EXPECT_THAT(answers, ElementsAre("hurried"));
    tap(Vec2{5, 5});
    EXPECT_THAT(answers, ElementsAre("hurried", "waited"));
    EXPECT_FALSE(open());
}

// The parent holds both dialogs, so the callback destroys the very dialog whose button is being
// answered. Closing must cope with that, and the narrator that goes along with it must not report
// that it closed.
TEST_F(Dialogs, ACallbackMayRemoveTheParentAndARemovedNarratorIsSilent) {
    Node& parent = root().add();
    ShowDailog(&parent, {.message = "Unfinished", .onClose = answer("closed")});
    ShowDailog(&parent, {.message = "Leave?", .onOk = [&] { parent.removeFromParent(); }});
    tap("Button_Ok");
    // Gives a narration that had outlived its parent the time to call back.
    run(5);
    EXPECT_FALSE(open());
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Dialogs, AnOptionDialogIsLowerWithoutASubtitle) {
    // Without a parent layer no dialog is made, and the result is null.
    EXPECT_FALSE(ShowDialog({.content = "Nowhere to stand"}));
    const Node* tall = ShowDialog({.parentLayer = &root(),
                                   .content = "Give up Fern's story?",
                                   .subtitle = "You can start it again from this page.",
                                   .okStr = "Give up",
                                   .okFunc = answer("ok")});
    // Read before the tap, which closes the dialog and takes its nodes along.
    const double fullHeight = tall->at("Image_Bg").height();
    shot("dialog-option");
    tap("Button_Ok");
    const Node* low = ShowDialog({.parentLayer = &root(), .content = "Give up?", .cancelFunc = answer("cancel")});
    EXPECT_DOUBLE_EQ(low->at("Image_Bg").height(), fullHeight * 0.71);
    EXPECT_FALSE(showing("Text_Msg_Bottom"));
    tap("Button_Cancel");
    EXPECT_THAT(answers, ElementsAre("ok", "cancel"));
}

TEST_F(Dialogs, ATickedQuestionIsAnsweredOkFromThenOnEvenAfterCancel) {
    const ConfirmQuestion question{.content = "Ask the world for help with your furnace?",
                                   .onSure = answer("sure"),
                                   .onCancel = answer("cancel"),
                                   .rememberKey = "help"};
    // Two taps tick the box and untick it, so that cancel remembers nothing and the question is
    // put again. One tap leaves it ticked, and even cancel then stores the choice under "help".
    for (const int ticks : {2, 1}) {
        askToConfirm(root(), question);
        for (int i = 0; i < ticks; ++i) tap("Image_record");
        EXPECT_EQ(showing("Image_gou"), ticks == 1);
        shot("confirm-remember");
        tap("Button_canel");
    }
    // Now no layer is made, and onSure is called at once, which adds the third answer.
    EXPECT_FALSE(createInformationLayer(question));
    EXPECT_THAT(answers, ElementsAre("cancel", "cancel", "sure"));
}

TEST_F(Dialogs, AQuestionWithoutCancelCanOnlyBeAnsweredOk) {
    setGameLanguage("cn");
    askToConfirm(root(),
                 {.content = "下载的文件已损坏，请重新启动游戏。", .onSure = answer("sure"), .hideCancel = true});
    shot("confirm-plain");
    EXPECT_FALSE(showing("Button_canel") || showing("Image_record") || showing("Text_mess"));
    tap(Vec2{5, 5});
    // Aims at the middle of the screen at the button's height, so the lone button must have moved
    // to the centre to answer.
    tap(Vec2{VisibleSize.centre().x, node("Button_sure").worldBounds().centre().y});
    EXPECT_THAT(answers, ElementsAre("sure"));
    EXPECT_FALSE(showing("Text_content"));
}

}  // namespace
}  // namespace tess

/*
 * Plays fingers, wheel and keys against real widgets on a stage and checks what they report and
 * where they come to rest. The fixture places widgets by their lower left corner, moves a finger
 * in small steps with a tick after each, and gathers callbacks as words in one list. Time passes
 * only when a test advances the stage, so scrolls and flings repeat exactly. Coordinates count
 * upwards from the bottom, while list rows run down from the top.
 */
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/page_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace tess {
namespace {

using testing::ElementsAre;

class Widgets : public testing::Test {
protected:
    Widgets() {
        stage.replaceScene(scene);
        stage.tick();
    }

    template <class T>
    T& put(Rect where) {
        T& widget = scene->add<T>();
        widget.setAnchor({0, 0});
        widget.setPosition(where.origin());
        widget.setSize(where.size());
        return widget;
    }
    // 300 high at the origin, with rows of 100 that note their taps.
    ListView& listOf(int rows) {
        auto& list = put<ListView>({0, 0, 400, 300});
        for (int i = 0; i < rows; ++i) list.pushItem(make<Panel>(Size{400, 100})).onTap(note(std::to_string(i)));
        return list;
    }
    std::function<void()> note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
    // A drag that goes nowhere, so a finger resting half a second still counts as a tap.
    void tap(Vec2 point) { drag(point, point); }
    // In ten steps; the finger then rests for `hold` seconds before it lifts.
    void drag(Vec2 from, Vec2 to, double hold = 0.5) {
        // The rest before lifting decides between a plain drag and a fling: after half a second
        // the finger has no speed left, while with a hold of 0 the content keeps moving.
        stage.touches().begin(from);
        for (int step = 1; step <= 10; ++step) {
            stage.touches().move(from + (to - from) * step / 10);
            stage.tick();
        }
        stage.advance(hold);
        stage.touches().end(to);
    }

    Stage stage;
    Ref<Node> scene = make<Node>();
    std::vector<std::string> heard;
};

TEST_F(Widgets, ATapGoesToTheFrontmostWidgetThatTakesIt) {
    put<Panel>({0, 0, 500, 500}).onTap(note("back"));
    auto& front = put<Button>({0, 0, 100, 100});
    front.onTap(note("front"));
    // The changes pile up on the same button: by the last case it is also dimmed and no longer
    // swallows touches. Dimming alone changes nothing about who is tapped.
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[] {}, {"front"}},
        {[&] { front.setBright(false); }, {"front"}},
        {[&] { front.setSwallowsTouches(false); }, {"front", "back"}},
        {[&] { front.setEnabled(false); }, {"back"}}};
    for (const auto& [change, expected] : cases) {
        change();
        tap({50, 50});
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
}

TEST_F(Widgets, LiftingOutsideCancels) {
    auto& button = put<Button>({0, 0, 100, 100});
    TouchPhase last{};
    button.onTouch([&](TouchPhase phase, const Touch&) { last = phase; });
    button.onTap(note("tap"));
    drag({50, 50}, {300, 50});
    EXPECT_EQ(last, TouchPhase::Cancelled);
    EXPECT_FALSE(button.pressed());
    EXPECT_TRUE(heard.empty());
}

TEST_F(Widgets, AHandlerMayReplaceItselfAndRemoveItsWidget) {
    auto& button = put<Button>({0, 0, 100, 100});
    const Weak<Button> watched = &button;
    // The handler goes on using its captures after it has replaced itself, so the caller must keep
    // the closure alive. The word is long enough to live on the heap, where a memory checker would
    // notice a read after release.
    button.onTap([this, &button, word = std::string(64, 'x')] {
        button.onTap({});
        button.removeFromParent();
        heard.push_back(word);
    });
    tap({50, 50});
    stage.tick();
    EXPECT_THAT(heard, ElementsAre(std::string(64, 'x')));
    EXPECT_FALSE(watched);
}

TEST_F(Widgets, DraggingARowScrollsItsListInsteadOfTapping) {
    auto& list = listOf(10);
    list.onScrollEnded(note("ended"));
    drag({200, 20}, {200, 220});
    stage.advance(1);
    EXPECT_NEAR(list.offset(), 200, 1e-6);
    // With 200 scrolled away, rows 0 and 1 are above the list and row 2 fills the band from 200 to
    // 300. The row under the finger during the drag reports no tap.
    tap({200, 250});
    tap({200, 350});  // a row lies here, but beyond the list's edge
    EXPECT_THAT(heard, ElementsAre("ended", "2"));
}

TEST_F(Widgets, ARowThatPassesTouchesOnScrollsItsListOnce) {
    auto& list = listOf(0);
    for (int i = 0; i < 10; ++i) {
        auto& row = list.pushItem(make<ListView>(Size{400, 100}, Axis::Horizontal));
        auto& cell = row.pushItem(make<Panel>(Size{600, 100}));
        cell.onTap(note("cell"));
        // Cell and row both let touches through, so the same finger can reach the outer list by
        // more than one way. It must still move by 200, not by a multiple.
        cell.setSwallowsTouches(false);
        row.setSwallowsTouches(false);
    }
    drag({200, 20}, {190, 220});
    // Mostly sideways, so it moves the third row by 100 and leaves the outer list where it was,
    // despite the 10 upwards.
    drag({300, 250}, {200, 260});
    stage.advance(1);
    EXPECT_NEAR(list.offset(), 200, 1e-6);
    EXPECT_NEAR(dynamic_cast<ListView&>(*list.item(2)).offset(), 100, 1e-6);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Widgets, AFlingCoastsAndSpringsBackFromTheEnd) {
    auto& list = listOf(7);
    // Seven rows leave 400 to scroll. The finger covers 260 of it and the fling has to carry the
    // rest, past the end and back.
    drag({200, 20}, {200, 280}, 0);
    stage.advance(3);
    EXPECT_EQ(list.percent(), 100);
    EXPECT_FALSE(list.scrolling());
}

TEST_F(Widgets, TimedScrollsLandExactlyAndTheWheelStopsAtAModalPanel) {
    auto& list = listOf(10);
    list.scrollToPercent(37.5, 0.7);
    stage.advance(0.7);
    EXPECT_DOUBLE_EQ(list.percent(), 37.5);

    stage.touches().turnWheel({200, 100}, {0, 10});
    stage.advance(1);
    EXPECT_EQ(list.offset(), 0);
    // The list could scroll down from 0, so an unchanged offset shows that the panel above it kept
    // the wheel.
    put<Panel>({0, 0, 500, 500}).setTouchEnabled(true);
    stage.touches().turnWheel({200, 100}, {0, -1});
    stage.advance(1);
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(Widgets, AListFollowsItsItemsAndClonesInOrder) {
    auto& list = listOf(2);
    list.setItemMargin(10);
    list.insertItem(0, make<Panel>(Size{400, 50})).setName("first");
    list.item(1)->removeFromParent();
    list.item(0)->setSize({400, 80});
    stage.tick();
    // The first item fills 220 to 300; below a margin of 10 the next one spans 110 to 210. The
    // resize was made on the item itself, so the list has to notice it by the tick.
    EXPECT_EQ(list.item(1)->worldBounds(), (Rect{0, 110, 400, 100}));

    const auto copy = list.cloneAs<ListView>();
    ASSERT_EQ(copy->itemCount(), 2);
    EXPECT_EQ(copy->item(0)->name(), "first");
    EXPECT_EQ(copy->item(0)->parent(), &copy->content());
    // Called through Node, as code that knows nothing of lists would do it; the item count must
    // follow.
    static_cast<Node&>(*copy).removeAllChildren();
    EXPECT_EQ(copy->itemCount(), 0);
    EXPECT_EQ(list.itemCount(), 2);
}

TEST_F(Widgets, PagesSettleOnTheNearestOrFollowAFlick) {
    auto& pages = put<PageView>({0, 0, 1000, 300});
    for (int i = 0; i < 3; ++i) pages.addPage(make<Panel>());
    pages.onPageTurned([&](int page) { heard.push_back(std::to_string(page)); });
    drag({900, 100}, {600, 100});
    stage.advance(1);
    // 300 is less than half a page, so a slow drag falls back, and settling on the same page
    // reports no turn. The same distance as a flick turns it.
    EXPECT_EQ(pages.offset(), 0);
    drag({900, 100}, {600, 100}, 0);
    stage.advance(1);
    EXPECT_EQ(pages.offset(), 1000);
    EXPECT_THAT(heard, ElementsAre("1"));
}

TEST_F(Widgets, SlidersAndCheckBoxesReportOnlyWhatThePlayerDoes) {
    auto& slider = put<Slider>({0, 0, 200, 20});
    double reported = -1;
    slider.onChange([&](double percent) { reported = percent; });
    slider.setLimits(10, 90);
    // Not a number ends up at the lower limit. The -1 lies outside the range, so it shows that
    // setting values from code reported nothing.
    slider.setPercent(NAN);
    EXPECT_EQ(std::pair(slider.percent(), reported), std::pair(10.0, -1.0));
    drag({100, 10}, {900, 400});
    EXPECT_EQ(reported, 90);

    auto& box = put<CheckBox>({500, 500, 80, 80});
    box.onChange([&](bool checked) { heard.push_back(checked ? "on" : "off"); });
    box.setChecked(true);
    tap({540, 540});
    EXPECT_THAT(heard, ElementsAre("off"));
}

TEST_F(Widgets, ATextFieldEditsWholeCharacters) {
    auto& field = put<TextField>({0, 0, 300, 60});
    field.setMaxLength(4);
    field.onChange([&](const std::string& text) { heard.push_back(text); });
    tap({50, 30});
    ASSERT_EQ(stage.keyboardFocus(), &field);
    field.textComposed("ni");
    field.keyPressed(Key::Backspace);
    // The line break is dropped and the limit of 4 counts characters, not bytes, which leaves two
    // Chinese characters and "ab". The composition and the Backspace during it report no change.
    field.textEntered("你好\nabc");
    field.keyPressed(Key::Home);
    field.keyPressed(Key::Right);
    field.keyPressed(Key::Backspace);
    EXPECT_THAT(heard, ElementsAre("你好ab", "好ab"));

    field.setMasked(true);
    EXPECT_EQ(field.shownText(), "•••");
    tap({900, 900});
    EXPECT_FALSE(field.focused());
}

}  // namespace
}  // namespace tess

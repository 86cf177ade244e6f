#include <fstream>

#include "base/random.h"
#include "engine/ui/panel.h"
#include "tests/support/game_test.h"

namespace tess {
namespace {

using namespace testing;

// Shared by all scenes of the program, so the fixture clears it before each test.
std::vector<std::string> history;

class TellingScene : public ViewBase {
public:
    using ViewBase::ViewBase;

protected:
    void onEnter() override { history.push_back("enter " + name()); }
    void onExit() override { history.push_back("exit " + name()); }
};

class BrokenScene : public ViewBase {
public:
    // No such file exists, so this scene is registered but cannot be built. That sets it apart
    // from a name that was never registered.
    static constexpr auto RESOURCE_FILENAME = "Absent.csb";
    using ViewBase::ViewBase;
};

// Registration has to happen before any test runs, hence the constant at namespace level. The &&
// stops at the first failure, and the scenes after it would then be unknown.
const bool registered = registerScene<TellingScene>("First") && registerScene<TellingScene>("Second") &&
                        registerScene<BrokenScene>("Broken");

struct ReportingDevice : Device {
    bool reportCrash(const std::string& message, const std::string&) override {
        reports.push_back(message);
        return true;
    }
    std::vector<std::string> reports;
};

class Scenes : public GameTest {
protected:
    Scenes() { history.clear(); }
};

TEST_F(Scenes, TheOldOneExitsAndIsGoneBeforeTheNewOneEnters) {
    const auto app = startGame(1, "First");
    run(0.1);
    // A weak reference, because a strong one would keep the old scene alive and defeat the check
    // that it is gone.
    const auto first = weak(app->view());
    first->getApp().enterScene("Second");
    run(0.1);
    EXPECT_THAT(history, ElementsAre("enter First", "exit First", "enter Second"));
    EXPECT_FALSE(first);
    EXPECT_EQ(App, app.get());
}

TEST_F(Scenes, OneThatCannotBeMadeIsReportedAndTheRunningOneStays) {
    const auto reporter = make<ReportingDevice>();
    platform().device = reporter;
    for (const char* name : {"Nowhere", "Broken"}) {
        const auto app = startGame(1, name);
        run(0.1);
        EXPECT_EQ(stage().scene()->name(), "EmptyScene");
        EXPECT_THAT(takeFaults(), Contains(HasSubstr("stack traceback")));
    }
    // The messages are compared whole, so a change of wording in the code has to be repeated here.
    EXPECT_THAT(reporter->reports,
                ElementsAre(R"(AppBase:createView() - not found view "Nowhere" in search paths "app.views")",
                            R"(ViewBase:createResourceNode() - load resouce node from file "Absent.csb" failed)"));
}

TEST_F(Scenes, UpdatedFilesShadowShippedOnes) {
    const auto folder = files().writableFolder() / "update/res/shader";
    // The updated file is in place before the game starts, and reading the usual path afterwards
    // must give the new content.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Gray.fsh") << "updated";
    const auto app = startGame(1, "First");
    EXPECT_EQ(files().read("res/shader/Gray.fsh"), "updated");
}

TEST_F(Scenes, TheDiceAreSeededFromTheTimeReversed) {
    // The digits of the time are reversed and the first six are kept: 1700001000 becomes
    // 0001000071, and 000100 is 100. In the same way 1700000123 gives 321000.
    EXPECT_EQ(seedFromTime(1700001000), 100u);
    // The clock counts milliseconds, and the last three digits do not enter the seed.
    platform().wallClock = [] { return 1700000123'456; };
    MyApp app;
    // Both generators must be compared on their first draw, so nothing may draw from the dice
    // between making the app and this line.
    EXPECT_EQ(dice().fraction(), Random(321000).fraction());
}

TEST_F(Scenes, TheOverlaysKeepTouchesFromWhatLiesBelow) {
    int taps = 0;
    // This panel fills the screen below the overlays and counts every tap that gets through. Of
    // the three taps only the last one does.
    Panel_System->add<Panel>(VisibleSize).onTap([&] { ++taps; });
    NowRunScene->showLoading("Saddling up");
    EXPECT_THAT(shownTexts(), Contains("Saddling up"));
    // Called without a text, the overlay must replace the earlier one with a default that is not
    // empty.
    NowRunScene->showLoading();
    EXPECT_THAT(node("Text_info").shownText(), AllOf(Not(IsEmpty()), Ne("Saddling up")));
    EXPECT_TRUE(showing("Text_info") && showing("Image_Loading"));
    EXPECT_EQ(node("WaitingLayer").opacity(), 255);
    run(0.25);
    // A quarter of a second makes a quarter turn, give or take a frame or so.
    EXPECT_NEAR(node("Image_Loading").rotation(), 90, 7);
    shot("waiting");
    tap(Vec2{10, 10});
    // One call is enough although the overlay was shown twice, so the calls are not counted
    // against each other.
    NowRunScene->hideLoading();
    NowRunScene->showTouchMask();
    tap(Vec2{10, 10});
    EXPECT_EQ(taps, 0);
    NowRunScene->hideTouchMask();
    tap(Vec2{10, 10});
    EXPECT_EQ(taps, 1);
}

TEST_F(Scenes, TuningParametersAreReadOnceARun) {
    loadRuntimeSettings();
    EXPECT_EQ(TownEyeshot, 120);
    TestTables updated({{"SystemPar", R"({id="RangeOfNoHappen", par=5})"}});
    // The changed table would give another value, but the settings were already read in this run
    // and stay as they are.
    loadRuntimeSettings();
    EXPECT_EQ(TownEyeshot, 120);
}

}  // namespace
}  // namespace tess

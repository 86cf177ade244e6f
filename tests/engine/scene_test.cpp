/*
 * Checks the scene tree as it runs: timers and actions, touches, names, coordinates, cloning and
 * moves between parents. The fixture holds a stage with an empty root, and callbacks append words
 * to a shared list whose order the tests compare. Time moves only when a test calls tick() or
 * advance(), so the results are repeatable.
 */
#include <map>

#include "engine/draw/sprite.h"
#include "engine/scene/stage.h"
#include "tests/support/faults.h"

namespace tess {
namespace {

using testing::ElementsAre;

struct Scene : testing::Test {
    Stage stage;
    Ref<Node> root = make<Node>();
    std::vector<std::string> heard;

    Scene() {
        stage.replaceScene(root);
        stage.tick();
    }
    // The text is captured by value, so the callback may run long after the call that made it.
    std::function<void()> note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
    Node& listening(Node& parent, std::string name, int zOrder, bool swallows) {
        Node& node = parent.addChild(make<Node>(), zOrder);
        // Claiming each touch in began is what earns the node its ended call. The nodes get no
        // size and still hear the touch.
        node.listenToTouches({.began = [](const Touch&) { return true; },
                              .ended = [this, name](const Touch&) { heard.push_back(name); },
                              .swallows = swallows});
        return node;
    }
    void tap() {
        stage.touches().begin({1, 1});
        stage.touches().end({1, 1});
    }
};

TEST_F(Scene, IntervalTimersCarryTheirRemainder) {
    int runs = 0;
    double told = 0;
    // At sixty ticks a second the interval falls between ticks. A timer that dropped the excess
    // would fire every second tick, 300 times in 10 seconds instead of 500.
    stage.scheduler().every(*root, 0.02, [&](double seconds) { ++runs, told += seconds; });
    stage.advance(10);
    EXPECT_EQ(runs, 500);
    EXPECT_NEAR(told, 10, 1e-6);
}

// However much game time a tick holds, the nth of a chain of one-second steps, each started by the one before, fires
// in the tick that reaches n seconds, as a repeating timer does; whether actions or timers, on any node, start them.
TEST_F(Scene, ChainedStepsKeepTimeAsRepeatingTimersDo) {
    constexpr int kSteps = 21;
    for (const double scale : {1.0, 0.7, 1.8}) {
        stage.setTimeScale(scale);
        const double tick = Stage::kTickSeconds * scale;
        double now = 0;
        std::map<std::string, std::vector<double>> fired;
        Node& owner = root->add();
        Node &first = owner.add(), &second = owner.add();
        // Keeps an action running on second throughout, so steps are added to a busy node as well
        // as to first, which may be idle.
        second.run(act::forever(act::delay(1000)));
        // Returns whether the chain should go on, which ends it after kSteps entries.
        const auto record = [&](const std::string& chain) {
            fired[chain].push_back(now);
            return fired[chain].size() < kSteps;
        };
        std::function<void()> byTimer = [&] {
            if (record("timers")) stage.scheduler().after(owner, 1, byTimer);
        };
        std::function<void(int)> byActions = [&](int step) {
            // Alternating between two nodes makes a step start on a node other than the one whose
            // action is just running.
            if (record("actions")) (step % 2 ? first : second).after(1, [&, step] { byActions(step + 1); });
        };
        std::function<void(int)> byBoth = [&](int step) {
            if (!record("both")) return;
            const auto next = [&, step] { byBoth(step + 1); };
            if (step % 2) {
                stage.scheduler().after(owner, 1, next);
            } else {
                second.after(1, next);
            }
        };
        stage.scheduler().after(owner, 1, byTimer);
        first.after(1, [&] { byActions(0); });
        first.after(1, [&] { byBoth(0); });
        stage.scheduler().every(owner, 1, [&](double) { record("repeating"); });
        for (int n = 0; n < (kSteps + 1) / tick; ++n) {
            // Counted before the tick, so callbacks record the time that the tick reaches.
            now += tick;
            stage.tick();
        }
        for (const char* chain : {"timers", "actions", "both", "repeating"}) {
            ASSERT_GE(fired[chain].size(), kSteps) << chain << " at " << scale;
            for (int n = 1; n <= kSteps; ++n) {
                // At scale 1.8 a tick is 0.03 s, so step 1 fires at 1.02 and step 2 must fire at
                // 2.01. Counting a full second from 1.02 would give 2.04, outside the range from 2
                // to 2.03.
                EXPECT_THAT(fired[chain][n - 1], testing::AllOf(testing::Ge(n - 1e-6), testing::Lt(n + tick - 1e-6)))
                    << chain << " step " << n << " at " << scale;
            }
        }
        // The callbacks refer to locals of this pass, so their nodes and timers must go before it
        // ends.
        owner.removeFromParent();
        stage.tick();
    }
}

TEST_F(Scene, TimersEndWithTheirOwnerAndSurviveAThrow) {
    Node& owner = root->add();
    // An interval of 0 would run on every tick, but the owner's removal ends it after one run. The
    // throw comes last and must neither stop the other timer nor leave this one counted.
    stage.scheduler().every(owner, 0, [&](double) {
        owner.removeFromParent();
        heard.push_back("ran");
        throw std::runtime_error("oops");
    });
    stage.scheduler().after(*root, 0, note("next"));
    stage.advance(1);
    EXPECT_THAT(heard, ElementsAre("ran", "next"));
    EXPECT_EQ(stage.scheduler().count(), 0);
    expectFault("oops");
}

TEST_F(Scene, PauseAndScaleGovernGameTimeOnly) {
    root->after(1, note("action"));
    stage.scheduler().after(*root, 1, note("timer"));
    // The steady scheduler ignores pause and scale, so it alone fires during the paused 2 seconds.
    stage.steadyScheduler().after(*root, 1, note("steady"));
    stage.setPaused(true);
    stage.advance(2);
    EXPECT_THAT(heard, ElementsAre("steady"));
    stage.setPaused(false);
    stage.setTimeScale(0.5);
    // At half speed 1.9 seconds are 0.95 of game time, and the next 0.1 completes the one second.
    stage.advance(1.9);
    EXPECT_EQ(heard.size(), 1);
    stage.advance(0.1);
    EXPECT_THAT(heard, ElementsAre("steady", "action", "timer"));
}

TEST_F(Scene, MovesAddUpAndLandExactly) {
    Node& both = root->add();
    both.run(act::moveBy(1, {100, 0}));
    // Two moves run at once on one node, so each must add its own change instead of setting a
    // position. The jump is back at height 0 when it ends, leaving (100, 30).
    both.run(act::jumpBy(0.5, {0, 30}, 80, 2));
    Node& exact = root->add();
    exact.run({act::moveTo(0, {0.1, 0.7}), act::moveTo(0.3, {333.3, 0.3}).eased(ease::backOut)});
    stage.advance(1);
    EXPECT_LT(both.position().distanceTo({100, 30}), 1e-6);
    // Compared without tolerance: start plus difference may miss 333.3 by a rounding error, so the
    // end has to be the target itself.
    EXPECT_EQ(exact.position(), (Vec2{333.3, 0.3}));
}

TEST_F(Scene, ACallbackMayRemoveItsNodeWhichCancelsWhatFollows) {
    Node& node = root->add();
    // The tree holds the last reference, so the node dies during its own action. The weak
    // reference can still be asked afterwards, unlike node.
    const Weak<Node> watched = &node;
    node.run({act::call([&] { node.removeFromParent(); }), act::call(note("after"))});
    node.add().after(0, note("child"));
    stage.tick();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(watched);
}

TEST_F(Scene, ActionsRestWhileDetachedAndFollowTheirSpeed) {
    const auto node = make<Node>();
    // The rate is shared with the action, so changing it later affects movement already under way.
    const auto rate = make<double>(1);
    node->run(act::speed(act::forever(act::moveBy(0.25, {25, 0})), rate));
    node->run(act::forever(act::call(note("tick"))));
    stage.advance(1);
    root->addChild(node);
    stage.advance(1);
    *rate = 2;
    root->add().addChild(node);
    stage.advance(1);
    // Nothing for the detached second, then 4 * 25 = 100 at rate 1 and 200 at rate 2. The second
    // action counts ticks: 60 in each of the two attached seconds, even across the change of
    // parent.
    EXPECT_NEAR(node->x(), 300, 1e-6);
    EXPECT_EQ(heard.size(), 120);
}

TEST_F(Scene, TouchesGoFrontToBackUntilSwallowed) {
    listening(*root, "never", -2, true);
    Node& parent = listening(*root, "parent", 0, false);
    listening(parent, "behind", -1, true);
    // Pinned because the node is removed below while the test still uses it.
    const auto top = pin(listening(*root, "top", 1, false));
    listening(*root, "hidden", 2, true).setVisible(false);
    tap();
    // "top" and "parent" let the touch through, and "behind", drawn below its parent, swallows it
    // before "never". "hidden" is in front of all but invisible.
    EXPECT_THAT(heard, ElementsAre("top", "parent", "behind"));

    heard.clear();
    stage.touches().begin({1, 1});
    top->removeFromParent();
    stage.touches().end({1, 1});
    // A node that leaves between the beginning and the end of a touch hears no end.
    EXPECT_THAT(heard, ElementsAre("parent", "behind"));
}

TEST_F(Scene, NamesReachTheNearestAndLatestAndAMissingOneIsReported) {
    root->setName("Root");
    Node& box = root->add();
    box.add().setName("Twin");
    Node& later = box.addChild(make<Node>(), -5);
    later.setName("Twin");
    box.add().add().setName("Twin");
    // The third "Twin" is deeper and loses to the nearer two. Of those the one added later wins,
    // although its z-order of -5 puts it behind.
    EXPECT_EQ(root->find("Twin"), &later);
    // Even for a missing node at() returns something that can be called, so the caller goes on and
    // the fault tells what was sought.
    root->at<Sprite>("Twin/Gone").setVisible(false);
    expectFault("no Sprite \"Twin/Gone\" below \"Root\"");
}

TEST_F(Scene, PointsConvertThroughAnchorRotationAndMirror) {
    Node& outer = root->add();
    outer.setPosition(100, 100);
    outer.setRotation(90);
    Node& inner = outer.add();
    inner.setSize({40, 20});
    inner.setAnchor({0.5, 0});
    inner.setScaleX(-2);
    // From the anchor at (20, 0) the point is (20, 20), and the mirrored scale makes it (-40, 20).
    // Turning 90 degrees clockwise gives (20, 40), and the outer position adds 100 to each.
    EXPECT_LT(inner.toWorld({40, 20}).distanceTo({120, 140}), 1e-9);
    EXPECT_LT(inner.toLocal({120, 140}).distanceTo({40, 20}), 1e-9);
}

TEST_F(Scene, ClonesAndTheirChildrenFollowTheScreen) {
    const auto model = make<ColourLayer>();
    Node& corner = model->add();
    corner.setName("Corner");
    corner.setNormalisedPosition({1, 0.5});
    // Moving the node after the normalised position leaves an offset of -20 that must survive both
    // cloning and resizing: 1440 - 20 = 1420.
    corner.setX(corner.x() - 20);
    Node& copy = root->addChild(model->clone());
    stage.setVisibleSize({1440, 1080});
    EXPECT_EQ(copy.typeName(), "ColourLayer");
    EXPECT_EQ(copy.at("Corner").position(), (Vec2{1420, 540}));
}

TEST_F(Scene, AListenerThatCancelsTheTouchItClaimsHearsNothingOfTheNext) {
    bool first = true;
    root->listenToTouches({.began =
                               [&](const Touch&) {
                                   // The touch is cancelled before this callback returns true to
                                   // claim it. The claim must not outlive the touch, or the second
                                   // tap, which is refused, would still be heard as "ended".
                                   if (first) stage.touches().cancel();
                                   return std::exchange(first, false);
                               },
                           .ended = [this](const Touch&) { heard.push_back("ended"); },
                           .cancelled = [this](const Touch&) { heard.push_back("cancelled"); }});
    tap();
    tap();
    EXPECT_THAT(heard, ElementsAre("cancelled"));
}

TEST_F(Scene, ANodeThatMovesItselfAsItLeavesHasOneParent) {
    struct Runaway : Node {
        Node* refuge = nullptr;
        void onExit() override {
            // Clearing refuge first keeps a further onExit from moving the node again, and pin()
            // holds the node while it changes parents.
            if (refuge) std::exchange(refuge, nullptr)->addChild(pin(this));
        }
    };
    Node &refuge = root->add(), &cage = root->add();
    Runaway& runaway = root->add<Runaway>();
    runaway.refuge = &refuge;
    // Leaving root triggers the move to refuge in the middle of this call. The inner move wins,
    // and cage must not list a child whose parent is another node.
    cage.addChild(pin(&runaway));
    EXPECT_EQ(runaway.parent(), &refuge);
    EXPECT_TRUE(cage.children().empty());
}

}  // namespace
}  // namespace tess

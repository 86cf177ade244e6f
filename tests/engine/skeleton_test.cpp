/*
 * Builds a small two-bone knight from an atlas and a JSON rig held in strings, then puts it
 * through playback, attachments, skins and broken input. The fixture's tests step the rig and
 * compare the list its callbacks fill, or the box around the posed pieces. The pose test leaves
 * the player out and samples a Pose at a chosen time. The expected numbers can be worked out by
 * hand from the two strings.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_data.h"
#include "tests/support/faults.h"

namespace tess {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The axe is turned and trimmed: its 16 by 8 pixels take up 8 by 16 on the page, and belong 4 from
// the left edge of an untrimmed 20 by 10 picture.
const std::string kAtlas = R"(
knight.png
size: 64, 64
filter: Linear, Linear
sword
  rotate: false
  xy: 0, 0
  size: 20, 10
axe
  rotate: true
  xy: 32, 0
  size: 16, 8
  orig: 20, 10
  offset: 4, 0
)";

// The belt has no attachment, so the hand alone yields a piece to draw. The event's default text,
// "usual", holds unless a key brings its own, as the one at 0.5 does.
const std::string kJson = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "sword"}, {"name": "belt", "bone": "root"}],
  "skins": {
    "default": {"hand": {"sword": {"x": 10, "width": 20, "height": 10}, "axe": {"width": 20, "height": 10}}},
    "giant": {"hand": {"sword": {"width": 200, "height": 100}}}},
  "events": {"hit": {"string": "usual"}},
  "animations": {
    "swing": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "events": [{"time": 0, "name": "hit"}, {"time": 0.5, "name": "hit", "string": "hard"}]},
    "curves": {"bones": {"arm": {
      "rotate": [{"time": 0, "angle": 350}, {"time": 1, "angle": 30}],
      "translate": [{"time": 0, "curve": "stepped"}, {"time": 1, "x": 50}],
      "scale": [{"time": 0, "curve": [0.5, 0, 1, 1]}, {"time": 1, "x": 2}]}}},
    "swap": {
      "slots": {"hand": {"attachment": [{"time": 0.5, "name": "axe"}],
                         "color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ff0000ff"}]}},
      "drawOrder": [{"time": 0.5, "offsets": [{"slot": "hand", "offset": 1}]}]}}})";

Ref<const SkeletonData> knightData() {
    return make<const SkeletonData>(parseSkeleton("rigs/knight.json", kJson, kAtlas));
}

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        knight->onStart([this](const std::string& animation) { calls.push_back("start " + animation); });
        knight->onComplete([this](const std::string& animation) { calls.push_back("end " + animation); });
        knight->onEvent(
            [this](const auto&, const auto& name, const auto& text) { calls.push_back(name + " " + text); });
    }

    void expectBounds(Rect wanted) const {
        const Rect bounds = knight->poseBounds();
        EXPECT_NEAR(bounds.origin().distanceTo(wanted.origin()), 0, 0.01);
        EXPECT_NEAR(bounds.width, wanted.width, 0.01);
        EXPECT_NEAR(bounds.height, wanted.height, 0.01);
    }

    Ref<Skeleton> knight = make<Skeleton>(knightData());
    std::vector<std::string> calls;
};

TEST_F(SkeletonTest, ALongStepSkipsNoEventAndNoLoopEnd) {
    knight->setAnimation("swing", true);
    knight->setTimeScale(2);
    knight->advance(1.1);
    // At double speed 1.1 seconds cover 2.2 of a one-second loop: two whole rounds, then 0.2 of a
    // third, which reaches the event at 0 but not the one at 0.5.
    EXPECT_THAT(calls, ElementsAre("start swing", "hit usual", "hit hard", "end swing", "hit usual", "hit hard",
                                   "end swing", "hit usual"));
}

TEST_F(SkeletonTest, APlayThroughEndsOnceOnTimeAndHoldsItsLastPose) {
    knight->setAnimation("swing", false);
    for (int tick = 0; tick < 60; ++tick) knight->advance(1.0 / 60);
    EXPECT_EQ(calls.back(), "end swing");
    knight->advance(5);
    EXPECT_EQ(calls.size(), 4);
    // At 90 degrees the sword's centre, 10 along the arm, lies at (100, 10), and its 20 by 10 box
    // stands upright.
    expectBounds({95, 0, 10, 20});

    knight->clearTracks();
    knight->setToSetupPose();
    expectBounds({100, -5, 20, 10});
}

TEST_F(SkeletonTest, AStoppedOrReplacedAnimationFallsSilent) {
    // Takes the place of the recording handler, so hits no longer reach the list. Clearing the
    // tracks at the first hit must also silence the second hit and the end.
    knight->onEvent([&](const auto&...) { knight->clearTracks(); });
    knight->setAnimation("swing", false);
    knight->advance(5);
    knight->advance(5);
    knight->onEvent([&](const auto&...) { knight->setAnimation("swap", false); });
    knight->setAnimation("swing", true);
    knight->advance(5);
    EXPECT_THAT(calls, ElementsAre("start swing", "start swing", "start swap"));
}

TEST_F(SkeletonTest, AHandlerMayDropTheRig) {
    const Weak<Skeleton> watched = knight;
    // The handler drops its own closure and then the last strong reference while advance() still
    // has loop ends to go. Both must stay alive until the call is done with them.
    knight->onComplete([&](const auto&) {
        knight->onComplete({});
        knight->onEvent({});
        knight.reset();
    });
    knight->setAnimation("swing", true);
    watched->advance(3);
    EXPECT_FALSE(watched);
}

TEST_F(SkeletonTest, AChosenAttachmentOutlastsPlaybackAndBelongsToOneNode) {
    const auto twin = make<Skeleton>(knight->data());
    // An empty name is a choice too: show nothing. It withstands the setup pose and the axe key at
    // 0.5, while the twin on the same data follows that key.
    knight->setAttachment("hand", "");
    for (const auto& rig : {knight, twin}) {
        rig->setToSetupPose();
        rig->setAnimation("swap", false);
        rig->advance(0.6);
    }
    EXPECT_EQ(knight->attachment("hand"), "");
    EXPECT_EQ(twin->attachment("hand"), "axe");

    knight->forgetAttachments();
    // The axe key counts again without another step. The untrimmed picture, centred on x 100,
    // starts at 90, and the trimmed part 4 further on.
    expectBounds({94, -5, 16, 8});
    knight->setSkin("giant");
    knight->setAttachment("hand", "sword");
    expectBounds({0, -50, 200, 100});
}

TEST_F(SkeletonTest, UnknownNamesAreLoggedAndChangeNothing) {
    knight->setAnimation("swing", true);
    EXPECT_FALSE(knight->setAnimation("dance", true));
    EXPECT_FALSE(knight->setAttachment("hand", "spoon"));
    EXPECT_FALSE(knight->setAttachment("tail", "sword"));
    expectFault("rigs/knight.json");
    EXPECT_EQ(knight->animationName(), "swing");
    EXPECT_EQ(knight->attachment("hand"), "sword");

    EXPECT_FALSE(Skeleton::load("nowhere.json", "nowhere.atlas"));
    expectFault("nowhere.json");
}

TEST(SkeletonPose, FollowsCurvesColoursAndDrawOrder) {
    const auto data = knightData();
    Pose pose(*data);
    pose.set(data->findAnimation("curves"), 0.5f);
    // From 350 to 30 the short way is 40 degrees up, so halfway is 370, not 190. The stepped x
    // keeps its setup value until the next key, and the curve holds the scale well below the 1.5
    // of a straight line.
    EXPECT_NEAR(pose.bones()[1].rotation, 370, 0.01);
    EXPECT_EQ(pose.bones()[1].x, 100);
    EXPECT_NEAR(pose.bones()[1].scaleX, 1.276, 0.01);

    const auto* swap = data->findAnimation("swap");
    EXPECT_THAT(swap->drawOrder[0].value, ElementsAre(1, 0));
    pose.set(swap, 0.5f);
    std::vector<Colour> colours;
    pose.forEachPiece([&](const Pose::Piece& piece) {
        colours.push_back(piece.colour);
        // The axe lies turned, so its lower left corner is at the lower right of its place on the page.
        EXPECT_EQ(piece.attachment.texture[0].x * 64, 40);
        EXPECT_EQ(piece.attachment.texture[0].y * 64, 16);
    });
    EXPECT_THAT(colours, ElementsAre(Colour{255, 128, 128}));
}

// Changes the first match. If there is none, replace() throws std::out_of_range, so a stale
// snippet fails the test instead of passing unchanged input.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(SkeletonFile, BadInputNamesTheFile) {
    const std::pair<std::string, std::string> cases[] = {
        {kJson.substr(0, 300), kAtlas},
        {"[]", kAtlas},
        {kJson, kAtlas.substr(0, 60)},
        {kJson, replaced(kAtlas, "64, 64", "wide")},
        {replaced(kJson, R"("parent": "root")", R"("parent": "arm")"), kAtlas},
        {replaced(kJson, R"("offset": 1)", R"("offset": 9)"), kAtlas},
        {replaced(kJson, R"("time": 1, "angle": 90)", R"("time": -1)"), kAtlas},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { parseSkeleton("rigs/knight.json", bad.first, bad.second); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("rigs/knight.json")));

    // An attachment of an unsupported type is milder: it is reported as a fault, and parsing does
    // not throw.
    parseSkeleton("rigs/knight.json", replaced(kJson, R"("axe": {)", R"("axe": {"type": "mesh", )"), kAtlas);
    expectFault("\"mesh\"");
}

}  // namespace
}  // namespace tess

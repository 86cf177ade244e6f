/*
 * Bakes small rigs from text and checks the skeleton, the placing of bones and the errors. The
 * fixture supplies a plan with a few bones, one slot and a resting pose, and each test adds a rig
 * that builds on it. Most tests run the jobs of the registered step and read the files they made;
 * one asks the rig classes for bone matrices directly.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "bake/rig/motion.h"
#include "bake/step.h"

namespace tess::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class RigsTest : public testing::Test {
protected:
    RigsTest() {
        // The hip rests 40 above the foot, as y points down here, and the leg is 40 long, so it
        // just reaches.
        content.add("rigs/plans.xml", R"(<rigs><plan name="puppet" path="puppets/#" ARM="stick">
            <bone name="figure"/><bone name="hip" parent="figure" at="0 -40"/><bone name="foot" parent="figure"/>
            <bone name="leg" parent="hip" reach="foot" length="40"/><bone name="grip" parent="hip" upright="yes"/>
            <slot name="ARM" bone="hip"/><pose name="stand" hip="10"/></plan>
            <part name="stick"><box d="0 0 10 40" fill="#f00"/></part></rigs>)");
    }

    // The body starts on line 2.
    const Source& rig(const std::string& body) {
        return content.add("rigs/test.xml", "<rigs><import file=\"rigs/plans.xml\"/><rig id=\"7\" from=\"puppet\">\n" +
                                                body + "</rig></rigs>");
    }
    Outputs bake(const std::string& body) {
        rig(body);
        Outputs outputs;
        for (const Job& job : std::ranges::find(registeredSteps(), "rigs", &Step::name)->plan(content))
            job.run(outputs);
        return outputs;
    }

    Content content;
};

TEST_F(RigsTest, WritesASkeletonWithYUpAndNoKeyMoreThanHalfATurnFromTheLast) {
    const Outputs outputs = bake(R"(<animation name="ATTACK">
        <key t="0"/><key t="1" hip="360 0 -6" ease="even" event="ATTACK"/></animation>)");
    EXPECT_THAT(outputs.files.at("res/puppets/7.atlas"), HasSubstr("7.png"));
    const auto json = nlohmann::json::parse(outputs.files.at("res/puppets/7.json"));

    const auto& stick = json["skins"]["default"]["ARM"]["ARM"];
    // The stick's box runs from 0 0 to 10 40, so its middle is at 5 20, and with y pointing up
    // that becomes 5 -20.
    EXPECT_NEAR(stick["x"], 5, 0.6);
    EXPECT_NEAR(stick["y"], -20, 0.6);
    const auto& hip = json["animations"]["ATTACK"]["bones"]["hip"];
    EXPECT_EQ(hip["translate"].size(), 2);
    EXPECT_EQ(hip["translate"][1]["y"], 6);
    // The full turn needs keys in between, as a player takes the shorter way between two angles
    // and would not turn at all. The last angle is the resting 10 plus 360, with its sign
    // reversed.
    EXPECT_EQ(hip["rotate"].size(), 4);
    EXPECT_EQ(hip["rotate"].back()["angle"], -370);
    EXPECT_EQ(json["animations"]["ATTACK"]["events"][0]["time"], 1);
}

TEST_F(RigsTest, LegsReachTheirFeetAndGripsStayUpright) {
    const RigFile file(content, rig(R"(<pose name="lunge" hip="25 30 10" grip="90"/>)"));
    const Design design = file.design(file.rigs().at(0));
    const auto placed = stanceOf(file.art(), design, "stand lunge").matrices(design);

    // The pose moves the hip from 0 -40 to 30 -30, about 42.4 from the foot and so further than
    // the leg's length. The leg's end still has to land on the foot.
    const Matrix legEnd = placed[design.boneIndex("leg")] * Matrix::of({.y = 40});
    EXPECT_NEAR(legEnd.origin().distanceTo({0, 0}), 0, 1e-6);
    // The grip hangs on a tilted hip, but its 90 degrees count from upright, so b, the sine, is 1.
    EXPECT_NEAR(placed[design.boneIndex("grip")].b, 1, 1e-6);
}

TEST_F(RigsTest, ABadSourceIsNamedWithItsLine) {
    // An animation with ATTACK in its name needs the event of that name. Two keys at the same time
    // are not in order, and the hip cannot hang on the leg, which itself hangs on the hip.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<animation name="BIG_ATTACK"><key t="0"/><key t="1"/></animation>)", "no \"ATTACK\" event"},
        {R"(<animation name="A"><key t="0"/><key t="1" hop="3"/></animation>)", "no bone \"hop\""},
        {R"(<animation name="A"><key t="0"/><key t="1" pose="sit"/></animation>)", "no pose \"sit\""},
        {R"(<animation name="A"><key t="0"/><key t="0"/></animation>)", "in order"},
        {R"(<bone name="hip" parent="leg"/>)", "after its parent"},
        {R"(<set name="x" from="nothing"/>)", "no plan \"nothing\""},
        {R"(<bone name="focus"/><portrait file="x.png" anchor=".5 .99" height="100"/>)", "does not fit"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { bake(bad.first); },
                    ThrowsMessage<BakeError>(testing::AllOf(HasSubstr("rigs/test.xml:2"), HasSubstr(bad.second))));
}

TEST_F(RigsTest, ARigWhoseAttributesStartOnTheNextLineIsBakedToo) {
    // The body closes the first rig and opens a second one with a line break right after the tag's
    // name, so finding rigs by "<rig " would miss it.
    EXPECT_TRUE(bake("</rig><rig\nid=\"8\" from=\"puppet\">").files.contains("res/puppets/8.json"));
}

}  // namespace
}  // namespace tess::bake

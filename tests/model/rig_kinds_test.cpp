// The two kinds of rig that report no events.
#include <fstream>

#include "model/figure/animation.h"
#include "tests/support/figure_test.h"

namespace tess {
namespace {

// Writes its rigs to a temporary folder that is searched first, so the tests need no real assets.
// The two soldiers differ in armature type, and equal male and female avatar ids make the sex of a
// figure irrelevant.
class RigKinds : public FigureTest {
protected:
    RigKinds() {
        files().addSearchPathFront(assets_.path());
        for (const char* rig : {"armatures/character/7/skeleton", "8c/8c", "Sparks/Sparks"}) writeRig(rig);
        tables.put("Soldiers", R"(
            {soldierId=1, name="Heron", armatureType=_ArmatureType_DragonBones, maleAvatarId=7, famaleAvatarId=7},
            {soldierId=2, name="Toad", armatureType=_ArmatureType_Engine, maleAvatarId=8, famaleAvatarId=8})");
    }

    // One bone, which every animation turns for a second.
    void writeRig(const std::string& name) {
        const std::filesystem::path stem = assets_.path() / name;
        // An output stream does not create missing folders; without this the files would silently
        // not be written.
        std::filesystem::create_directories(stem.parent_path());
        std::ofstream(stem.string() + ".atlas") << "page.png\nsize: 8, 8\n";
        std::ofstream json(stem.string() + ".json");
        // The empty "still" comes first so that each action in the loop can begin with a comma.
        json << R"({"bones": [{"name": "root"}], "animations": {"still": {})";
        for (const char* action : {"idle", "move", "hurt", "GUARD"})
            json << ",\"" << action << R"(": {"bones": {"root": {"rotate": [{"time": 0}, {"time": 1, "angle": 9}]}}})";
        json << "}}";
    }

    TemporaryFolder assets_;
};

TEST_F(RigKinds, ASoldierRigReadAheadIsWhatItsFiguresWear) {
    tables.put("Soldiers", "{soldierId=3, name='Wolf', armatureId=5}, {soldierId=4, name='Boar', armatureId=6}");
    const auto write = [&](int id, std::string_view json) {
        const std::filesystem::path stem = assets_.path() / fmt::format("armatures/soldiers/{0}/{0}", id);
        std::filesystem::create_directories(stem.parent_path());
        std::ofstream(stem.string() + ".atlas") << "page.png\nsize: 8, 8\n";
        std::ofstream(stem.string() + ".json") << json;
    };
    write(5, R"({"bones": [{"name": "root"}], "animations": {"IDLE": {}}})");
    // The JSON breaks off inside the array, so reading this rig ahead must fail.
    write(6, R"({"bones": [)");
    prefetchSoldierRig(3);
    prefetchSoldierRig(4);
    // With the files gone, an armature can only come from what was read ahead.
    std::filesystem::remove_all(assets_.path() / "armatures/soldiers");

    const _character& wolf = place({.soldierId = 3});
    ASSERT_TRUE(wolf.getArmature());
    // Equal data pointers show that figures of one soldier share a single loaded rig.
    EXPECT_EQ(place({.soldierId = 3}).getArmature()->data(), wolf.getArmature()->data());
    EXPECT_FALSE(place({.soldierId = 4}).getArmature());
    // The broken rig leaves its figure without an armature and is reported under its file name.
    expectFault("armatures/soldiers/6/6.json");
}

TEST_F(RigKinds, AFigurePlaysActionsByTheirOwnNamesAtItsOwnPace) {
    // Each rig has both animations, so it is the armature type that decides whether an injury
    // plays "hurt" or "GUARD".
    for (const auto& [soldierId, parry] : {std::pair{1, "hurt"}, {2, "GUARD"}}) {
        SCOPED_TRACE(soldierId);
        _character& figure = place({.soldierId = soldierId});
        ASSERT_TRUE(figure.getArmature());
        EXPECT_EQ(place({.soldierId = soldierId}).getArmature()->data(), figure.getArmature()->data());

        figure.showInjured(true);
        // The action lasts one second, so its name is still reported after it has run out.
        run(1.5);
        EXPECT_EQ(animationOf(figure), parry);
        EXPECT_EQ(figure.getLastActName(), "");

        figure.setTimeScale(5);
        figure.stats.current.sp = 2;
        figure.playAnimation("move", 3);
        figure.refreshMoveScaleRate();
        EXPECT_EQ(animationOf(figure), "move");
        // Neither the time scale of 5 nor the changed sp reaches the armature, which keeps its own
        // pace.
        EXPECT_EQ(figure.getArmature()->timeScale(), 1);

        int rounds = 0;
        figure.getArmature()->onComplete([&](const std::string&) { ++rounds; });
        run(2.5);
        // At that pace 2.5 seconds complete the one-second action twice, at 1 and at 2; a scale of
        // 5 would give more rounds.
        EXPECT_EQ(rounds, 2);
        figure.stopAnimation();
        EXPECT_EQ(animationOf(figure), "");
    }
}

TEST_F(RigKinds, AnEffectPlaysButOnlyTheSpineKindCallsBack) {
    tables.put("Animations", R"(
        {animationId=1, armatureType=_ArmatureType_Engine, fileName="Sparks", ami_name="hurt"},
        {animationId=2, armatureType=_ArmatureType_DragonBones, fileName="Sparks/Sparks", ami_name="hurt"},
        {animationId=3, fileName="Sparks/Sparks", ami_name="hurt"})");
    std::vector<int> ended;
    for (const int id : {1, 2, 3}) {
        // The callback refers to the list, which must outlive the effects, but copies the id,
        // which changes with each round.
        const Animation& effect = root().addChild(createAnimation(id, {.onDone = [&, id] { ended.push_back(id); }}));
        const auto* skeleton = dynamic_cast<Skeleton*>(effect.getAnimation());
        ASSERT_TRUE(skeleton) << id;
        EXPECT_EQ(skeleton->animationName(), "hurt");
    }
    run(1.5);
    // All three rows yield a skeleton playing "hurt", yet only the row that names no armatureType
    // reports its end.
    EXPECT_THAT(ended, testing::ElementsAre(3));
}

}  // namespace
}  // namespace tess

/*
 * Loads layouts written as XML text and checks where their nodes land, how a timeline plays and
 * what is reported for mistakes. show() writes the text to a temporary folder, loads it by name
 * and makes it the scene. The last test loads the shipped layouts instead.
 */
#include "engine/layout/layout.h"

#include <fstream>

#include "base/files.h"
#include "base/locations.h"
#include "engine/scene/stage.h"
#include "tests/support/faults.h"

namespace tess {
namespace {

struct Layouts : testing::Test {
    Stage stage;
    TemporaryFolder folder;
    // Taken before the constructor's body adds the folder, so the destructor can restore the
    // search paths.
    Files filesBefore = files();

    Layouts() { files().addSearchPathFront(folder.path()); }
    ~Layouts() override {
        files() = filesBefore;
        clearLayoutCache();
    }
    Ref<Node> show(std::string_view xml) {
        // Every sample has the same file name, so a cached layout would hide the new text.
        clearLayoutCache();
        std::ofstream(folder.path() / "sample.csb") << xml;
        const Ref<Node> root = tryLoadLayout("sample.csb");
        if (root) stage.replaceScene(root);
        stage.tick();
        return root;
    }
};

TEST_F(Layouts, NodesKeepToTheirEdgesWhenTheScreenChanges) {
    const auto root = show(R"(<layout>
        <panel name="Bar" left="100" right="20" top="0" h="80"><node name="End" right="10" size="40" anchor="0.5"/></panel>
        <node name="Row" x="25%+(3-1)*10" y="0" flow="row" gap="10"><node name="A" size="100"/><node name="B" size="50"/></node>
    </layout>)");
    stage.setVisibleSize({1440, 1080});
    // Between left 100 and right 20 a screen of 1440 leaves 1320. End's right edge is at 1420 - 10
    // = 1410, so it begins at 1370.
    EXPECT_EQ(root->at("Bar").worldBounds(), (Rect{100, 1000, 1320, 80}));
    EXPECT_EQ(root->at("End").worldBounds(), (Rect{1370, 1020, 40, 40}));
    // Row's x is 25% of 1440 plus 20, or 380. Its children take 100 + 10 + 50 = 160 centred on
    // that, so A begins at 300 and B at 410.
    EXPECT_EQ(root->at("A").worldBounds(), (Rect{300, -50, 100, 100}));
    EXPECT_EQ(root->at("B").worldBounds(), (Rect{410, -25, 50, 50}));
}

TEST_F(Layouts, ATimelinePlaysItsKeysOnce) {
    const auto root = show(R"(<layout><node name="Fire"/>
        <timeline name="flare"><track node="Fire" property="scale" keys="0:1 1:3 2:2"/></timeline></layout>)");
    int ends = 0;
    playTimeline(*root, "flare", false, [&] { ++ends; });
    stage.advance(0.5);
    // Halfway between the keys 0:1 and 1:3.
    EXPECT_NEAR(root->at("Fire").scaleX(), 2, 1e-6);
    stage.advance(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(Layouts, WhatIsWrongIsNamed) {
    // The from attribute names the place in the source, and a complaint repeats it. A percentage
    // times a percentage is no length and is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"<layout><panel", "malformed layout sample.csb"},
        {"<layout><gadget from='a.xml:3'/></layout>", "a.xml:3: <gadget> is no kind"},
        {"<layout><node wide='1'/></layout>", "no attribute \"wide\""},
        {"<layout><node x='10%*10%'/></layout>", "cannot read x="},
        {"<layout><node tint='red'/></layout>", "cannot read tint="},
    };
    for (const auto& [xml, complaint] : cases) {
        show(xml);
        expectFault(complaint);
    }
}

TEST_F(Layouts, EveryShippedLayoutLoadsWithoutAFault) {
    const auto shipped = shippedFolder() / "res";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
        // Layouts are asked for by their path below res, not by their place on the disk.
        if (entry.path().extension() == ".csb") loadLayout(entry.path().lexically_relative(shipped).string());
    }
}

}  // namespace
}  // namespace tess

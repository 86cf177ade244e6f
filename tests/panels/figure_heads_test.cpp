/*
 * Checks how heads, portraits and bubbles are placed, scaled, layered and greyed. Most tests
 * replace table rows with small numbers, build a figure from them, let a panel function fill a
 * node and then look up the parts by name. One test measures painted pixels in screenshots
 * instead, and the last two put many figures on one sheet.
 */
#include "panels/figure_heads.h"

#include <fmt/format.h>

#include "core/node_tree.h"
#include "engine/draw/window.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/figure/avatar_manager.h"
#include "model/figure/templates.h"
#include "panels/hero_sheet.h"
#include "panels/monster_panels.h"
#include "panels/traveller_card.h"
#include "tests/support/figure_test.h"

namespace tess {
namespace {

class Heads : public FigureTest {
protected:
    // Builds the parts by the names under which the tests and the head functions look them up.
    Node& headLayout() {
        Node& layout = root().add();
        Node& panel = layout.add();
        panel.setName("Panel");
        panel.setSize({168, 168});
        for (const char* name : {"Image_BgNormal", "Panel_HeadIcon", "Image_FrameNormal", "Img_star_on1"}) {
            Image& part = panel.add<Image>();
            part.setName(name);
            part.setSize({168, 168});
            // Ties the part to the panel's whole size, so that resizing the panel resizes the part
            // as well.
            part.follow({}, {1, 1});
        }
        return layout;
    }

    // Where a placed portrait's paint lies, in the units of its 1000-wide frame from the frame's lower left corner.
    static Rect paintOf(const _character& figure) {
        // At half size the 1000-wide frame takes 500 pixels of the screenshot, which leaves room
        // for paint outside it.
        constexpr double kShrink = 0.5;
        // The margin lets paint reach 400 units left of the frame and 40 below it before the shot
        // cuts it off.
        constexpr Vec2 kCorner{200, 20};
        constexpr Colour kGround = Colour::hex(0xff00ff);
        Node& board = root().add();
        // The ground has to fill the shot, as any pixel of another colour counts as paint.
        board.add<ColourLayer>(kGround, Size{3000, 3000});
        Node& frame = board.add();
        frame.setScale(kShrink);
        frame.setPosition(kCorner);
        if (!loadimg(figure, frame)) return {};
        const Bitmap shot = screenshot(stage());
        // Taken away again, so the next call measures its portrait alone.
        board.removeFromParent();
        // The bounds start inside out, so the first painted pixel sets all four; right stays at -1
        // when nothing is painted.
        int left = shot.width, right = -1, bottom = shot.height, top = -1;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                const uint8_t* pixel = shot.pixel(x, y);
                // The three channel differences are added up, and a sum below 90 still passes for
                // ground, which leaves out faint edges and shadows.
                if (std::abs(pixel[0] - kGround.r) + std::abs(pixel[1] - kGround.g) + std::abs(pixel[2] - kGround.b) <
                    90)
                    continue;
                // Bitmap rows count from the top and nodes from the bottom: in a shot 100 high,
                // row 0 becomes 99.
                const int up = shot.height - 1 - y;
                left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, up),
                top = std::max(top, up);
            }
        }
        if (right < 0) return {};
        // Undoes the frame's place and scale: pixel 300 is (300 - 200) / 0.5 = 200 units into the
        // frame.
        const auto inFrame = [&](double at, double corner) { return (at - corner) / kShrink; };
        // Both end pixels belong to the paint, hence the + 1: from 300 to 309 is 10 pixels or 20
        // units.
        return {inFrame(left, kCorner.x), inFrame(bottom, kCorner.y), (right + 1 - left) / kShrink,
                (top + 1 - bottom) / kShrink};
    }
};

// The head is drawn at the panel's own size, before the panel takes the size asked for: it keeps its place.
TEST_F(Heads, APanelTakesTheQualityAndASizeOrAFactor) {
    const auto ember = createCharacter({.heroId = 11});
    // A small number is a factor, 0.5 * 168 = 84, and a large one is the side itself.
    for (const auto& [size, side] : {std::pair{0.5, 84.0}, {120.0, 120.0}}) {
        Node& layout = headLayout();
        setHeroHeadNode(*ember, layout, size);
        EXPECT_EQ(layout.at("Panel").size(), (Size{side, side}));
        EXPECT_EQ(layout.at("Panel_HeadIcon").size(), (Size{side, side}));
        EXPECT_EQ(layout.at("head").position(), (Vec2{84, 84}));
        EXPECT_THAT(layout.at<Image>("Image_FrameNormal").pictureName(), testing::EndsWith("frame_head_ssr.png"));
        EXPECT_FALSE(layout.at("Img_star_on1").visible());
    }
}

// A soldier's head is scaled to the node's width over 90 and sinks its feet below the node, however tall it is.
TEST_F(Heads, TheDeadAreGreyAndSoldiersSinkToTheirShoulders) {
    tables.put("Soldiers",
               "{soldierId=29, armatureId=29, standheight=100}, "
               "{soldierId=60, armatureId=60, standwidth=200, standheight=300, headPosX=-0.2, headPosY=0.6}");
    // Soldier 60 sinks by 0.6 * 300 = 180 times its scale. Soldier 29 has no headPosY and sinks by
    // 30 of its 100, which is 60 at scale 2. The head stays at half the side across, so headPosX
    // plays no part here.
    const struct {
        int soldierId;
        double side, scale;
        Vec2 position;
    } cases[] = {{29, 180, 2, {90, -60}}, {60, 90, 1, {45, -180}}, {60, 45, 0.5, {22.5, -90}}};
    for (const auto& [soldierId, side, scale, position] : cases) {
        Node& icon = headLayout().at("Panel_HeadIcon");
        icon.setSize({side, side});
        getHeadImg(*createCharacter({.soldierId = soldierId}), icon);
        EXPECT_EQ(icon.at("head").position(), position) << soldierId << " in " << side;
        EXPECT_EQ(icon.at("head").scaleX(), scale) << soldierId << " in " << side;
    }
    const Ref<Node> circle = createCircleHeadImg(*createCharacter({.soldierId = 60}), 70);
    // The circle is centred on its own origin, so the head is at 0 across; it sinks by the
    // unscaled 180 although the size asked for is 70.
    EXPECT_EQ(circle->children().back()->position(), (Vec2{0, -180}));

    const auto goblin = createCharacter({.soldierId = 29});
    Node& layout = headLayout();
    Node& icon = layout.at("Panel_HeadIcon");
    getHeadImg(*goblin, icon);
    EXPECT_FALSE(icon.at("head").shader());
    goblin->setCurHp(0);
    // Drawing into the same icon replaces the earlier head, which is why one child remains.
    getHeadImg(*goblin, icon);
    EXPECT_EQ(icon.children().size(), 1u);
    // The grey reaches beyond the icon to the background beside it in the layout.
    EXPECT_TRUE(icon.at("head").shader() && layout.at("Image_BgNormal").shader());
}

// The head panel of a monster frames it by the smaller side of its icon; a panel's own shape does not matter.
TEST_F(Heads, AMonsterHeadIsFramedByItsHeadPositionAndTheIconsSmallerSide) {
    tables.put("Soldiers",
               "{soldierId=29, armatureId=29, standwidth=100, standheight=100}, "
               "{soldierId=60, armatureId=60, standwidth=200, standheight=300, headPosX=-0.2, headPosY=0.6}");
    // The smaller side gives the scale, 135 / 90 = 1.5. Across, the head moves by -0.2 * 200 * 1.5
    // = -60; down, by 0.6 * 300 and half the smaller side, 67.5, both scaled. Without head
    // positions soldier 29 stays at 0 across and uses 30 of its 100 for the height.
    const struct {
        int soldierId;
        Size icon;
        double scale;
        Vec2 position;
    } cases[] = {{60, {180, 135}, 1.5, {-60, -(180 + 67.5) * 1.5}}, {29, {90, 90}, 1, {0, -(30 + 45)}}};
    for (const auto& [soldierId, size, scale, position] : cases) {
        Widget& panel = root().add<Widget>();
        Node& icon = panel.add();
        icon.setName("Panel_HeadIcon");
        icon.setSize(size);
        ASSERT_TRUE(setMonsterHeadPanel(*createCharacter({.soldierId = soldierId}), panel));
        // The head hangs in a window placed at the icon's centre, so its position counts from
        // there.
        const Node& window = *icon.children().back();
        EXPECT_EQ(window.position(), size.centre());
        const Node& head = *window.children().back();
        EXPECT_EQ(head.scaleX(), scale) << soldierId;
        EXPECT_NEAR(head.position().x, position.x, 1e-9) << soldierId;
        EXPECT_NEAR(head.position().y, position.y, 1e-9) << soldierId;
    }
}

// The map's hero popup has a head cell of its own size, in which the head is drawn larger; the cell is as much larger
// than a usual one, so that a painted or a random hero's face fills it as it fills a usual cell.
TEST_F(Heads, TheMapsHeroPopupDrawsTheHeadLarger) {
    const auto rowan = createCharacter({.heroId = 1});
    const auto tam = createPlayerCharacter({.sex = _Sex_Male, .jobId = 3, .headImg = 2, .faceId = 2});
    for (const auto& hero : {rowan, tam}) {
        const Ref<Node> popup = GetNodeTree("Map/LayerTapheroinfo.csb");
        setHeroInfoTap(*hero, popup->at("Image_bg"));
        const Node& icon = popup->at("Node_HeroHead/Panel/Panel_HeadIcon");
        const Node& head = icon.at("head");
        EXPECT_NEAR(head.scaleX(), 0.5 / 0.65, 1e-9);
        // 0.84 * 168 is the width of a usual cell as drawn; divided by 0.65 it makes this icon
        // about 217 wide.
        EXPECT_NEAR(icon.width() * 0.65, 0.84 * 168, 0.01);
        // A painted hero is centred in the icon. A random one has a fixed offset that grows with
        // the head's scale, here to about (-269.1, -526.1).
        const Vec2 expected = hero == rowan ? icon.size().centre() : Vec2{-349.89, -683.89} * 0.5 / 0.65;
        EXPECT_NEAR(head.position().x, expected.x, 1e-9);
        EXPECT_NEAR(head.position().y, expected.y, 1e-9);
    }
}

TEST_F(Heads, AMissingPortraitDrawsNothing) {
    tables.put("Heros", "{heroId=1, img=777}");
    EXPECT_EQ(createCircleHeadImg(*createCharacter({.heroId = 1}), 70), nullptr);
    // Besides the null result, a fault that names the picture has to be reported.
    expectFault("HeroImg/777.png");
}

TEST_F(Heads, ARandomHerosPortraitStacksTheLayersThatSuitItAndStandsAtTheCorner) {
    const auto tam = createPlayerCharacter({.sex = _Sex_Male, .jobId = 3, .headImg = 2, .faceId = 2});
    // The hair id is taken from the figure itself, so that row 8 matches it and row 9, one higher,
    // does not.
    const int hair = tam->getAvatarManager()->getHair();
    // A column left out of a row suits everybody, and one that is given must match. Rows 1, 2, 6
    // and 8 fit a man of job 3 with face 2; row 4 fails on the job, 5 on the sex, 7 on the face
    // and 9 on the hair.
    tables.put("normalheroimg", fmt::format(R"(
        {{id=1, sex=_Sex_Male, file="hair1_back", zOrder=3}},
        {{id=2, sex=_Sex_Male, jobId=3, file="outfit5_body", zOrder=1, x=40, y=70}},
        {{id=4, sex=_Sex_Male, jobId=4, file="outfit7_body"}},
        {{id=5, sex=_Sex_Female, file="hair7_back"}},
        {{id=6, sex=_Sex_Male, faceId=2, file="face_m02", zOrder=2}},
        {{id=7, sex=_Sex_Male, faceId=3, file="face_m03"}},
        {{id=8, sex=_Sex_Male, avatarHairId={}, file="hair2_head", zOrder=4}},
        {{id=9, sex=_Sex_Male, avatarHairId={}, file="hair3_head"}})",
                                            hair, hair + 1));
    Node& frame = root().add();
    Node* portrait = loadimg(*tam, frame);
    ASSERT_TRUE(portrait);
    std::vector<std::pair<std::string, int>> layers;
    for (const auto& layer : portrait->children()) layers.emplace_back(layer->name(), layer->zOrder());
    // Compares the layers by their zOrder, whatever order they were added in.
    std::ranges::sort(layers, {}, &std::pair<std::string, int>::second);
    EXPECT_EQ(layers, (std::vector<std::pair<std::string, int>>{
                          {"imgNode2", 1}, {"imgNode6", 2}, {"imgNode1", 3}, {"imgNode8", 4}}));
    EXPECT_EQ(portrait->at("imgNode2").position(), (Vec2{40, 70}));
    EXPECT_EQ(portrait->position(), (Vec2{0, 0}));
    EXPECT_EQ(portrait->scaleX(), 1) << "NormalHeroImgScale is not set";
    Node& title = root().add();
    title.add().setName("Node_Img");
    setHeroHouseTitleInfo(*tam, title);
    EXPECT_EQ(title.at("Node_Img").children().at(0)->position(), (Vec2{0, 0})) << "in the title block too";

    const auto ember = createCharacter({.heroId = 11});
    // The new portrait replaces the one in the frame, so portrait must not be used from here on.
    const Node* painted = loadimg(*ember, frame);
    ASSERT_TRUE(painted);
    EXPECT_EQ(frame.children().size(), 1u);
    // A painted hero is centred on the 1000-wide frame: a picture 1400 wide would start at -200.
    EXPECT_EQ(painted->position(), (Vec2{-(painted->width() - 1000) / 2, 0}));
}

// The title block, the team editor and the star-up overlay make room for a painted hero's frame; a random hero of
// any job and either sex, weapon and all, keeps within the room that the painted heroes take in it.
TEST_F(Heads, ARandomHerosPortraitKeepsToTheRoomOfAPaintedOne) {
    // Empty until the first hero is measured; starting from a zero rectangle would stretch the
    // room to the frame's corner.
    std::optional<Rect> room;
    for (const auto& row : allRows<HeroRow>()) {
        const Rect paint = paintOf(*createCharacter({.heroId = row->heroId}));
        ASSERT_FALSE(paint.empty()) << row->heroId;
        room = room ? room->united(paint) : paint;
    }
    ASSERT_TRUE(room);
    // Job 8 gives head 3 for a man and 9 for a woman, so both stay in the range of their sex.
    for (int job = 1; job <= 8; ++job) {
        for (const bool female : {false, true}) {
            const auto hero = createPlayerCharacter({.sex = female ? _Sex_Female : _Sex_Male,
                                                     .jobId = job,
                                                     .headImg = job % 6 + (female ? 7 : 1),
                                                     .faceId = job % 4 + 1});
            const Rect paint = paintOf(*hero);
            ASSERT_FALSE(paint.empty()) << "job " << job;
            // The room is compared from side to side; its height is not checked.
            EXPECT_GE(paint.x, room->x) << "job " << job << (female ? ", a woman" : ", a man");
            EXPECT_LE(paint.right(), room->right()) << "job " << job << (female ? ", a woman" : ", a man");
        }
    }
}

// With TESSARIL_SHOTS set, these two save contact sheets.
TEST_F(Heads, EverybodyHasOne) {
    for (const auto& row : allRows<HeroRow>()) figures.push_back(createCharacter({.heroId = row->heroId}));
    for (const auto& row : allRows<SoldierRow>()) figures.push_back(createCharacter({.soldierId = row->soldierId}));
    for (int head = 1; head <= 12; ++head) {
        figures.push_back(createPlayerCharacter({.sex = head <= 6 ? _Sex_Male : _Sex_Female,
                                                 .jobId = head % 8 + 1,
                                                 .headImg = head,
                                                 .faceId = head % 4 + 1}));
    }
    root().add<ColourLayer>(Colour::hex(0xf3e4c2));
    int place = 0;
    for (const auto& figure : figures) {
        // Eight places to a row, each 238 wide, with rows 118 apart: the ninth figure is at x 10
        // and y 837.
        const Vec2 corner{10.0 + place % 8 * 238, 955.0 - place / 8 * 118};
        ++place;
        Node& icon = root().add<ColourLayer>(Colour::hex(0x8fc7e8), Size{128, 128});
        icon.setClips(true);
        icon.setScale(0.86);
        icon.setPosition(corner);
        getHeadImg(*figure, icon);
        ASSERT_TRUE(icon.child("head")) << figure->getName();
        // The scaled square is about 110 high, so 55 puts the circle level with its middle.
        root().addChild(createCircleHeadImg(*figure, 100)).setPosition(corner + Vec2{168, 55});
    }
    shot("heads");
}

TEST_F(Heads, FiguresShowTheirNamesBarsAndBubbles) {
    // The order of -1 keeps the ground behind the figures.
    root().addChild(make<ColourLayer>(Colour::hex(0x7fb069)), -1);
    place({.heroId = 1}, {250, 600}).showSay("battle_start");
    // This line has no spaces at which it could be broken.
    place({.heroId = 11}, {750, 600}).showSayContent("雾把拿走的东西藏在哪儿呢？谁也不知道，也许渡鸦知道。");
    place({.heroId = 14}, {1250, 600}).showSayContent("Where is my lantern?", {.think = true});
    place({.teamType = _TEAM_RIGHT, .soldierId = 29}, {1700, 600}).showSay("hurt");
    place({.sex = _Sex_Male, .name = "Tam", .jobId = 2, .headImg = 2, .faceId = 2}, {250, 100})
        .showSayContent("This line is being typed out.", {.holdTime = 3});
    place({.name = "Ivy", .jobId = 3, .headImg = 8, .faceId = 3}, {600, 100}).addExp(200);
    place({.heroId = 16}, {900, 100}).showSelect(true);
    place({.teamType = _TEAM_RIGHT, .soldierId = 20}, {1200, 100}).showSay("chat");
    place({.teamType = _TEAM_RIGHT, .soldierId = 61}, {1600, 60});
    for (const auto& figure : figures) {
        figure->root->hpbarbg->setVisible(true);
        figure->root->hpbarbg->setY(figure->getHeight() + 5);
        // The two bars get different values so that both can be told apart in the picture.
        figure->root->hpbar->setPercent(60);
        figure->root->hpbar_move->setPercent(80);
    }
    run(0.6);
    // Other texts may be on the stage as well.
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"Rowan", "Goblin Raider", "Yip!", "Where is my lantern?"}));
    shot("figures");
}

}  // namespace
}  // namespace tess

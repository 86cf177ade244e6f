/*
 * Plays a boss fight up to its preparation screen and checks the team heads, the element icon on
 * the boss card and the taps on the battle item slots. Building a BossPreparation runs the whole
 * way there from the town; after that a test finds widgets with drive::select and acts on them
 * through steps. The sound checks count the voices held by the shared audio engine at that moment,
 * so each needs a wait beforehand to let earlier button sounds end.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "app/in_process_network.h"
#include "data/constants/elements.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/audio/audio.h"
#include "engine/io/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "widgets/icons.h"

namespace tess {
namespace {

// On the boss's preparation screen, after the party has gathered.
struct BossPreparation {
    // What comes first is done in the town.
    explicit BossPreparation(Size frame, const std::function<void(BossPreparation&)>& first = {})
        : play{{.frame = frame, .save = "veteran"}} {
        play.wait(1.2);
        // An empty std::function tests false, so the default argument skips the call. The hook may
        // already use play and steps, because play is fully built before the constructor's body
        // runs.
        if (first) first(*this);
        steps("tap Button_Map\nally joins\ngate 301\ntap BossRecruitLayer/Button_Go\nuntil BossPrepareLayer/Button_Go");
    }
    void steps(const std::string& lines) { drive::runSteps(play, lines); }
    // Reads the global audio(), so it needs no screen. A file that sounds twice at once is listed
    // twice, which is what makes counting possible.
    static std::vector<std::string> playing() {
        std::vector<std::string> names;
        for (const auto& voice : audio().voices()) names.push_back(voice.file);
        return names;
    }

    drive::Playthrough play;
};

TEST(BossPreparationScreen, TeamHeadsAre154OrOnANarrowScreen140SpreadOverTheList) {
    const struct {
        Size frame;
        double side;
    } cases[] = {{{2500, 1080}, 154}, {{1920, 1080}, 154}, {{1440, 1080}, 140}};
    for (const auto& [frame, side] : cases) {
        BossPreparation screen(frame);
        auto& list = dynamic_cast<ListView&>(*drive::select("BossPrepareLayer/ListView_Hero").at(0));
        // Forces the layout now, so that the sizes, the margin and the bounds read below are the
        // laid out ones.
        list.layOutItems();
        const auto heads = list.items();
        ASSERT_EQ(heads.size(), 3u) << frame.width;
        for (const auto& head : heads) EXPECT_EQ(head->size(), (Size{side, side})) << frame.width;
        const Rect room = list.worldBounds();
        EXPECT_LE(heads.back()->worldBounds().right(), room.right() + 0.5) << frame.width;
        if (side == 140) {
            // Three heads of 140 take 420, and the rest is shared by the two gaps between them: a
            // list 500 wide would get margins of 40.
            EXPECT_NEAR(list.itemMargin(), (list.width() - 420) / 2, 1e-9);
            EXPECT_NEAR(heads.back()->worldBounds().right(), room.right(), 0.5);
        }
    }
}

// The Rime Colossus is of water, whose snowflake stands over its head in the battle too.
TEST(BossPreparationScreen, TheBossCardShowsTheIconOfItsElement) {
    BossPreparation screen({1920, 1080});
    const auto icons = drive::select("BossPrepareLayer/Image_Prop_0");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(dynamic_cast<const Image&>(*icons[0]).pictureName(), GetETypeIcon(_BULLET_ETYPE_WATER));
}

// Filled or empty, a slot sounds once when tapped.
TEST(BossPreparationScreen, TappingABattleItemSlotSoundsOnceAndOpensTheChooser) {
    const auto buttonSounds = [] { return std::ranges::count(BossPreparation::playing(), "sound/button.mp3"); };
    {
        // The inner block ends this playthrough before the next one is built.
        BossPreparation screen({1920, 1080});
        ASSERT_EQ(drive::select("BossPrepareLayer/ListView_Item/Panel/Image_Icon").size(), 3u);
        for (int slot = 1; slot <= 3; ++slot) {
            screen.play.wait(1);
            // A button sound left over from the way here or from the slot before would spoil the
            // count, so silence is checked before each tap.
            ASSERT_EQ(buttonSounds(), 0);
            screen.steps(fmt::format("tap BossPrepareLayer/ListView_Item/Panel[{}]", slot));
            EXPECT_EQ(buttonSounds(), 1) << slot;
            // The tap near the left edge shuts the chooser, so every slot is tapped from the same
            // state.
            screen.steps("until Panel_Second_Item\ntap 3% 50%\ngone Panel_Second_Item");
        }
    }

    // With one of its items all used up, the last slot is empty.
    BossPreparation emptied({1920, 1080}, [](BossPreparation& town) {
        // Runs while still in the town, so the preparation screen is built with the item already
        // at zero. The list then shows two icons, yet its third panel is still there to be tapped.
        town.steps(fmt::format("setitem {} 0", User->getBattleItems().back()->getId()));
    });
    ASSERT_EQ(drive::select("BossPrepareLayer/ListView_Item/Panel/Image_Icon").size(), 2u);
    emptied.play.wait(1);
    emptied.steps("tap BossPrepareLayer/ListView_Item/Panel[3]");
    EXPECT_EQ(buttonSounds(), 1);
    emptied.steps("until Panel_Second_Item");
}

}  // namespace
}  // namespace tess

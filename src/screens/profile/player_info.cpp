/*
 * Fills the page of one player from the user record and wires its buttons to the other screens.
 * The record is read when the page opens, and the head once more through the callback handed to
 * the head picker. The settings are attached beside the page, under the same parent, and find it
 * there by its name when a new screen size has to close it.
 */
#include "screens/profile/player_info.h"

#include "core/events.h"
#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/figure_heads.h"
#include "panels/naming_dialog.h"
#include "panels/profile_views.h"
#include "rules/rows/story_row.h"
#include "screens/profile/head_picker.h"
#include "screens/profile/settings.h"
#include "screens/profile/titles_screen.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

// A hero of some other quality still counts in heroNum: one SSR, one R and one of neither kind
// give heroNum 3, SSR 1 and R 1.
HeroCounts countHeroes(_user& user) {
    HeroCounts counts;
    for (const auto& hero : user.getHiredHeros()) {
        if (hero->isUnHired()) continue;
        const std::string quality = hero->getQuality();
        ++counts.heroNum;
        counts.SSR += quality == "SSR";
        counts.SR += quality == "SR";
        counts.R += quality == "R";
    }
    return counts;
}

// A missing story and a story without a title both read as kNoStory.
std::string titleOf(const Ref<const StoryRow>& story) {
    return story ? story->title.value_or(kNoStory) : kNoStory;
}

void showHead(Node& panel, const _user& user) {
    getHeadImg(*createCharacter({.heroId = user.getHeadImg()}), panel.at("Panel_Head"));
}

void fill(Node& panel, _user& user) {
    panel.at<Text>("Text_NickName").setText(user.getNickName());
    panel.at<Text>("Text_UUID").setText(std::to_string(user.getPlayerId()));
    panel.at<Text>("Text_Title").setText(user.getTitle());
    showHead(panel, user);
    panel.at<Text>("Text_Level").setText(std::to_string(user.getLevel()));
    panel.at<LoadingBar>("LoadingBar_Level").setPercent(user.getCurrentExpPercent().percent);
    showHeroCounts(panel, countHeroes(user));
    panel.at<Text>("Text_MainStory").setText(titleOf(user.getLastMainStory()));
    panel.at<Text>("Text_BranchStory").setText(titleOf(user.getLastBranchStory()));
}

}  // namespace

Node& showInfo(const Ref<_user>& user, Node& parent, std::function<void()> onClose) {
    Node& panel = parent.addChild(GetNodeTree(RES.UserInfoLayer));
    panel.setName("infoLayer");
    fill(panel, *user);

    onClickClose(panel, "Button_Close", std::move(onClose));
    onClick(panel, "Button_ChangeName", [&panel] { ShowChangeNameLayer(&panel); });
    onClick(panel, "Panel_Head", [user, &panel] {
        // The picker hangs on Panel_System, not on this page, and may report after the page is
        // gone. The callback holds panel by plain reference, which is why panel.guard wraps it.
        showHeadPicker(user, *Panel_System, panel.guard([user, &panel] { showHead(panel, *user); }));
    });
    // The tab of this very page.
    onClick(panel, "Button_1", [] {});
    onClick(panel, "Button_2", [&parent] { showSetting(parent); });
    panel.at<Widget>("Button_3").onTap([] {
        PlayEffect("openui");
        Panel_System->at("Panel_Setting").addChild(createAlchemistLayer());
    });
    panel.at<Widget>("Button_4").onTap([&panel] {
        PlayEffect("openui");
        // Removing the page may destroy it, so what follows uses nothing of panel.
        panel.removeFromParent();
        SendEventDispatcher(EVENT_ENTER_LOGINSCENE);
    });
    return panel;
}

}  // namespace tess

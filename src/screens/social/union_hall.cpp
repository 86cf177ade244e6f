/*
 * Opens the guild building and builds the hall behind it. A player without a guild gets the
 * welcome panel at once; otherwise the guild is fetched, and the hall is made from the reply if
 * the world map is still there. The hall keeps the guild's record for its popups and scrolls its
 * three layers at different speeds.
 */
#include "screens/social/union_hall.h"

#include <algorithm>

#include "core/node_tree.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/player/user.h"
#include "net/reply_codes.h"
#include "rules/world_names.h"
#include "screens/map/world_map_scene.h"
#include "screens/social/union_info.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr auto kHallLayout = "Union/UnionHall.csb", kHallName = "UnionHall";
// How far each layer moves with the finger.
constexpr double kBackRatio = 0.8, kMiddleRatio = 0.9, kFrontRatio = 1.2;
constexpr double kSignOutline = 2;

void writeSign(Text& sign, std::string_view guildName) {
    // The sign's own style is the starting point, so whatever is not set here stays as the layout
    // has it.
    TextStyle style = sign.style();
    style.font = LABEL_TTFCONFIG.file;
    style.size = LABEL_TTFCONFIG.size;
    style.outline = kSignOutline;
    sign.setStyle(style);
    sign.setText(guildName);
}

}  // namespace

UnionHall::UnionHall(GuildRecord guild) : data(std::move(guild)), root(addChild(GetNodeTree(kHallLayout))) {
    setName(kHallName);
    // The name is read from data, because guild has been moved from by now.
    writeSign(root.at<Text>("Text_GuildName"), shownName(data.guildName));
    onClickClose(*this, "Button_Exit");
    onClick(root, "Panel_Sign", [this] { showUnionInfo(*this); });
    for (const auto inert : {"memberListBtn", "chargeBtn"}) onClick(root, inert, [] {});
    root.at<Widget>("Panel_Drag").onTouch([this](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Moved) panTo(x_ + touch.delta().x);
    });
}

void UnionHall::panTo(double x) {
    // The back layer sets the range. If it is 2000 wide in a view of 1200, 800 is hidden and x_
    // may fall to -800 / 0.8 = -1000, where the layer's right edge meets the view's. A narrower
    // layer gives 0, and nothing moves.
    const double hidden = std::max(0.0, root.at("bg").width() - root.width());
    // The clamped value is stored, so dragging on past an end adds nothing that must be dragged
    // back.
    x_ = std::clamp(x, -hidden / kBackRatio, 0.0);
    root.at("bg").setX(x_ * kBackRatio);
    root.at("mid").setX(x_ * kMiddleRatio);
    root.at("front").setX(x_ * kFrontRatio);
}

void enterGuildBuilding() {
    // The scene is dereferenced unchecked, so this may be called only while the world map exists.
    WorldMapScene& scene = *worldMap();
    if (User->getGuildId() == 0) return createUnionWelcomeLayer(scene.settingPanel());
    SendServerMsg({"Guilds", "getMyGuildInfo", {{"guildId", User->getGuildId()}}}, scene.guard([](const Reply& reply) {
        UnionStateHandler(reply, [&] { createUnionHall(fromValue<GuildRecord>(reply.data())); });
    }));
}

void createUnionHall(GuildRecord guild) {
    // The map is looked up anew, since the reply may come after it has gone.
    WorldMapScene* scene = worldMap();
    // A second tap on the building may have been answered too.
    if (!scene || scene->root().child(kHallName)) return;
    scene->root().addChild(make<UnionHall>(std::move(guild)), PanelSystemTagIndex - 1);
}

void createUnionWelcomeLayer(Node& parent) {
    Node& panel = parent.addChild(GetNodeTree(RES.UnionWelcome));
    onClickClose(panel, "Panel_Mask");
    for (const auto closed : {"Button_Join", "Button_Create"})
        onClick(panel, closed, [] { ShowSystemInfo(L("txt_system_not_open")); });
}

}  // namespace tess

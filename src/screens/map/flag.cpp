/*
 * Lets the player pick a place on the map and shows what going there would cost. A valid place
 * gets a flag with price and tip, while a piece of information gets the offer popup; both first
 * draw a preview path from the town, whose total time they display. The main loop calls dealFlag,
 * which takes the flag down after its time and otherwise moves the highlight along the preview.
 */
#include "screens/map/flag.h"

#include "core/clock.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/expedition/path.h"
#include "model/expedition/task.h"
#include "model/player/reward.h"
#include "model/player/user.h"
#include "panels/reward_views.h"
#include "rules/distances.h"
#include "rules/travel.h"
#include "screens/map/explore_popups.h"
#include "screens/map/hub.h"
#include "screens/map/launch.h"
#include "screens/map/markers.h"
#include "screens/map/trails.h"
#include "screens/map/world_map_scene.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kFlagSeconds = 5, kTipSeconds = 2, kTipFadeSeconds = 1;
constexpr int kPreviewColour = 3;
constexpr double kHighlightScale = 2;
constexpr Vec2 kChoiceOffset{270, 90};
constexpr Colour kAffordable{0, 255, 0}, kTooDear{255, 0, 0};

const Routes routes({
    {EVENT_EXPLORE_ClOSE, [](WorldMapScene& scene, const EventMessage&) { scene.flag->cleanTempPath(); }},
});

// Shifts a part of the flag from its usual place to the other side, if it would reach beyond the screen.
void keepOnScreen(Node& part, Vec2 usual) {
    part.setPosition(usual);
    const Rect bounds = part.worldBounds();
    // Sideways the part flips to the mirrored offset, so 270 becomes -270. Up or down it moves by
    // its overhang: 15 below the bottom edge raises it by 15.
    part.setPosition(bounds.x < 0 || bounds.right() > VisibleSize.width ? -usual.x : usual.x,
                     usual.y + std::max(0.0, -bounds.y) - std::max(0.0, bounds.top() - VisibleSize.height));
}

}  // namespace

Flag::Flag(WorldMapScene& scene)
    : scene_(scene), panel_(scene.Panel_Map.at("Panel_Flag")), Node_ResourceTips(panel_.at("FileNode")) {
    onClick(panel_, "Button_OK", [this] { scene_.launch->readyToExplore(); });
}

void Flag::readyToPutFlag(Vec2 point, const _reward* reward) {
    scene_.unShowGateAndTempPath();
    if (canPutFlag(point)) putFlag(point, reward);
}

// A place too near the town, beyond the rings or otherwise unusable is refused silently. A ring
// above the level's limit gets the sound and the notice: with maxExploreLv 3, ring 3 passes and
// ring 4 does not.
bool Flag::canPutFlag(Vec2 point) const {
    const double distance = getMapDistance(point, User->townPoint());
    const auto ring = GetMapDistanceConfig(distance);
    const Value title = GetTitle(User->getLevel());
    if (!IsInGoodMapGoPoint(point) || distance < systemPar("RangeOfNoClick") || !ring || title.absent()) return false;
    if (ring->id <= title["maxExploreLv"].integer()) return true;
    PlayEffect("prevent");
    ShowNoticeTip(mapNoticePanel(), point, L("Msg_CanNot_Get_Here"), {.delay = 0.1, .hold = 2});
    return false;
}

// The path and costGold_ must be set before showTip, which prints the path's time and the price.
void Flag::putFlag(Vec2 point, const _reward* reward) {
    createTempPath(point);
    panel_.setPosition(point);
    beganShowTime_ = GetFixedClientTime();
    costGold_ = GetCostGold(point, User->townPoint());
    const bool affordable = User->isEnoughGold(costGold_);

    Text& price = panel_.at<Text>("Image_Bg/Text_CostGold");
    price.setText(std::to_string(costGold_));
    price.setTextColour(affordable ? kAffordable : kTooDear);
    panel_.at("Image_flag").setVisible(!reward);
    panel_.at<Text>("Text_1_0_0_0").setText((reward ? L("Txt_ziyuan") : "") + L("Txt_Feel_act_4"));
    panel_.at<Widget>("Button_OK").setAvailable(affordable);
    showFlag();
    showTip(point, reward);

    // The button and the tip stand on the side that the path does not come from.
    const double side = point.x < User->townx ? -1 : 1;
    keepOnScreen(panel_.at("Panel_Choice"), {side * kChoiceOffset.x, kChoiceOffset.y});
}

void Flag::showTip(Vec2 point, const _reward* reward) {
    Node& tip = Node_ResourceTips;
    for (const char* part : {"Image_Icon", "Text_Name", "Text_Num_l", "Text_Num"}) tip.at(part).setVisible(reward);
    tip.at("Text_weizhi").setVisible(!reward);
    if (reward) {
        setUI(*reward, tip);
        if (Node* icon = scene_.markers->rewardIcon(reward->getPlayerRewardId()))
            icon->at("selectImg").setVisible(true);
    }
    tip.at<Text>("Text_costgold_v").setText(std::to_string(costGold_));
    tip.at<Text>("Text_explore_v").setText(fmt::format("({}，{})", toInt(point.x), toInt(point.y)));
    tip.at<Text>("Text_costtime_v").setText(minutesAndSeconds(tempPath->getTotalTime()));
    // The tip shown before this one may have faded to nothing.
    tip.setOpacity(255);
    tip.run({act::delay(kTipSeconds), act::fadeOut(kTipFadeSeconds), act::call([this] { unSelectResources(); })});
}

void Flag::offerExploration(const _reward& information) {
    scene_.unShowGateAndTempPath();
    createTempPath(information.position());
    const Ref<Node> offer = createExploreLayer(information, tempPath->getTotalTime());
    // The preview had to be drawn first, for its travel time, and is taken back when there is no
    // offer.
    if (!offer) return cleanTempPath();
    exploreLayer = &scene_.settingPanel().addChild(offer);
}

void Flag::unShowFlagAndButton() {
    beganShowTime_ = 0;
    panel_.setVisible(false);
}

// Guide icons keep their mark. Stopping the actions also cancels a fade still waiting, which would
// otherwise end in another call of this method and clear the marks of a later selection.
void Flag::unSelectResources() {
    for (const Markers::RewardIcon& icon : scene_.markers->mapResourceNodes) {
        if (icon.node && !icon.isGuide) icon.node->at("selectImg").setVisible(false);
    }
    Node_ResourceTips.stopAllActions();
}

bool Flag::checkFlag() {
    // At exactly 5 seconds the flag still stands.
    if (panel_.visible() && GetFixedClientTime() - beganShowTime_ > kFlagSeconds) {
        cleanTempPath();
        unShowFlagAndButton();
    }
    return panel_.visible();
}

void Flag::dealFlag() {
    // checkFlag must come first: it also takes down a flag whose time is up, which the || would
    // skip if an open offer were tested before it.
    if (checkFlag() || exploreLayer) showTempPathEffect();
}

// --- The preview ---

void Flag::createTempPath(Vec2 point) {
    tempPath = createPath(nullptr, User->townPoint(), point, kPreviewColour, GetRandomPathType(point.x + point.y));
    scene_.trails->addHeroPath(*tempPath);
}

void Flag::cleanTempPath() {
    exploreLayer.reset();
    scene_.trails->removeHeroPoints(Trails::kPreview);
}

void Flag::showTempPathEffect() {
    if (!tempPath) return;
    const auto scale = [this](double factor) {
        if (Node* mark = scene_.trails->point(Trails::kPreview, temp_path_Flag)) mark->setScale(factor);
    };
    scale(1);
    // The counter runs one past the number of points before it restarts: with 5 points it goes
    // from 1 to 6, then back to 1. A count left from a longer path also falls back to 1, and a
    // step that finds no mark enlarges none.
    temp_path_Flag = temp_path_Flag > std::ssize(tempPath->PointList) ? 1 : temp_path_Flag + 1;
    scale(kHighlightScale);
}

}  // namespace tess

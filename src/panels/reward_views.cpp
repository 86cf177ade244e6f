/*
 * Copies a reward's icon, name and amount into widgets found by name, for a popup or for a marker
 * that also gets a tap handler.
 */
#include "panels/reward_views.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/player/reward.h"

namespace tess {

void setUI(const _reward& reward, Node& node) {
    node.at<Image>("Image_Icon").setPicture(reward.getIcon());
    node.at<Text>("Text_Name").setText(reward.getRewardItemName());
    node.at<Text>("Text_Num").setText(reward.getRewardItemNumUnit());
}

void setResourceNodeUI(const _reward& reward, Node& node, std::function<void()> onTap) {
    node.at<Image>("Image_Icon").setPicture(reward.getIcon());
    Text& count = node.at<Text>("Text_ResourceNum");
    count.setText(std::to_string(reward.getNum()));
    // The amount is filled in but kept hidden, as is the background below.
    count.setVisible(false);
    node.at("Image_Bg").setVisible(false);
    node.at<Widget>("Panel_Choose").onTap(std::move(onTap));
}

}  // namespace tess

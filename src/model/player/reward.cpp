/*
 * Puts a reward's record into words and pictures. No item is stored: the texts and the icon build
 * a short-lived piece or stack from resourceId and num when asked. A list in drop takes precedence
 * over the single item.
 */
#include "model/player/reward.h"

#include "data/constants/game.h"
#include "data/numbers.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "rules/flavour_texts.h"

namespace tess {

_reward::_reward(const RewardRecord& record) : RewardRecord(record) {
    // With the list emptied, getRewardItemInfo can't describe a drop for mere information.
    if (rewardType == RewardTypeInformation) drop.clear();
}

bool _reward::isEquipment() const {
    return tType == _RDATA_TYPE_EQUIP;
}

std::string _reward::getInfo() const {
    // The same spot gives the same hint, and flooring keeps the index from going negative: with 10
    // texts, x + y = -3 gives 7.
    return information ? *information : GetRewardInfoTxt(toInt(flooredModulo(x + y, RewardInfoTxtNum)));
}

std::string _reward::getRewardItemInfo() const {
    if (!drop.empty()) return GetRewardInfoStr(drop);
    if (!holdsOneKind()) return "";
    return isEquipment() ? getRewardItemName() : _resource(resourceId, num).getShowString();
}

std::string _reward::getRewardItemName() const {
    return holdsOneKind() ? item()->getName() : "";
}

std::string _reward::getRewardItemNumUnit() const {
    if (!holdsOneKind()) return "";
    return isEquipment() ? std::to_string(num) : _resource(resourceId, num).getNumUnitString();
}

std::string _reward::getIcon() const {
    return item()->getIcon();
}

Ref<Item> _reward::item() const {
    // The piece is made from its table id alone, so num is lost here; getRewardItemNumUnit reads
    // it from the record instead.
    if (isEquipment()) return createEquipment(resourceId);
    return createResource(resourceId, num);
}

Ref<_reward> createReward(const RewardRecord& record) {
    return make<_reward>(record);
}

std::string GetRewardInfoStr(const ItemCounts& items) {
    std::string text;
    for (const auto [resourceId, num] : items) {
        if (findRow<ResourceRow>(resourceId)) text += " " + _resource(resourceId, num).getShowString();
    }
    return text;
}

}  // namespace tess

#pragma once

#include "model/player/item.h"
#include "rules/rows/item_rows.h"

namespace tess {

// One stack of one kind of item. The player holds some; screens make their own to show an item with a count.
class _resource final : public Item {
public:
    _resource(int id, int count);

    // Blank for an id that the table lacks.
    const ResourceRow& row() const { return *row_; }

    int getId() const override { return id_; }
    const std::string& getName() const override { return row_->resourceName; }
    const std::string& getDes() const override { return row_->des; }
    std::string getIcon() const override;
    int getQuality() const override { return row_->quality; }
    double getSmeltingValue() const override { return row_->smeltingValue; }
    bool getCanUse() const override { return row_->canUse; }
    bool getIsEquip() const override { return false; }
    bool hasEquiped() const override { return false; }

    // The count. A stack that the player holds is changed through `User`.
    int getNum() const override { return num_; }
    void setNum(int count) { num_ = count; }
    void addResource(int count);
    // Stops at 0, and gives what is left.
    int decreaseResource(int count);
    bool isEnough(int count) const { return num_ >= count; }
    // 0 for no limit.
    int getMaxNumber() const { return row_->maxNumber; }
    // Its number in the split that it last took part in.
    std::optional<int> getStackIndex() const { return stackIndex_; }
    void setStackIndex(int index) { stackIndex_ = index; }
    // Name, count and unit; count and unit.
    std::string getShowString() const;
    std::string getNumUnitString() const;

    // What it is good for in town.
    ResourceType getResourceType() const { return row_->resourceType; }
    bool isGift() const { return row_->resourceType == _RESOURCE_TYPE_GOODS; }
    int getFeelingType() const { return row_->feelingType; }
    double getFeelingValue() const { return row_->feelingValue; }
    double getStrengthValue() const { return row_->strengthValue; }
    double getGiveHeroExp() const { return row_->giveHeroExp; }
    int getExchange() const { return row_->exchange; }
    double getRarity() const { return row_->rarity; }
    double getNeedResValue() const { return row_->NeedResValue; }
    int getOpenGateId() const { return row_->openGateId; }
    bool isOpenWorldBossItem() const { return id_ == kWorldBossItemId; }

    // What it is good for in battle.
    int getUseForSkillId() const { return row_->useForSkillId; }
    int getUseForSkillLevel() const { return row_->useForSkillLevel; }
    // Whether it casts a skill that the player's grade of metallurgy allows.
    bool canUseForSkill() const;
    // How many of this stack, or of that count, may go into one battle.
    int getCanUseNum(std::optional<int> count = {}) const;

private:
    int id_;
    int num_;
    std::optional<int> stackIndex_;
    Ref<const ResourceRow> row_;
};

Ref<_resource> createResource(int id, int count = 0);

// Whether it is one of the items chosen for battle.
bool InSelectItem(const Item& item);

}  // namespace tess

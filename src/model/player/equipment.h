#pragma once

#include "model/player/item.h"
#include "rules/rows/item_rows.h"

namespace tess {

class Node;

// One piece of equipment. The player holds some; screens make their own from a bare id to show what a reward would be.
class _equipment final : public Item {
public:
    // A piece's attributes, each kind summed by name.
    struct Attributes {
        AttributeList base, extraAttr, specialAttr;
    };

    explicit _equipment(const EquipmentRecord& record);

    // Blank for an id that the table lacks.
    const EquipmentRow& row() const { return *row_; }
    int getEquipmentId() const { return record_.equipmentId; }

    // 0 for a piece made from a bare id.
    int getId() const override { return record_.playerEquipmentId; }
    const std::string& getName() const override { return row_->name; }
    const std::string& getDes() const override { return row_->des; }
    std::string getIcon() const override;
    int getQuality() const override { return row_->quality; }
    int getNum() const override { return 1; }
    double getSmeltingValue() const override { return row_->smeltingValue; }
    bool getCanUse() const override { return false; }
    bool getIsEquip() const override { return true; }

    // Who may wear it.
    int getUseLv() const { return row_->useLv; }
    bool isMatchJob(int jobTypeId) const { return row_->suits(jobTypeId); }
    std::string getJobsName() const;

    // Who does, and where: 0, the weapon, to 5, or -1.
    bool hasEquiped() const override { return record_.playerHeroId > 0; }
    int getPlayerHeroId() const { return record_.playerHeroId; }
    void setEquiped(int playerHeroId) { record_.playerHeroId = playerHeroId; }
    void setUnEquiped() { setEquiped(0); }
    int getLocation() const { return record_.location; }
    bool isWeapon() const { return getLocation() == 0; }

    // How it shows on an avatar.
    const std::string& getSlot() const { return row_->slot; }
    const std::string& getRes_path() const { return row_->res_path; }
    const std::string& getRes_filename() const { return row_->res_filename; }
    const std::string& getRes_filename_b() const { return row_->res_filename_b; }

    // What it adds to its wearer.
    const AttributeList& getBaseAttr() const { return record_.baseAttr; }
    const std::vector<AttributeList>& getExtraAttr() const { return record_.extraAttr; }
    const std::vector<AttributeList>& getSpecialAttr() const { return record_.specialAttr; }
    Attributes getAttr() const;

    // The cell on which it was last tapped, so that a change of its lock can show there.
    void setOperatingNode(Node& cell);
    void clearOpreatingNode() { operatingNode_.reset(); }
    // Redraws the lock mark of that cell, if it is still there, and forgets it.
    void refreshLock();

private:
    EquipmentRecord record_;
    Ref<const EquipmentRow> row_;
    Weak<Node> operatingNode_;
};

Ref<_equipment> createEquipment(const EquipmentRecord& record);
Ref<_equipment> createEquipment(int equipmentId);

}  // namespace tess

#pragma once

#include <string>

#include "base/owner.h"

namespace tess {

// What a stack of items (`_resource`) and a piece of equipment (`_equipment`) both answer, so that bags, shops and
// choosers can treat them alike. panels/item_cells.h draws them.
class Item : public Owner {
public:
    // A stack's Resources id; a piece's playerEquipmentId.
    virtual int getId() const = 0;
    virtual const std::string& getName() const = 0;
    virtual const std::string& getDes() const = 0;
    // The name of a sprite frame.
    virtual std::string getIcon() const = 0;
    // The place of its colour in COLORS, from 1; 0 for none.
    virtual int getQuality() const = 0;
    virtual int getNum() const = 0;
    virtual double getSmeltingValue() const = 0;
    virtual bool getCanUse() const = 0;

    // Whether it is a piece of equipment, and whether a hero carries it.
    virtual bool getIsEquip() const = 0;
    virtual bool hasEquiped() const = 0;

    bool getLock() const { return isLock_; }
    void setLock(bool locked) { isLock_ = locked; }

private:
    bool isLock_ = false;
};

}  // namespace tess

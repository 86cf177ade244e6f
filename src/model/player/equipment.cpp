/*
 * Joins a piece's own record with its table row, so that looks and job limits come from the row,
 * wearer and attributes from the record. A cell handed to setOperatingNode lasts until the next
 * refreshLock, which lets go of it. Both factories end in the constructor.
 */
#include "model/player/equipment.h"

#include <fmt/ranges.h>

#include "data/texts.h"
#include "engine/scene/node.h"
#include "rules/rows/figure_rows.h"

namespace tess {

_equipment::_equipment(const EquipmentRecord& record)
    : record_(record), row_(findRowOrBlank<EquipmentRow>(record.equipmentId)) {
    setLock(record.isLock == 1);
    // The table's location wins over the record's; a negative one leaves the record's as it came.
    if (row_->location >= 0) record_.location = row_->location;
}

std::string _equipment::getIcon() const {
    return fmt::format("equipment/{}.png", row_->icon);
}

std::string _equipment::getJobsName() const {
    // Only this exact order matches: {2, 1, 3, 4, 5, 6, 7, 8} would be listed by name.
    if (row_->jobTypes == std::vector{1, 2, 3, 4, 5, 6, 7, 8}) return L("Txt_EquZY");
    std::vector<std::string> names;
    for (const int id : row_->jobTypes) {
        if (const auto job = findRow<JobRow>(id)) names.push_back(job->jobName);
    }
    return fmt::to_string(fmt::join(names, GameLanguageSet() == "en" ? ", " : ","));
}

_equipment::Attributes _equipment::getAttr() const {
    return {getBaseAttr(), AttributeList::sum(getExtraAttr()), AttributeList::sum(getSpecialAttr())};
}

void _equipment::setOperatingNode(Node& cell) {
    operatingNode_ = &cell;
}

void _equipment::refreshLock() {
    if (operatingNode_) operatingNode_->at("Image_Lock").setVisible(getLock());
    clearOpreatingNode();
}

Ref<_equipment> createEquipment(const EquipmentRecord& record) {
    return make<_equipment>(record);
}

Ref<_equipment> createEquipment(int equipmentId) {
    return createEquipment(EquipmentRecord{.equipmentId = equipmentId});
}

}  // namespace tess

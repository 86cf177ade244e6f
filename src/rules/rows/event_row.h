#pragma once

#include "data/constants/expeditions.h"
#include "data/fields.h"
#include "data/tables.h"

namespace tess {

// A kind of happening.
struct EventRow {
    int eventId = 0;
    // Names the icon of its notice.
    EventType eventType{};
    // Its title and its description.
    std::optional<std::string> eventContent;
    std::string remark;
    // A notice in the list, rather than a marker on the map.
    bool isShowInList = false;
    int requireLevel = 0;
    std::vector<int> eventFrom;
    // Its share of the lots that are drawn for what happens in town.
    int townLots = 0;
    TESS_ROW(EventRow, "Events", eventId, eventType, eventContent, remark, isShowInList, requireLevel, eventFrom,
             townLots)
};

}  // namespace tess

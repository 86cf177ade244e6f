#pragma once

#include "data/fields.h"

namespace tess {

// An exchange order: its owner asks for `getNum` of the item `getId`, and pays `costNum` of `costId`.
struct OrderRecord {
    int getId = 0, getNum = 0, costId = 0, costNum = 0;
    TESS_FIELDS(getId, getNum, costId, costNum)

    friend bool operator==(const OrderRecord&, const OrderRecord&) = default;
};

}  // namespace tess

/*
 * Writes a finished gate as one item of the `finishedGates` text.
 */
#include "rules/records/map_records.h"

#include "data/numbers.h"

namespace tess {

std::string FinishedGate::text() const {
    return fmt::format("|{}*{}*{}", gateId, numberText(x), numberText(y));
}

}  // namespace tess

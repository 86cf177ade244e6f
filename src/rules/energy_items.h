#pragma once

namespace tess {

// Whether a hero has room for an item that restores so much energy. A little of it may spill.
constexpr bool hasRoomForEnergy(double energy, double restored) {
    constexpr double kMostBeforeSpilling = 105;
    return energy + restored <= kMostBeforeSpilling;
}

}  // namespace tess

#include "model/figure/character.h"

// SEAM(townlife): weak stand-ins for what combat calls, which the real bodies replace. Then delete this file.
namespace tess {

[[gnu::weak]] void _character::goToToddle() {}
[[gnu::weak]] bool _character::takeTask(_task*) {
    return false;
}
[[gnu::weak]] std::pair<std::string, Colour> _character::getTaskStateStr() const {
    return {};
}

}  // namespace tess

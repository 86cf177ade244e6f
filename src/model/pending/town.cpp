#include "model/figure/character.h"

// SEAM(townlife): stand-ins for what the figure's model calls. Delete each as it is built.
namespace tess {

bool _character::hasEnergyToDoThisTask(const _task*) const {
    return false;
}
void _character::sendServerHeroPauseTask(std::optional<HeroTaskState>) {}
void _character::goToWatchTask() {}

}  // namespace tess

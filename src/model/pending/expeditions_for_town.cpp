#include "model/figure/character.h"

// SEAM(town): stand-ins for a hero's side of a task. Delete this file once those are built.
namespace tess {

[[gnu::weak]] bool _character::canRunPath() const {
    return false;
}
[[gnu::weak]] void _character::setPrepareTask(_task&) {}
[[gnu::weak]] void _character::setStartTask(_task&, std::optional<HeroTaskState>) {}
[[gnu::weak]] void _character::setCancelTask(_task&) {}
[[gnu::weak]] void _character::setFinishTask(_task&) {}
[[gnu::weak]] void _character::updateExplore() {}

}  // namespace tess

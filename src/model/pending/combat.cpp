#include "model/figure/character.h"

// SEAM(combat): stand-ins for what the figure's model and rig call. Delete each as it is built.
namespace tess {

void _character::clearActAndMind() {}
void _character::stopActGoNext() {}
void _character::endInjured() {}
void _character::playRunEffect() {}
void _character::shootAttack() {}
void _character::heal() {}
void _character::doAttack() {}
void _character::endDeath() {}
void _character::setOut(bool) {}
void _character::telesport(std::optional<Vec2>, std::function<void()>) {}
bool _character::isInBattleArea() const {
    return false;
}
Vec2 _character::getBattlePositionInScreen(Vec2 point) const {
    return point;
}

}  // namespace tess

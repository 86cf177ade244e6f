/*
 * Gives a group of BattleLayer methods bodies without any effect: the void ones do nothing, and
 * those with a result give a fixed one, false for the yes-or-no questions and null for
 * getLiveMonster, so its callers have to test the pointer.
 */
#include "screens/battle/battle_layer.h"

namespace tess {

void BattleLayer::initTeam() {}
bool BattleLayer::onTouchBegan(const Touch&) {
    return false;
}
void BattleLayer::countMasterSkillCD() {}
void BattleLayer::selectSkill(int) {}
void BattleLayer::unselectSkill() {}
bool BattleLayer::useMasterSkill(Vec2) {
    return false;
}
void BattleLayer::addPickItem(int) {}
void BattleLayer::unSelectCharacter() {}
void BattleLayer::monsterProcess() {}
bool BattleLayer::hasUnComingMonster() const {
    return false;
}
Ref<_character> BattleLayer::getLiveMonster() const {
    return nullptr;
}
void BattleLayer::addFirstHate(_character&) {}
void BattleLayer::dropPickItem(int, Vec2) {}
void BattleLayer::sendServerDropSpecialBox(Vec2) {}
void BattleLayer::battleEndDeal() {}
void BattleLayer::sendEndBattle(bool) {}
void BattleLayer::exitBattle() {}

}  // namespace tess

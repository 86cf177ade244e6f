#pragma once

#include "model/figure/character_state.h"

namespace tess {

// A figure's side and its kind of unit, read and set without any show. Part of every figure; the setters that also
// colour its name are the figure's own.
class FigureRoleReadings {
public:
    explicit FigureRoleReadings(FigureRole role) : role(std::move(role)) {}

    FigureRole role;

    TeamType getTeamType() const { return role.teamType; }
    int getTeamIndex() const { return role.teamIndex; }
    void setTeamIndex(int index) { role.teamIndex = index; }
    bool isPlayerTeam() const { return role.teamType == _TEAM_LEFT; }
    bool isEnemyTeam() const { return role.teamType == _TEAM_RIGHT; }
    bool isOtherTeam() const { return role.teamType == _TEAM_TYPE_OTHER_NPC; }
    bool isResidentMoveNpc() const { return role.teamType == _TEAM_TYPE_RESIDENT_MOVE_NPC; }
    bool isTraveler() const { return role.teamType == _TEAM_TYPE_TRAVELING_NPC; }
    bool isPlayerHero() const { return isPlayerTeam() && role.teamIndex > 0 && isCommonUit(); }
    void setUnitBossFlag() { role.unitType = Unit_Boss; }
    void setUnitStoryFlag() { role.unitType = Unit_Story; }
    bool isCommonUit() const { return role.unitType == Unit_Commen; }
    bool isFriendUit() const { return role.unitType == Unit_Friend; }
    bool isPasserUnit() const { return role.unitType == Unit_Passer; }
    bool isTeamUit() const { return role.unitType == Unit_Team; }
    bool isBossUnit() const { return role.unitType == Unit_Boss; }
    bool isStoryUit() const { return role.unitType == Unit_Story; }
    void setDieFailedFlag(bool flag) { role.dieFailedFlag = flag; }
    bool getDieFailedFlag() const { return role.dieFailedFlag; }
};

}  // namespace tess

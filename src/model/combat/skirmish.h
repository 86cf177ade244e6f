#pragma once

#include "model/figure/host_layer.h"

namespace tess {

// Two sides in a fight, with no screen: whom a figure can strike, heal or call on. Every answer is worked out at the
// moment of the call, and team order decides every tie. A confused figure takes its own side for the enemy.
class Skirmish : public CharacterHostLayer {
public:
    // The left side and the right. Summons join them while they are walked, so a loop that calls out walks a copy.
    Figures team1, team2;

    // --- Targets ---

    Figures getTeam(TeamType type) const override { return type == _TEAM_LEFT ? team1 : team2; }
    Figures getAttackAreaTargets(_character& attacker) override;
    Ref<_character> getRandomAttackTarget(_character& caster, skill& cast) override;
    Ref<_character> getNearestAttackTarget(_character& caster, skill& cast) override;
    Figures hasAttackTargetInSkillRange(_character& caster, skill& cast) override;
    Figures getTeamNeedBuffCharacter(const Figures& team, Vec2 aim, skill& cast) override;
    // With nobody hurt, the one with the fewest hit points.
    Ref<_character> getTeamNeedestAddHpCharacter(_character& healer, skill* cast) override;
    Figures hasHealTargetInSkillRange(_character& healer, skill& cast) override;
    Figures hasRelifeTargetInSkillRange(_character& healer, skill& cast) override;
    // Heroes and friends who still stand; summons do not count.
    int getLiveCharacterNumber() const;

    // --- What happens in a fight ---

    void callHelp(_character& victim, _character& attacker) override;
    Ref<_character> callHelper(int soldierId, _character& caller, skill& cast) override;
    void addAllMaxHate(_character& taunter) override;
    void clearAttackMind(_character& forgotten) override;
    void characterDeath(_character& fallen) override;
    void relife(_character& fallen) override;
    // Ends every bullet of both sides without effect.
    void cleanAllEffects();

    // --- Passes over both sides ---

    // Everybody looks out for enemies to attack and for friends to heal.
    void battleAlerts();
    // Pushes apart those who stand inside each other.
    virtual void checkAndCrash();

protected:
    // Has a figure think, and start on what matters most.
    static void think(_character& figure);
    // The right side thinks, and its idle healers go to the neediest.
    void driveRightSide();
    // One small push away from each of the others that it overlaps and that `counts`.
    void stepAside(_character& mover, const Figures& others, bool (_character::*counts)() const) const;

private:
    const Figures& opponentsOf(const _character& figure) const;
    const Figures& alliesOf(const _character& figure) const;
};

}  // namespace tess

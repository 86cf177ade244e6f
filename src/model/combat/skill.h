#pragma once

#include "model/combat/skill_base.h"
#include "model/figure/host_layer.h"

namespace tess {

class Bullet;

// An active skill of one figure: its cool-down, its reach, and the shots of its cast.
class skill : public skillBase {
public:
    skill(int skillId, int level, _character& sender);

    // A blank one when the table has none.
    const SkillRow& row() const { return *row_; }
    // Its slot among the figure's skills.
    int getTag() const { return tag_; }
    void setTag(int slot) { tag_ = slot; }

    // --- Kind ---
    bool isForSelf() const { return is(_SKILL_TYPE_SELF_BUFF); }
    bool isBuffSkill() const {
        return is(_SKILL_TYPE_SELF_BUFF, _SKILL_TYPE_SINGLE_BUFF, _SKILL_TYPE_MULTIPLAYER_BUFF);
    }
    bool isSingleBuffSkill() const { return is(_SKILL_TYPE_SINGLE_BUFF); }
    bool isSingleDeBuffSkill() const { return is(_SKILL_TYPE_SINGLE_DEBUFF); }
    bool isMultiDeBuffSkill() const { return is(_SKILL_TYPE_MULTIPLAYER_DEBUFF); }
    bool isSingleDamageSkill() const { return is(_SKILL_TYPE_SINGLE_DAMAGE); }
    bool isMultiDamageSkill() const { return is(_SKILL_TYPE_MULTIPLAYER_DAMAGE); }
    bool isHealSkill() const { return isSingleHealSkill() || isMultiHealSkill(); }
    bool isSingleHealSkill() const { return is(_SKILL_TYPE_SINGLE_HEAL); }
    bool isMultiHealSkill() const { return is(_SKILL_TYPE_MULTIPLAYER_HEAL); }
    bool isSummonSkill() const { return is(_SKILL_TYPE_SUMMON); }
    bool isSingleTelesportSkill() const { return is(_SKILL_TYPE_SINGLE_TELESPORT); }
    bool isMultiPlayerTelesportSkill() const { return is(_SKILL_TYPE_MULTIPLAYER_TELESPORT); }
    bool isRelifeSkill() const { return is(_SKILL_TYPE_SINGLE_RELIFE); }
    bool isSingleSkill() const { return isForSingleFriendSkill() || isForSingleEnemySkill(); }
    bool isMultiSkill() const;
    bool isForMultiSkill() const { return isMultiSkill(); }
    bool isForSingleFriendSkill() const;
    bool isForSingleEnemySkill() const { return isSingleDamageSkill() || isSingleDeBuffSkill(); }
    // A battle item's: cast only at a point that a player chooses.
    bool isMasterSkill() const { return row_->isMaster; }
    bool isNeedTarget() const;
    bool canRepeatShoot() const { return row_->canRepeatTargets; }
    bool isMultilBullet() const;
    bool hasDashState() const;

    // --- Cool-down, in seconds of battle time ---
    void countCD(double now);
    // Starts the first one of a battle, and a full one.
    void resetCD();
    void reCD() { skillCD_ = row_->cdTime; }
    void setCDOver() { skillCD_ = -1; }
    bool isCDOver() const { return skillCD_ <= 0; }
    // What is left of it; negative after setCDOver.
    double getCDPercentage() const;

    // --- Reach ---
    double getSkillRange() const { return row_->skillRange; }
    bool isFullScreen() const;
    bool isStartAtTarget() const { return row_->bulletStartType == _BULLET_STARTPOINT_AT_TARGET; }
    bool isStartAtArea() const { return row_->bulletStartType == _BULLET_STARTPOINT_AT_AREAPOINT; }
    bool isStartAtToPoint() const { return row_->bulletStartType == _BULLET_STARTPOINT_AT_TO_POINT; }
    // The point that a player chose, which stays for later casts; until then, the sender's position.
    void setFromPoint(Vec2 point);
    Vec2 getFromPoint() const;
    // Where its area hangs from a caster who stands there.
    Vec2 areaPoint(Vec2 from, bool rightward) const;
    bool inSkillRange(const _character& figure) const;
    bool inSkillArea(const _character& figure) const;

    // --- The cast. Shots are counted from 1. ---
    ShootType getShootType() const { return row_->shootType; }
    double getIntonateTime() const { return row_->intonateTime; }
    double getLast_time() const { return row_->last_time; }
    // Whether its caster may move meanwhile.
    bool canMove() const { return row_->canMove; }
    const std::vector<int>& getBulletId() const { return row_->bulletId; }
    const std::vector<int>& getSummonId() const { return row_->summonId; }
    const std::vector<int>& getAddStates() const { return row_->addStateIds; }
    void resetBulletIndex() { curBulletIndex_ = 0; }
    void setTargets(const Figures& targets, std::optional<Vec2> aimPoint = {});
    // That of a shot, by default the latest; else the first; else null.
    Ref<_character> getCurrentTarget(std::optional<int> index = {}) const;
    // Makes and places the bullet of a shot and, with `advance`, of all later ones. The caller launches them.
    std::vector<Ref<Bullet>> shootBullet(int index, bool advance);
    // The team indexes of those shot at since the last cool-down ended.
    const std::vector<int>& getShootedTargets() const { return shootedTargets_; }
    bool hasShot(const _character& figure) const;
    void clearShootedTargets() { shootedTargets_.clear(); }
    // Where its summon appears: on the chosen point, or some way ahead of the caster.
    Vec2 summonPoint() const;
    // The power of its bullets.
    double getDamage(const Inputs& caster) const;

    // --- The show ---
    std::string getAnimationStr() const;
    // One of its cast sounds, or "".
    std::string getEffect() const;
    const std::string& getSoundWord() const { return row_->soundWord; }
    const std::string& getBgImg() const { return row_->bgImg; }
    void showStartAnimation();
    // Makes the node the banner with its name.
    void setSkillShowNode(Node& node) const;

    bool isPassive() const override { return false; }
    const std::string& getName() const override { return row_->skill_name; }
    std::string getTypeStr() const override;
    std::string getTypeIcon() const override;
    const SkillBaseRow& baseRow() const override { return *row_; }

private:
    template <class... Kinds>
    bool is(Kinds... any) const {
        return ((row_->skillType == any) || ...);
    }
    Ref<_character> takeTarget();
    Ref<Bullet> makeShot(int bulletId, int place);
    double shotAngle(BulletMove move, const _character* target) const;
    Vec2 shotPosition(const Bullet& bullet, int place) const;
    Vec2 scatteredPosition() const;
    Vec2 aim() const;

    Ref<const SkillRow> row_;
    Weak<_character> sender_;
    int tag_ = 0;
    double skillCD_ = 0;
    std::optional<double> lastCounted_;
    int curBulletIndex_ = 0;
    std::vector<Weak<_character>> targets_;
    std::optional<Vec2> toPoint_, fromPoint_;
    std::vector<int> shootedTargets_;
};

Ref<skill> createSkill(int skillId, int level, _character& sender);

}  // namespace tess

#pragma once

#include <variant>

#include "data/constants/combat.h"
#include "data/constants/expeditions.h"
#include "engine/scene/scheduler.h"
#include "model/figure/character_orders.h"
#include "model/figure/character_state.h"

namespace tess {

class _equipment;
class AvatarManager;
class Brain;
class FigureRig;
class Skeleton;
class State;
struct AiRow;
struct HeroRecord;

// A bare figure, for reading values and drawing heads: no nodes, no timer, no random hero.
Ref<_character> createCharacter(const FigureRecipe& recipe);
// A figure that can stand on a layer: createPlayerCharacter({.teamType = _TEAM_RIGHT, .soldierId = 29}).
Ref<_character> createPlayerCharacter(const FigureRecipe& recipe);
// Starts reading the rig of a soldier who is to come later, if it has one of its own.
void prefetchSoldierRig(int soldierId);

// Anybody who stands, walks or fights: heroes, monsters, summons and townsfolk. The player owns the heroes and a layer
// the others. What fills screens from a figure is in panels/.
class _character : public Owner {
public:
    explicit _character(const FigureRecipe& recipe);
    ~_character() override;
    _character(const _character&) = delete;
    _character& operator=(const _character&) = delete;

    FigureIdentity identity;
    FigureRole role;
    FigureLook look;
    FigureBody body;
    FigureMotion motion;
    FigureStats stats;
    FigureStrike strike;
    FigureArts arts;
    FigureFate fate;
    FigureAction action;
    FigureSounds sounds;
    FigureSpeech speech;
    HeroProgress progress;
    HeroDuty duty;
    std::vector<Ref<State>> states;      // buffs and debuffs, oldest first
    const std::unique_ptr<Brain> brain;  // minds and acts: model/combat/brain.h
    Ref<FigureRig> root;                 // its nodes (model/figure/rig.h); null when bare, or gone for good
    HostLink atLayer;                    // set by setShowLayer

    // ===== Who it is =====

    // --- Records ---
    // Takes over the soldier template in `identity`, adding its skills.
    void addSoldierData();
    void setRandomHero(const FigureRecipe& recipe);
    void setInfo(const HeroInfo& info);
    // Applies whatever a reply's hero record holds, with notices of what changed.
    void resetHeroInfo(const Value& record);

    // --- Identity ---
    int getPlayerHeroId() const { return identity.playerHeroId; }
    int getHeroId() const { return identity.heroId; }
    int getSoldierId() const { return identity.soldierId; }
    bool userHasHero() const { return identity.playerHeroId > 0; }
    bool isStoryHero() const { return identity.hero != nullptr; }
    bool isNormalHero() const { return identity.heroId == 0 && identity.soldierId == 0; }
    bool isMonster() const { return identity.soldierId > 0; }
    const std::string& getName() const { return identity.cname; }
    // The template's, whatever it was renamed to.
    const std::string& getCharacterName() const;
    std::pair<std::string, std::string> getTitleAndName() const;
    bool isTitleEnabled() const;
    const std::string& getSex() const { return identity.sex; }
    bool isFemale() const { return identity.sex == _Sex_Female; }
    int getWordTypeId() const { return identity.wordTypeId; }
    Element getEtype() const { return identity.eType; }
    void setEtype(int eType) { identity.eType = static_cast<Element>(eType); }
    // "N", "R", "SR" or "SSR".
    std::string getQuality() const;
    // Empty without a hero template.
    std::string getCType() const;
    std::vector<DismissRefund> getDismissDisplay() const;
    Ref<const AiRow> getAI() const;
    AttackTarget getFirstAttackTarget() const;
    const std::string& getImg() const { return look.img; }
    Facing getImageFaceTo() const;
    void setHeadImg(int id) { look.headImg = id; }
    int getSoldierArmatureId() const;
    int getEnter_animationId() const { return look.enter_animationId; }

    // --- Job and likes ---
    // 0 for a soldier.
    int getJobId() const;
    std::string getJobName() const;
    JobType getJobType() const;
    int getJobTypeId() const;
    const Ref<const JobTypeRow>& getJobTypeObj() const { return identity.jobType; }
    // The x of its battle line.
    double getJobMoveX() const;
    PathType getPathType() const;
    SoundChoice getHitSound() const;
    std::string getRunSound() const;
    // One of a monster's cast sounds, or "".
    std::string getSkillEffect() const;
    double getExploreAbility() const { return stats.base.ex; }
    void setExploreAbility();
    double getStrGrow() const { return growth().str; }
    double getAgiGrow() const { return growth().agi; }
    double getIntGrow() const { return growth().int_; }
    const std::vector<Hobby>& getExclusiveHobbies() const;
    int getFeelingType() const { return likes().feelingType; }
    const std::string& getFeelingtalk1() const { return likes().feelingtalk1; }
    const std::string& getFeelingtalk2() const { return likes().feelingtalk2; }

    // --- Team and unit ---
    TeamType getTeamType() const { return role.teamType; }
    int getTeamIndex() const { return role.teamIndex; }
    void setTeamIndex(int index) { role.teamIndex = index; }
    void setTeam(std::optional<TeamType> teamType, std::optional<int> teamIndex = {});
    bool isPlayerTeam() const { return role.teamType == _TEAM_LEFT; }
    bool isEnemyTeam() const { return role.teamType == _TEAM_RIGHT; }
    bool isOtherTeam() const { return role.teamType == _TEAM_TYPE_OTHER_NPC; }
    bool isResidentMoveNpc() const { return role.teamType == _TEAM_TYPE_RESIDENT_MOVE_NPC; }
    bool isTraveler() const { return role.teamType == _TEAM_TYPE_TRAVELING_NPC; }
    bool isPlayerHero() const { return isPlayerTeam() && role.teamIndex > 0 && isCommonUit(); }
    // These also colour its name.
    void setUnitCommenFlag();
    void setUnitSummonFlag(_character& master);
    void setUnitFriendFlag();
    void setUnitPasserFlag();
    void setUnitTeamFlag();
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

    // --- Level, energy and affection ---
    int getLevel() const;
    // The highest level that there is.
    int LevelIsMax() const;
    int getStar() const { return progress.star; }
    void setLevelStar(std::optional<int> level, std::optional<int> star = {});
    int getPower() const;
    // Gained within this level, the span of this level, and the total before it.
    double getLeftExp() const;
    double getLevelExp() const;
    double getLastLevelExp() const;
    void addExp(double amount);
    // Without any show; gives the new level.
    int onlyAddExp(double amount);
    void resetExpAndLevel(double total, int level, double noticeDelay);
    double getEnergy() const { return progress.energy; }
    // Without any show.
    void costEnergy(double amount);
    void addEnergy(double amount);
    void resetEnergy(double energy, double noticeDelay);
    void setLoyalvalues(double points) { progress.loyalvalues = points; }
    void addLoyalvaluesExp(double amount) { progress.loyalvalues += amount; }
    std::string getLoyalvaluesStr() const;
    int getLoyalvaluesLv() const;
    double getLeftLoyalvaluesExp() const;
    double getLoyalvaluesLvExp() const;
    double getLastLoyalvaluesLvExp() const;
    // What an affection level, by default the present one, adds.
    Primaries getLoyalvaluesAddProp(std::optional<int> level = {}) const;
    double getHirePrice() const;
    void addTotalPlayTime(double seconds) { progress.totalPlayTime += seconds; }
    void addTotalTrainTime(double seconds) { progress.totalTrainTime += seconds; }

    // --- Attributes ---
    // Works them all out anew and refills the hit points. A soldier is measured against the party, if there is one.
    void buildAttributes(std::optional<PartyStrength> party = {});
    // The same for the party last given, leaving the hit points alone; `current` then holds no buffs.
    void buildAttrLv1and2();
    // Ignored unless all three are given.
    void initAttributesData(std::optional<double> str, std::optional<double> agi, std::optional<double> int_);
    // What the setters write lasts until the next build.
    double getStr() const { return stats.base.str; }
    double getAgi() const { return stats.base.agi; }
    double getInt() const { return stats.base.int_; }
    void setStr(double value) { set(Attribute::str, value); }
    void setAgi(double value) { set(Attribute::agi, value); }
    void setInt(double value) { set(Attribute::int_, value); }
    double getAttack() const { return stats.current.at; }
    double getForce() const { return stats.current.at; }
    double getHealPoint() const { return stats.current.healPoint; }
    double getGreateAttack() const { return stats.current.vd; }
    double getDef() const { return stats.current.df; }
    double getHit() const { return stats.current.ht; }
    double getJink() const { return stats.current.jk; }
    double getJinkRate() const { return stats.jinkRate; }
    double getSpeed() const { return stats.base.sp; }
    double getCurSpeed() const { return stats.current.sp; }
    double getAttackRange() const { return stats.base.ar; }
    void setAttack(double value);
    void setGreateAttack(double value) { set(Attribute::vd, value); }
    void setDef(double value) { set(Attribute::df, value); }
    void setHit(double value) { set(Attribute::ht, value); }
    void setJink(double value) { set(Attribute::jk, value); }
    void setSpeed(double value) { set(Attribute::sp, value); }
    // Percent, 0 to 100.
    double getFR() const { return resistance(Attribute::fr); }
    double getCR() const { return resistance(Attribute::cr); }
    double getER() const { return resistance(Attribute::er); }
    double getWR() const { return resistance(Attribute::wr); }
    double getLR() const { return resistance(Attribute::lr); }
    double getDR() const { return resistance(Attribute::dr); }
    std::optional<double> getMaxStr() const { return stats.maxStr; }
    std::optional<double> getMaxAgi() const { return stats.maxAgi; }
    std::optional<double> getMaxInt() const { return stats.maxInt; }
    void setMaxStr(double value) { stats.maxStr = value; }
    void setMaxAgi(double value) { stats.maxAgi = value; }
    void setMaxInt(double value) { stats.maxInt = value; }
    double getTrapResist() const { return stats.trapResist; }
    double getLongRangeResist() const { return stats.longRangeResist; }
    double getBeHealRate() const { return stats.beHealRate; }
    double getAttackFlyForceTime() const { return strike.attackFlyForceTime; }
    double getAttackFlyForce() const { return strike.attackFlyForce; }
    double getPassiveGreatDamageRate() const;
    double getWeight() const { return body.weightScale * body.cur_weight; }
    void setWeightScale(double scale) { body.weightScale = scale; }
    // For the next build.
    void setAtScale(double scale) { stats.atScale = scale; }
    // At once, and refills.
    void setHpScale(double scale);

    // --- Hit points ---
    void initHP();
    double getCurHp() const { return stats.curHp; }
    double getMaxHp() const { return stats.base.mhp; }
    double getLoseHp() const { return getMaxHp() - stats.curHp; }
    // Percent.
    double getHpRate() const { return 100 * stats.curHp / getMaxHp(); }
    double getNearDeathPoint() const;
    bool isFullHp() const { return stats.curHp == getMaxHp(); }
    // These leave the bar alone.
    void setCurHp(double value) { stats.curHp = value; }
    void setCurHpPercent(double percent) { stats.curHp = getMaxHp() * percent / 100; }
    void setMaxHP(double value);
    void setEndlessHP();
    void setUnShowHpBar() { look.unShowHpBar = true; }
    double getShield() const { return stats.cur_shield; }
    void removeShield() { stats.cur_shield = stats.max_shield = 0; }

    // --- Skills, summons and equipment ---
    Ref<skill> addSkill(int skillId, int level, std::optional<int> tag = {}, bool cdOver = false);
    void addPassiveSkill(int passiveSkillId, int level);
    // Null when it has no such skill.
    Ref<skill> setSkillLevel(int skillId, int level);
    Ref<passiveSkill> setPassiveSkillLevel(int passiveSkillId, int level);
    Ref<skill> getSkill(int tag) const;
    void removeSkill(int tag);
    // The passive ones stay.
    void clearSkill() { arts.skills.clear(); }
    void resetSkillCD();
    int getSummonNumber(int soldierId) const;
    bool canSummon(int soldierId) const;
    void addSummon(_character& summoned) { role.summons.emplace_back(&summoned); }
    void clearSummons() { role.summons.clear(); }
    // What its avatar wears.
    std::vector<Ref<_equipment>> getEquipments() const;
    void showEquipments();

    // ===== Where it is and how it looks =====

    // --- Placement ---
    // `keepHidden` leaves a hidden figure so.
    void putInLayer(CharacterHostLayer& layer, Vec2 position, bool keepHidden = false);
    // Null takes it off its layer.
    void setShowLayer(CharacterHostLayer* layer, bool keepHidden = false);
    void setInBattle(Vec2 position);
    void initBattleStates();
    void setOutBattle();
    // Clears away all that an earlier scene left on it.
    void initShow(bool keepHidden = false);
    // Restarts its tick counts, and starts the timer of its buffs unless that runs.
    void initTimer();
    void stopTimer();
    bool hasWaitedLongTime(int ticks = WAIT_CD) const { return action.timernum - action.lastActTime >= ticks; }
    // Holds its animation, its bullets and its buffs.
    void pause();
    void resume();

    // --- Position and size ---
    Vec2 getPosition() const { return {motion.x, motion.y}; }
    double getPositionX() const { return motion.x; }
    double getPositionY() const { return motion.y; }
    double getFlyHeight() const { return motion.flyHeight; }
    void setPosition(Vec2 point, bool keepRoot = false);
    void resetFlyPosition();
    void resetZorder();
    double getWidth() const { return body.width; }
    double getHeight() const { return body.height * look.sizeScaleRate; }
    void setSizeScaleRage(double rate = 1);
    Vec2 getBackPosition() const;
    std::optional<Vec2> getRandomNearPosition() const;
    Vec2 getShootPosition() const;
    double getShootPy() const { return body.shootPy.value_or(body.height / 2); }
    // Measured from its feet.
    Vec2 getHitPosition() const;
    void setStartPosition(Vec2 point) { motion.startPosition = point; }
    Vec2 getStartPosition() const { return motion.startPosition.value_or(getPosition()); }
    bool isNearStartPosition() const;
    void setPatrolPosition(Vec2 from, Vec2 to);
    Vec2 getPatrolStartPosition() const { return motion.p1; }
    Vec2 getPatrolEndPosition() const { return motion.p2; }

    // --- Facing ---
    bool isFaceToRight() const { return motion.direct; }
    bool isFaceToTarget(Vec2 point) const { return motion.direct ? point.x >= motion.x : point.x <= motion.x; }
    // Facing and heading, whether it can move or not.
    void turnFaceTo(bool right);
    // Facing alone.
    void setDirect(bool right);
    void showDirect();
    // If it can move: facing, with the bullets and buffs that follow it; and heading toward a point.
    void redirect(bool right);
    void redirectAngle(Vec2 point);

    // --- Areas ---
    bool isAtBattleLayer() const;
    bool isAtLayerVisible() const;
    bool isInTown() const;
    bool isInPotHouse() const;
    bool isInStoryArea() const;
    bool isInTownArea() const;
    bool isInPotHouseArea() const;
    bool isInBattleArea() const;
    bool isInBattleAttackArea() const;
    bool isPointInBattleArea(Vec2 point) const;
    bool isPointInBattleAttackArea(Vec2 point) const;
    bool runToPointIsInTownArea() const;
    bool runToPointIsInPotHouseArea() const;
    bool runToPointIsInBattleArea() const;
    Vec2 getBattlePosition(Vec2 point) const;
    Vec2 getBattlePositionInScreen(Vec2 point) const;
    Vec2 getNearestInBattlePosition() const;
    Vec2 getBattleRunAwayPosition() const;

    // --- Rig: the nodes are null for a figure that lacks them ---
    void initRoot();
    // Replaces the rig; follow with registeEvents.
    void loadArmature();
    void registeEvents();
    struct Model {
        Ref<Skeleton> armature;
        Ref<AvatarManager> avatarManager;
    };
    // A free-standing rig of this figure.
    Model createArmature() const;
    Node* getRootNode() const;
    Skeleton* getArmature() const;
    AvatarManager* getAvatarManager() const;
    Node* getBattleShowLayer() const;
    Node* getStateShowLayer() const;
    Node* getBackStateShowLayer() const;
    void addWidget(const Ref<Node>& node);
    void addNewShopWidget(const Ref<Node>& node);
    void removeWidget(std::string_view name);
    void reName(std::string name);
    void hideName();
    double getNameLableHeight() const { return getHeight() + 20; }
    bool hasSkin() const { return look.skin != kBlack; }
    void setSkin();
    void setSlot(const std::string& slot, const std::string& attachment);

    // --- Animation and sound ---
    // A CharacterActionName_* or an animation's own name; one of `variants` is picked at random.
    void playAnimation(std::string_view name, int variants = 0, bool loop = false);
    void stopAnimation();
    const std::string& getLastActName() const { return look.lastActName; }
    // From the next animation on.
    void setTimeScale(double scale) { look.timeScale = scale; }
    void resetTimeScale() { look.timeScale = 1; }
    void refreshMoveScaleRate();
    // At most one in half a second; the others are dropped.
    void playSound(const Value& sound, std::function<void()> onFinish = {}, std::optional<double> volume = {});
    void playRunEffect();

    // --- Poses: each sets the action state too ---
    void showWait();
    void showRun();
    void showDash();
    void showInjured(bool guard = false);
    void showDeath();
    void showAttack();
    void showHeal();
    void showWaitingAttack();
    void showAct(std::string_view name);
    void showWin();
    void showLose();

    // --- Visibility ---
    // Not inside a building or away.
    bool canBeSeen() const;
    void setVisible(bool visible);
    // Less than opaque, wholly transparent, wholly opaque.
    bool isHide() const;
    bool isHiding() const;
    bool isShowing() const;
    // Fading back in, and no buff keeps it from view.
    bool isShowingAgain() const;
    // Unless `full`, a ghost of it stays.
    void showHide(bool full = false, bool atOnce = false);
    void unShowHide();
    void hideInStory(double seconds, std::function<void()> onDone = {});
    void showHurtRed();
    void resetNormalState();

    // --- Bars, marks and numbers ---
    void showSelect(bool selected);
    void showHpBar();
    void hideHpBar();
    void showHireTimeBar(std::string_view text);
    void hideHireTimeBar();
    void showMiss(_character& attacker);
    void showDamage(double amount, bool critical, bool rebound = false);
    void showHealNum(double amount, bool critical);
    void showImg(std::string_view frameName);
    void showHitAmi(int animationId, bool facingRight);
    void playAddAnimation(int animationId);
    void unShowDamage();
    // A notice that floats over its head.
    void showNotice(const std::string& text, double delay);

    // --- Speech ---
    // The key itself when it has no such line.
    SpokenLine getWord(std::string_view key) const;
    void showSay(std::string_view key, const SayOptions& options = {});
    void showSayContent(const std::string& text, const SayOptions& options = {});
    bool canTalk() const;
    void chat();
    bool isSaying() const { return speech.saying; }
    bool isShowingSayFrame() const { return speech.showingSayFrame; }
    bool isShowingSayLetters() const { return speech.showingSayLetters; }
    void setShowingSayLetters(bool typing) { speech.showingSayLetters = typing; }
    std::optional<std::string> getSayingWords() const;
    const std::optional<std::string>& getLastSay() const { return speech.lastSayWord; }
    void setLastWord(std::string text) { speech.lastWord = std::move(text); }
    // Ends the typing in its bubble, or of the letters of a panel that speaks for it.
    void showSayLetters(const std::vector<Ref<Node>>* letters = nullptr);
    // For such a panel, to keep the flags.
    void onShowSaying();
    void onShowSayFrameDone() { speech.showingSayFrame = false; }
    void onShowSayDone(const std::string& text);
    // Records a line as said; without one, that in the bubble, which goes.
    void unShowSay(std::optional<std::string> text = {});
    void unShowSayLable();
    Node* getHeroTalkPanel() const;
    void resetTalk(double x);
    void unShowTalk();
    // What a stranger met in battle says, and the player's answers with their _Answer_* results.
    std::string getDialog() const;
    std::string getAnswer1Word() const;
    std::string getAnswer2Word() const;
    std::string getAnswer3Word() const;
    std::optional<int> getAnswer1Result() const;
    std::optional<int> getAnswer2Result() const;
    std::optional<int> getAnswer3Result() const;

    // ===== How it fights (model/combat/) =====

    // --- Condition ---
    bool isAlive() const { return !isDeathing() && !isDeathEnd(); }
    bool isDead() const { return stats.curHp <= 0 || !isAlive(); }
    bool isDeathing() const { return action.state == STATE_DEATH; }
    bool isDeathEnd() const { return action.state == STATE_OUT; }
    bool isActiveCharacter() const { return role.teamIndex != 0 && !isDeathEnd() && !isOut(); }
    // Alive, and taking part.
    bool isStanding() const { return isAlive() && isActiveCharacter(); }
    bool isWaiting() const { return action.state == STATE_WAIT || isWaitingAttack(); }
    bool isWaitingAttack() const { return action.state == STATE_WAITING_ATTACK; }
    bool isRunning() const { return action.state == STATE_RUN; }
    bool isAttacking() const { return action.state == STATE_ATTACK; }
    bool isBattling() const { return isAttacking() || action.state == STATE_SKILL; }
    bool isBeingAttack() const { return action.state == STATE_INJURED; }
    bool isInSkill() const { return arts.cur_skill || action.state == STATE_SKILL; }
    bool isMoving() const { return motion.moving; }
    bool isInBattle() const;
    bool isBusy() const;
    bool isShortRangeAttack() const {
        return strike.attackType == _ATTACKTYPE_SINGLE_ATTACK || strike.attackType == _ATTACKTYPE_MULTI_ATTACK;
    }
    bool isLongRangeAttack() const { return strike.attackType == _ATTACKTYPE_LONG_RANGE_ATTACK; }
    void setBattleMode(BattleMode mode) { action.battle_mode = mode; }
    void setCanBeAttackStoped(bool flag) { strike.attackCanBeStoped = flag; }

    // --- Abilities and reach ---
    bool canMovePosition() const;
    bool canRun() const;
    bool canControl() const;
    bool canAct() const;
    bool canStopAct() const;
    bool canChangeDirectAngle() const;
    bool canAttack() const;
    bool canStartAttack() const;
    bool canHeal() const;
    bool canStartHeal() const;
    // `force` allows it at full hit points.
    bool canBeHealed(bool force = false) const;
    bool canBeAttacked() const;
    bool canBeStoped() const;
    bool canBeAddState() const;
    bool inAlertArea(Vec2 point) const;
    bool inAttackDirect(const _character& target) const;
    bool inAttackArea(const _character& target) const;
    bool inAttackAreaInRound(const _character& target) const;
    bool inAttackAreaWithHand(const _character& target) const;

    // --- Minds and acts ---
    // One step of a battle; `now` is its time in seconds.
    void doBattleAI(double now);
    bool hasMind() const;
    bool hasAttackMind() const;
    void checkMind();
    bool addFirstMindToActs();
    void addWinMind(double priority);
    void addFaceToMind(Vec2 point, double priority);
    void clearAttackMind(const _character* target);
    void clearActMind(const _character* target);
    void clearRunMind(Vec2 point);
    void clearActAndMind();
    void clearCanStopActAndMind();
    // Whom the current act attacks or heals, or null.
    _character* getCurrentTarget() const;
    bool doCurrentAct();
    void readyToDoFirstAct();
    void clearCurrentAct();
    void stopCurrentAct();
    void stopActGoNext();
    void actGoNext();
    void addInjuredAct(_character& attacker);
    void endInjured();

    // --- Alerts, hate and orders ---
    bool isAtAlertTime() const { return true; }
    bool isAtHealTime() const { return true; }
    void checkAlert(const Figures& enemies);
    void checkHeal(const Figures& friends);
    bool inHate(const _character& other) const;
    void addHate(_character& target, double amount);
    void addAttackHate(_character& attacker);
    void forceAddHate(_character& target, double priority);
    void firstAddHealMind(_character& target, double priority);
    void gotoHeal(_character& target, double priority);
    void commandToMoveTo(Vec2 point, const MoveOrder& order = {});
    void commandToAttack(_character& target, double priority = PRIORITY_MAX, bool ignoreControl = false);
    void commandToHeal(_character& target, bool ignoreControl = false);
    void forceRun(Vec2 point, double priority, std::optional<RunType> runType);
    // Shifts the runs that follow the scrolling scene.
    void addSceneMove(double dx);

    // --- Movement: a step of 0 is one of its speed ---
    bool move(double step = 0);
    bool movePosition(double dx, double dy);
    void moveInTown(double step = 0);
    void moveInPotHouse(double step = 0);
    void moveInStory(double step = 0);
    void moveInHangupLayer(double step = 0);
    void addForce(int steps, double ax, double ay = 0, double az = 0) { motion.forces.push_back({steps, ax, ay, az}); }
    // Without a point, to a random one near by.
    void telesport(std::optional<Vec2> point = {}, std::function<void()> onDone = {});
    // With a tick, only on its turn.
    void resetTargetPosition(std::optional<int> tick = {});
    bool checkGetTargetPosition() const;

    // --- Blows, wounds and death ---
    bool checkHit(const _character& target) const;
    void doAttack();
    void shootAttack();
    void heal();
    void beHurt(_character& attacker, double amount, const HurtOptions& options = {});
    void beHealed(_character& healer, double amount, bool critical = false, bool training = false);
    void checkStage(double elapsedFraction);
    void addDeathCall(std::function<void(_character&)> call, int dropEquipmentId, std::optional<int> pickItemsId = {});
    void endDeath();
    void relife();
    // Takes it out of play.
    void setOut(bool removeNode = false);
    void removeFromParent();

    // --- Casting and bullets ---
    bool canUseSkill(const skill& candidate) const;
    SkillChoice getCanUseSkillInfo(skill* only = nullptr, std::optional<Vec2> point = {});
    // Tag 0 lets it choose.
    CastResult useSkillIfCan(int tag = 0, std::optional<Vec2> point = {}, _character* target = nullptr);
    // False, changing nothing, when another skill than that is being cast.
    bool endSkill(std::optional<int> skillId = {});
    void showSkillBullet(int index, bool advance);
    void showSkillSummon(skill& cast);
    // Taunts one figure, or all enemies.
    void sneer(_character* target = nullptr);
    void addBullet(int bulletId);
    void removeBullet(const Bullet& bullet);
    void unShowBullets(bool remove = false);
    void resetBulletsZorder();

    // --- Buffs and passive skills ---
    // `effectTimes` replaces the row's duration, in steps of 0.02 s.
    bool addState(int stateId, _character& sender, int skillLevel = 1, std::optional<int> effectTimes = {});
    void removeState(int stateId);
    void removeAllStates();
    // A StateType, or "debuff", "decreaseSpeed" or "increaseSpeed".
    void removeStateType(const std::variant<int, std::string>& kind);
    void buildStateAttributes();
    Ref<State> getStateById(int stateId) const;
    bool hasState(int stateType) const;
    bool hasStunState() const;
    bool hasHideState() const;
    bool hasDashState() const;
    bool hasPuzzleState() const;
    bool hasChaosState() const;
    bool hasUnShaderNormalState() const;
    int getBuffNum() const;
    int getNestificationBuffLV() const;
    double getSuckHpRate() const;
    Ref<passiveSkill> hasPassiveSkill(PassiveEffect kind) const;
    bool hasTelesportPassiveSkill() const;
    StateGrant getAttackAddState() const;
    StateGrant getBeAttackAddState() const;

    // ===== How it lives (model/town/) =====

    // --- Task state ---
    HeroTaskState getTaskState() const { return duty.taskState; }
    // With the time at which it runs out.
    void setTaskState(HeroTaskState state);
    void setNoneTask();
    void setInBattleTask();
    double getTaskStartTime() const { return duty.taskStartTime; }
    // Restores the times of its activities.
    void setTaskStateCDs(const HeroRecord& record);
    std::pair<std::string, Colour> getTaskStateStr() const;
    std::string getTaskStateTimeStr() const;
    double getTaskTotalTime(HeroTaskState state) const;
    template <class... States>
    bool isInTask(States... any) const {
        return ((duty.taskState == any) || ...);
    }
    bool isNoneTask() const { return isInTask(_HERO_TASK_NONE); }
    bool isSleeping() const { return isInTask(_HERO_TASK_RESTING); }
    bool isEating() const { return isInTask(_HERO_TASK_EATING); }
    bool isPlaying() const { return isInTask(_HERO_TASK_PLAYING); }
    bool isTraining() const { return isInTask(_HERO_TASK_TRAINING, _HERO_TASK_GOTO_TRAIN); }
    bool isWatchingTask() const { return isInTask(_HERO_TASK_WATCHING_TASK); }
    bool isExploring() const { return isInTask(_HERO_TASK_EXPLORING); }
    bool isWaitingBattle() const { return isInTask(_HERO_TASK_WAITING_BATTLE); }
    bool isInBattleTask() const { return isInTask(_HERO_TASK_BATTLE); }
    bool isEnteringTown() const { return isInTask(_HERO_TASK_ENTERING_TOWN); }
    bool isFirstEnterTown() const { return isInTask(_HERO_TASK_FIRST_ENTER_TOWN); }
    bool isGoingToPotHouse() const { return isInTask(_HERO_TASK_GOING_TO_POTHOUSE); }
    bool isWaitingToHire() const { return isInTask(_HERO_TASK_WAITING_TO_HIRE); }
    bool isInPotHouseTask() const { return isInTask(_HERO_TASK_GOING_OUT_FROM_POTHOUSE, _HERO_TASK_WAITING_TO_HIRE); }
    bool isGoingOutPotHouse() const {
        return isInTask(_HERO_TASK_GOING_OUT_POTHOUSE, _HERO_TASK_GOING_OUT_FROM_POTHOUSE);
    }
    bool isGoingOut() const { return isInTask(_HERO_TASK_GOTO_OUT); }
    // On its way out for good, and gone.
    bool isOuted() const { return isInTask(_HERO_TASK_GOING_OUT_FROM_POTHOUSE, _HERO_TASK_GOTO_OUT); }
    bool isOut() const { return isInTask(_HERO_TASK_OUT); }
    bool isUnHired() const;
    bool isInTownTask() const;
    bool canChooseForBattle() const { return isInTownTask() || isPlaying() || isTraining(); }
    bool canChooseForExplore() const { return canChooseForBattle(); }
    bool canBeOperated() const;
    bool canRunPath() const;

    // --- Town life ---
    void doAI(int tick);
    void doTownAI(int tick);
    bool mustSleep() const;
    bool inHeroActCD(HeroTaskState activity) const;
    void goToRest(bool lowEnergy = false);
    void goToPlay();
    void goToTrain();
    void goToWatchTask();
    bool needToddle() const;
    void goToToddle();
    void sendServerHeroPauseTask(std::optional<HeroTaskState> brokenOff = {});

    // --- Expeditions ---
    // Its answer to the call to gather.
    void goToHeroCharge(_task* task);
    void watchTask();
    bool takeTask(_task* task);
    bool hasEnergyToDoThisTask(const _task* task) const;
    bool wantToDoThisTask(const _task*) const { return true; }
    void setPrepareTask(_task& task);
    void setStartTask(_task& task, std::optional<HeroTaskState> state);
    void setCancelTask(_task& task);
    void setFinishTask(_task& task);
    void cleanTask() { duty.targetTask.reset(); }
    void updateExplore();

private:
    void set(Attribute attribute, double value) { stats.base[attribute] = stats.current[attribute] = value; }
    double resistance(Attribute attribute) const { return std::clamp(stats.current[attribute], 0.0, 100.0); }
    Primaries growth() const;
    const Likes& likes() const;

    TimerId timer_{};
};

}  // namespace tess

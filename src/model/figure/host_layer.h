#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/owner.h"
#include "data/constants/figures.h"
#include "data/constants/hero_tasks.h"

namespace tess {

class _character;
class _task;
class Node;
class skill;

using Figures = std::vector<Ref<_character>>;

// The kind of a host, which picks the walking rules and area tests of its figures.
enum class LayerName {
    None,  // a scene that only shows figures
    BattleLayer,
    DefenceLayer,
    EnemyCastleLayer,
    WorldMonsterLayer,
    TownLayer,
    PotHouseLayer,
    HangupLayer,
    StoryLayer
};

// The job id, sex and element of each hero in a battle, for the conditions of passive skills.
struct PartyLists {
    std::vector<int> jobs;
    std::vector<std::string> sexes;
    std::vector<int> elements;
};

// All that a figure may ask of the layer that it stands on. A host overrides what it can answer; each default is what
// a figure makes do with elsewhere. The host keeps its figures alive, and they forget it when it is gone.
class CharacterHostLayer {
public:
    virtual ~CharacterHostLayer() = default;

    // --- Every host ---

    virtual LayerName layerName() const { return LayerName::None; }
    // Where figures, their bullets and their effects are added; null while there is no such place.
    virtual Node* getCharacterLayer() = 0;
    // Whether it runs now, and whether it is on screen.
    virtual bool isActive() const { return false; }
    virtual bool isVisible() const { return false; }
    // Clears the selection marks of its figures.
    virtual void unSelectCharacter() {}

    // --- The battlefield ---

    // False refuses attacks and skills.
    virtual bool isBattling() const { return true; }
    // The scroll offset, the length of the field, and the offset of the background against it.
    virtual double getMoveX() const { return 0; }
    virtual double getFar() const { return 0; }
    virtual double getBgMoveX() const { return 0; }
    virtual bool isMovingBg() const { return false; }
    virtual Vec2 getMiddlePosition() const { return {}; }
    virtual std::optional<Vec2> getRandomBattlePosition(double /*factor*/ = 1) { return std::nullopt; }
    virtual std::optional<Vec2> getRunAwayPosition(TeamType) { return std::nullopt; }
    virtual PartyLists getJobsSexElements() const { return {}; }
    // Percent bonus on the heals and on the damage dealt by the two figures that stand for whole sides.
    virtual double getBloodLevel() const { return 0; }
    virtual double getBlastLevel() const { return 0; }

    // --- Targets, in team order unless said otherwise ---

    virtual Figures getTeam(TeamType) const { return {}; }
    virtual Figures getAttackAreaTargets(_character&) { return {}; }
    virtual Ref<_character> getRandomAttackTarget(_character&, skill&) { return nullptr; }
    virtual Ref<_character> getNearestAttackTarget(_character&, skill&) { return nullptr; }
    virtual Figures hasAttackTargetInSkillRange(_character&, skill&) { return {}; }
    // The neediest first.
    virtual Figures getTeamNeedBuffCharacter(const Figures& /*team*/, Vec2 /*aim*/, skill&) { return {}; }
    // The skill may be null.
    virtual Ref<_character> getTeamNeedestAddHpCharacter(_character&, skill*) { return nullptr; }
    virtual Figures hasHealTargetInSkillRange(_character&, skill&) { return {}; }
    virtual Figures hasRelifeTargetInSkillRange(_character&, skill&) { return {}; }

    // --- What happens in a fight ---

    virtual void callHelp(_character& /*victim*/, _character& /*attacker*/) {}
    // Makes a summon and puts it into the battle; soldier id 0 copies the caller's hero.
    virtual Ref<_character> callHelper(int /*soldierId*/, _character& /*caller*/, skill&) { return nullptr; }
    // Turns every enemy on the figure.
    virtual void addAllMaxHate(_character&) {}
    // Gives the figure an enemy to attack.
    virtual void addFirstHate(_character&) {}
    // Has the figure's enemies forget it.
    virtual void clearAttackMind(_character&) {}
    virtual void characterDeath(_character&) {}
    virtual void relife(_character&) {}
    virtual void dropPickItem(int /*resourceId*/, Vec2) {}
    // A passer-by died here.
    virtual void sendServerDropSpecialBox(Vec2) {}
    virtual void slowEveryOneButSelf(_character&, double /*slowTime*/, const std::string& /*bgImg*/) {}
    virtual void showCombo() {}

    // --- Town and tavern ---

    virtual std::optional<Vec2> getRandomWaitPosition() { return std::nullopt; }
    virtual std::optional<Vec2> getRandomNearCanRunPosition(_character&) { return std::nullopt; }
    // Whether the hero has reached the spot of that task state.
    virtual bool isNearPoint(_character&, HeroTaskState) const { return false; }
    virtual std::optional<Vec2> getBillBoardPoint() const { return std::nullopt; }
    virtual std::optional<Vec2> getPlayPoint(_character&) const { return std::nullopt; }
    virtual std::optional<Vec2> getRestPoint(_character&) const { return std::nullopt; }
    virtual std::optional<Vec2> getNearestScarecrow(_character&) const { return std::nullopt; }
    virtual Ref<_character> getTrainTarget() { return nullptr; }
    // The task on the notice board.
    virtual Ref<_task> getCurrentTask() const { return nullptr; }
    // Walks a hired hero to the tavern's door.
    virtual void goOutPotHouse(_character&) {}
    // Keeps the talk panel of a walking figure on screen.
    virtual void resetCharacterTalk(_character&) {}

private:
    friend class HostLink;
    Span life_;
};

// A pointer to a host that turns null when the host is gone.
class HostLink {
public:
    HostLink() = default;
    HostLink(CharacterHostLayer* host) : host_(host), life_(host ? &host->life_ : nullptr) {}

    CharacterHostLayer* get() const { return life_ ? host_ : nullptr; }
    CharacterHostLayer* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const HostLink& link, const CharacterHostLayer* host) { return link.get() == host; }
    // None without a host.
    LayerName layerName() const { return *this ? host_->layerName() : LayerName::None; }

private:
    CharacterHostLayer* host_ = nullptr;
    Weak<Span> life_;
};

}  // namespace tess

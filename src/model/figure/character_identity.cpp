// What a figure is: its names, job, unit, skills and equipment.
#include "base/random.h"
#include "data/constants/screen.h"
#include "data/tables.h"
#include "engine/ui/text.h"
#include "model/combat/passive_skill.h"
#include "model/combat/skill.h"
#include "model/figure/avatar_manager.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "model/figure/templates.h"
#include "model/player/equipment.h"
#include "model/player/user.h"
#include "rules/lookups/figures.h"

namespace tess {
namespace {

// Answers what a figure is from whichever records its identity holds: hero, soldier, job or job
// type, each of which may be missing. Getters that know of a hero ask it first, then fall back to
// the other records and at last to a default. The setters record the team and the kind of unit and
// colour the name label to match. The rest teaches skills, counts living summons against their
// limit and gathers what the figure wears.
constexpr Colour kSummonName{204, 224, 49}, kAllyName{133, 243, 59};

void tintName(const _character& figure, Colour colour) {
    // Without a root or a label the colour is dropped, not kept for a label made later.
    if (figure.root && figure.root->nameLabel) figure.root->nameLabel->setColour(colour);
}

template <class Skill>
Ref<Skill> setLevelOf(const std::vector<Ref<Skill>>& skills, int id, int level) {
    // Changes the first skill with this id and stops. A second copy would keep its level, and null
    // means that the figure does not know the skill.
    for (const auto& known : skills) {
        if (known->getId() != id) continue;
        known->setLevel(level);
        return known;
    }
    return nullptr;
}

// A column of the soldier template; empty for any other figure.
template <class Column>
Column soldierColumn(const FigureIdentity& identity, Column SoldierRow::*column) {
    return identity.soldier ? (*identity.soldier).*column : Column{};
}

}  // namespace

const std::string& _character::getCharacterName() const {
    // Returns a reference into the identity or its hero record, so it must not outlive them.
    return identity.hero ? identity.hero->name : identity.cname;
}

std::pair<std::string, std::string> _character::getTitleAndName() const {
    // The name is the figure's own cname even for a hero, where getCharacterName gives the hero
    // record's name.
    return {identity.hero ? identity.hero->title : "", identity.cname};
}

bool _character::isTitleEnabled() const {
    // If the system parameter is missing the threshold is 0, so a hero at loyalty level 0 already
    // shows the title.
    return identity.hero && getLoyalvaluesLv() >= GetSystemPar("heroTitleValue").value_or(0);
}

std::string _character::getQuality() const {
    return identity.hero ? identity.hero->getHeroquality() : "N";
}

std::string _character::getCType() const {
    return identity.hero ? identity.hero->getCType() : "";
}

std::vector<DismissRefund> _character::getDismissDisplay() const {
    return identity.hero ? identity.hero->dismissDisplay : std::vector<DismissRefund>{};
}

Ref<const AiRow> _character::getAI() const {
    // A hero's row is returned as it is, even if null; the default from GetAI serves figures with
    // neither hero nor soldier.
    if (identity.hero) return identity.hero->ai;
    return identity.soldier ? identity.soldier->ai : GetAI();
}

AttackTarget _character::getFirstAttackTarget() const {
    const auto ai = getAI();
    return ai ? ai->firstAttackTarget : _ATTACKTARGET_RANDOM;
}

Facing _character::getImageFaceTo() const {
    if (identity.hero) return identity.hero->getImageFaceTo();
    // Compares the whole path, so renaming that picture would turn its figure round.
    return look.img == "SoldierImg/0.png" ? _FACETO_RIGHT : _FACETO_LEFT;
}

int _character::getSoldierArmatureId() const {
    // Gives 0 for a figure without a soldier row, since the empty column is value-initialised.
    return soldierColumn(identity, &SoldierRow::armatureId);
}

// --- Job and likes ---

int _character::getJobId() const {
    if (identity.hero) return identity.hero->getJobId();
    return identity.job ? identity.job->id : 0;
}

std::string _character::getJobName() const {
    if (identity.hero) return identity.hero->getJobName();
    // A soldier's own name serves as its job name.
    if (identity.soldier) return identity.soldier->getName();
    return identity.job ? identity.job->jobName : "";
}

JobType _character::getJobType() const {
    if (identity.hero) return identity.hero->getJobType();
    if (identity.soldier) return identity.soldier->getJobType();
    return identity.job ? identity.job->jobType : _JOBTYPE_WARRIOR;
}

int _character::getJobTypeId() const {
    return identity.jobType ? identity.jobType->id : _JOBTYPE_WARRIOR;
}

double _character::getJobMoveX() const {
    constexpr double kMiddle = 50;
    const double ofType = identity.jobType ? identity.jobType->moveX : kMiddle;
    // moveX is a percentage of the design width, cut to a whole number: 50 with a width of 1001
    // gives 500.5, and so 500. A hero's own figure replaces that of the job type.
    return std::trunc(DesignWidth * (identity.hero ? identity.hero->getJobMoveX() : ofType) / 100);
}

PathType _character::getPathType() const {
    return identity.jobType ? identity.jobType->pathType : _PATH_TYPE_STRAIGHT_LINE;
}

SoundChoice _character::getHitSound() const {
    return identity.jobType ? identity.jobType->hitSound : SoundChoice{};
}

std::string _character::getRunSound() const {
    return identity.jobType ? identity.jobType->runSound : "run";
}

std::string _character::getSkillEffect() const {
    const SoundChoice choice = soldierColumn(identity, &SoldierRow::skillEffect);
    // The empty case is answered first, so that the dice have something to pick from.
    return choice.empty() ? "" : dice().pick(choice);
}

void _character::setExploreAbility() {
    const double ofJob = identity.job ? identity.job->exploreAbility : 0;
    set(Attribute::ex, identity.hero ? identity.hero->getExploreAbility() : ofJob);
}

Primaries _character::growth() const {
    return identity.hero ? identity.hero->growth() : Primaries{};
}

const Likes& _character::likes() const {
    // Static because the method returns a reference, which a local object would leave dangling.
    static const Likes kNone;
    if (identity.hero) return identity.hero->likes;
    return identity.jobType ? identity.jobType->likes : kNone;
}

const std::vector<Hobby>& _character::getExclusiveHobbies() const {
    const auto& own = likes().exclusiveHobbies;
    // A hero without exclusive hobbies borrows those of its job type. For any other figure both
    // lists are the same one.
    return own.empty() && identity.jobType ? identity.jobType->likes.exclusiveHobbies : own;
}

// --- Team and unit ---

void _character::setTeam(std::optional<TeamType> teamType, std::optional<int> teamIndex) {
    // An argument left out keeps the present value: an index of 3 with no team type changes the
    // index alone.
    role.teamType = teamType.value_or(role.teamType);
    role.teamIndex = teamIndex.value_or(role.teamIndex);
}

void _character::setUnitCommenFlag() {
    role.unitType = Unit_Commen;
    // A figure without a hero has quality "N" and gets the colour for that.
    if (root && root->nameLabel) root->nameLabel->setTextColour(NAMECOLORS(getQuality()));
}

void _character::setUnitSummonFlag(_character& master) {
    role.unitType = Unit_Summon;
    role.master = &master;
    // The side is read at this moment, so the team must be set before this call. An enemy's summon
    // keeps the colour it has.
    if (!isEnemyTeam()) tintName(*this, kSummonName);
}

void _character::setUnitFriendFlag() {
    role.unitType = Unit_Friend;
    tintName(*this, kAllyName);
}

void _character::setUnitPasserFlag() {
    role.unitType = Unit_Passer;
    // Depends on the side, as for a summon; friends and team members are coloured whichever side
    // they are on.
    if (!isEnemyTeam()) tintName(*this, kAllyName);
}

void _character::setUnitTeamFlag() {
    role.unitType = Unit_Team;
    tintName(*this, kAllyName);
}

// --- Skills, summons and equipment ---

Ref<skill> _character::addSkill(int skillId, int level, std::optional<int> tag, bool cdOver) {
    // Tag and cooldown are set before the skill joins the list. Nothing checks whether the id is
    // already known, so adding it twice makes two entries.
    const Ref<skill> learnt = createSkill(skillId, level, *this);
    if (tag) learnt->setTag(*tag);
    if (cdOver) learnt->setCDOver();
    return arts.skills.emplace_back(learnt);
}

void _character::addPassiveSkill(int passiveSkillId, int level) {
    arts.passiveSkills.push_back(createPassiveSkill(passiveSkillId, level));
}

Ref<skill> _character::setSkillLevel(int skillId, int level) {
    return setLevelOf(arts.skills, skillId, level);
}

Ref<passiveSkill> _character::setPassiveSkillLevel(int passiveSkillId, int level) {
    return setLevelOf(arts.passiveSkills, passiveSkillId, level);
}

int _character::getSummonNumber(int soldierId) const {
    const auto counts = [&](const Weak<_character>& summoned) {
        // Summons that are dead or gone do not count. One with the summoner's own hero id counts
        // whatever its soldier id, so it uses up a place for every kind.
        return summoned && !summoned->isDead() &&
               (summoned->getHeroId() == getHeroId() || summoned->getSoldierId() == soldierId);
    };
    return static_cast<int>(std::count_if(role.summons.begin(), role.summons.end(), counts));
}

bool _character::canSummon(int soldierId) const {
    // With a limit of 2, two living summons refuse a third, and the death of one frees its place.
    return getSummonNumber(soldierId) < GetMaxSummonNumber(soldierId);
}

std::vector<Ref<_equipment>> _character::getEquipments() const {
    std::vector<Ref<_equipment>> worn;
    if (identity.ownHero && User) worn = User->getHeroEquipments(getPlayerHeroId());
    // True for an empty list as well. The defaults are added to what is worn and do not replace
    // it: a hero with armour but no weapon keeps the armour and gains the avatar's whole default
    // set.
    if (std::none_of(worn.begin(), worn.end(), [](const auto& piece) { return piece->isWeapon(); })) {
        for (const int id : GetDB("Avatar", "Id", look.avatarId)["defaultEquipments"].integers()) {
            worn.push_back(createEquipment(id));
        }
    }
    return worn;
}

void _character::showEquipments() {
    if (AvatarManager* dresser = getAvatarManager()) dresser->showEquipments(getEquipments());
}

// --- Meeting a stranger ---

std::string _character::getDialog() const {
    return soldierColumn(identity, &SoldierRow::dialog);
}

std::string _character::getAnswer1Word() const {
    return soldierColumn(identity, &SoldierRow::answer1Word);
}

std::string _character::getAnswer2Word() const {
    return soldierColumn(identity, &SoldierRow::answer2Word);
}

std::string _character::getAnswer3Word() const {
    return soldierColumn(identity, &SoldierRow::answer3Word);
}

std::optional<int> _character::getAnswer1Result() const {
    // No value means that there is no soldier row or that the row gives no result, which stays
    // distinct from a result of 0.
    return soldierColumn(identity, &SoldierRow::answer1Result);
}

std::optional<int> _character::getAnswer2Result() const {
    return soldierColumn(identity, &SoldierRow::answer2Result);
}

std::optional<int> _character::getAnswer3Result() const {
    return soldierColumn(identity, &SoldierRow::answer3Result);
}

}  // namespace tess

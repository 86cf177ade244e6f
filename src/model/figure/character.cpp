// Making a figure from its records.
#include "model/figure/character.h"

#include "base/random.h"
#include "core/clock.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/scene/stage.h"
#include "model/combat/brain.h"
#include "model/figure/rig.h"
#include "model/figure/templates.h"
#include "rules/lookups/figures.h"
#include "rules/lookups/items.h"

namespace tess {
namespace {

// A given text other than the female one counts as male; with none given, the sex is an even draw.
std::string sexFrom(const std::optional<std::string>& given) {
    const bool female = given ? *given == _Sex_Female : dice().between(0, 1) == 1;
    return female ? _Sex_Female : _Sex_Male;
}

std::string heroPortrait(int img) {
    return fmt::format("HeroImg/{}.png", img);
}

std::optional<double> ifPositive(double value) {
    // Makes a column of 0 or less absent, so that a fallback can apply: getShootPy then uses half
    // the body's height.
    return value > 0 ? std::optional(value) : std::nullopt;
}

uint8_t channel(int value) {
    // Clamped before the cast, which would wrap: 300 becomes 255 here, but would become 44 by the
    // cast alone.
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// Jobs name these columns as heroes and soldiers do.
template <class Row>
void takeFightingColumns(_character& figure, const Row& row) {
    figure.strike.attackType = row.attackType;
    figure.strike.cur_alertRange = row.alertRange;
    // Where a value has a source and a working copy, both are set, so the figure starts with no
    // change in force. The same goes for the weight and the attack range below.
    figure.strike.attackCDTime = figure.strike.sourceAttackCDTime = row.attackCDTime;
    figure.strike.bulletId = row.bulletId;
    figure.strike.injuredTime = row.injuredTime;
    figure.body.weight = figure.body.cur_weight = row.weight;
    figure.stats.base.ar = figure.stats.current.ar = row.attackRange;
}

void takeLook(FigureLook& look, const FigureRow& row, int id) {
    // Without a head picture of its own, the figure uses the one numbered as its hero or soldier
    // id.
    look.headImg = row.headImg.value_or(id);
    look.armatureType = row.armatureType;
    look.faceTo = row.faceTo;
    // Black counts as no tint, since hasSkin compares with it, so a row of 0, 0, 0 leaves the
    // figure untinted.
    look.skin = {channel(row.colorR), channel(row.colorG), channel(row.colorB)};
    look.sizeScaleRate = row.sizeScaleRate;
    look.moveScaleRate = row.moveScaleRate;
    look.skillSpeedScaleRate = row.skillSpeedScaleRate;
    look.enter_animationId = row.enter_animationId;
}

// All that heroes and soldiers take from their rows alike. The job type must be set.
void takeSharedColumns(_character& figure, const FigureRow& row, int id) {
    takeLook(figure.look, row, id);
    takeFightingColumns(figure, row);
    figure.identity.cname = row.name;
    figure.identity.eType = row.eType;
    figure.identity.wordTypeId = row.wordTypeId;
    figure.role.summonPercentage = row.summonPercentage;
    figure.stats.base.attackSpeedScaleRate = row.attributes.attackSpeedScaleRate;

    figure.body.width = row.standwidth;
    figure.body.height = row.standheight;
    figure.body.canMove = row.canMove;
    // A negative value is raised to 0 here; the job type's value in takeJobTypeColumns is taken as
    // it stands.
    figure.body.beatbackValue3 = std::max(0.0, row.beatbackValue3);

    figure.strike.attackCanBeStoped = row.attackCanBeStoped;
    figure.strike.attackActNumber = row.attackActNumber;
    figure.strike.attackFlyForceTime = row.attackFlyForceTime;
    figure.strike.attackFlyForce = row.attackFlyForce;
    figure.strike.effect = row.strikeEffect;

    const auto& jobType = figure.identity.jobType;
    // The row's own sound wins over that of the job type, which may be null. This is why the job
    // type has to be set beforehand.
    figure.sounds.attackEffect = row.attackEffect.empty() && jobType ? jobType->attackEffect : row.attackEffect;
    figure.sounds.injureEffect = row.injureEffect;
    figure.sounds.deathEffect = row.deathEffect;

    // An id of 0 means none and leaves the figure's default alone.
    if (row.deadSkillId > 0) figure.fate.deadSkillId = row.deadSkillId;
    if (row.pickItems > 0) figure.fate.pickItems = fromValue<std::vector<PickItem>>(GetPickItems(row.pickItems));
}

// Gives it the cries of its job type and sex, where it has none of its own.
void fillInCries(_character& figure, const JobTypeRow& type) {
    // Only empty cries are filled, so this must come after the row's own have been taken, and
    // after the sex is settled.
    FigureSounds& sounds = figure.sounds;
    const bool female = figure.isFemale();
    if (sounds.injureEffect.empty()) sounds.injureEffect = female ? type.femaleInjureEffect : type.maleInjureEffect;
    if (sounds.deathEffect.empty()) sounds.deathEffect = female ? type.femaleDeathEffect : type.maleDeathEffect;
}

void learnSkills(_character& figure, const FigureRow& row) {
    int slot = 0;
    for (const int id : row.skills) {
        // Empty places count too, so a skill's tag is its place in the row: for 5, 0, 9, skill 5
        // gets tag 1 and skill 9 gets tag 3.
        ++slot;
        if (id > 0) figure.addSkill(id, 1, slot);
    }
    for (const int id : row.passiveSkills) {
        if (id > 0) figure.addPassiveSkill(id, 1);
    }
}

void addHeroData(_character& figure, const Hero& hero) {
    FigureIdentity& identity = figure.identity;
    identity.characterType = Character_StoryHero;
    // The template's sex replaces the one given or drawn in the constructor, and must do so before
    // the cries are chosen by it.
    identity.sex = hero.sex;
    // A hero without a job has no job type, and then keeps just the sounds of its own row.
    identity.jobType = hero.job ? findJobType(hero.job->jobType) : nullptr;
    takeSharedColumns(figure, hero, identity.heroId);
    if (identity.jobType) fillInCries(figure, *identity.jobType);
    figure.sounds.runEffect = hero.runEffect;

    figure.look.img = heroPortrait(hero.img);
    figure.look.isUseAvatar = hero.CustomAvatarId > 0;
    figure.look.avatarId = hero.avatarId;
    figure.look.useHeroId = hero.heroAvatarId;

    // A player's hero gets its skills from the server.
    if (identity.playerHeroId <= 0) learnSkills(figure, hero);
}

// For a figure made from a job instead of a hero or soldier row. A face or a set of lines in the
// recipe wins over the job type's if its id is above 0.
void takeJobTypeColumns(_character& figure, const JobTypeRow& type, const FigureRecipe& recipe) {
    const bool female = figure.isFemale();
    figure.strike.effect = type.strikeEffect;
    figure.sounds.attackEffect = type.attackEffect;
    fillInCries(figure, type);
    figure.look.avatarId = female ? type.femaleAvatarId : type.maleAvatarId;
    if (recipe.faceId > 0) figure.look.faceId = recipe.faceId;
    figure.identity.wordTypeId = female ? type.fmaleWordTypeId : type.maleWordTypeId;
    if (recipe.wordTypeId > 0) figure.identity.wordTypeId = recipe.wordTypeId;
    figure.body.beatbackValue3 = type.beatbackValue3;
    figure.role.summonPercentage = type.summonPercentage;
}

}  // namespace

Ref<_character> createCharacter(const FigureRecipe& recipe) {
    return make<_character>(recipe);
}

Ref<_character> createPlayerCharacter(const FigureRecipe& recipe) {
    const auto figure = make<_character>(recipe);
    if (recipe.name) figure->identity.cname = textOrKey(*recipe.name);
    // A hero is made from the job only if heroId is given as 0. An absent heroId does not equal 0
    // in this comparison, although the constructor turns it into 0.
    if (recipe.jobId && recipe.heroId == 0 && recipe.soldierId == 0) figure->setRandomHero(recipe);
    // The rig comes after setRandomHero, which settles the avatar and the sex that it is to show.
    figure->initRoot();
    figure->initTimer();
    return figure;
}

_character::_character(const FigureRecipe& recipe)
    : identity{.playerHeroId = recipe.playerHeroId,
               .heroId = recipe.heroId.value_or(0),
               .soldierId = recipe.soldierId,
               .ownHero = recipe.ownHero,
               .sex = sexFrom(recipe.sex)},
      role{.teamType = recipe.teamType, .teamIndex = recipe.teamIndex},
      brain(std::make_unique<Brain>(*this)) {
    // A soldier id wins: if both ids are given, the hero's template is not loaded. With neither,
    // the figure has no template and isNormalHero() is true.
    if (identity.soldierId > 0) {
        identity.soldier = createSoldier(identity.soldierId);
        addSoldierData();
    } else if (identity.heroId > 0) {
        identity.hero = getHero(identity.heroId);
        addHeroData(*this, *identity.hero);
    }
    const double now = GetFixedClientTime();
    duty.taskFinishTime = now;
    action.lastRestTime = now;
    // Set back by a random part of the waiting time, so figures made at the same moment do not all
    // stroll off together. The running sound below is spread in the same way.
    action.lastToddleTime = now - dice().between(1, Toddle_CD);
    sounds.runEffectCDTime = -dice().between(1, RUN_EFFECT_WAIT_CD);
}

_character::~_character() {
    disown();
    // A bare figure has no rig, and the nodes are touched only while there is a stage. A figure
    // that outlives the stage skips this step.
    if (root && Stage::exists()) root->removeFromParent();
}

void _character::addSoldierData() {
    const Soldier& soldier = *identity.soldier;
    // Note that isMonster() goes by the soldier id instead, so it is true for both of these types.
    identity.characterType = soldier.isUseAvatar ? Character_Soldier : Character_Monster;
    // Set before takeSharedColumns, which looks here for a default attack sound.
    identity.jobType = soldier.jobTypeRow;
    takeSharedColumns(*this, soldier, identity.soldierId);
    sounds.runEffect = getRunSound();
    fate.stage = soldier.stage;
    body.shootPx = ifPositive(soldier.shootPx);
    body.shootPy = ifPositive(soldier.shootPy);

    // A soldier that borrows a hero's looks takes that hero's portrait too; the number in the file
    // name is the hero's image, not its id.
    look.img = soldier.useHeroId > 0 ? heroPortrait(GetHeroImg(soldier.useHeroId))
                                     : fmt::format("SoldierImg/{}.png", soldier.img);
    look.isUseAvatar = soldier.isUseAvatar;
    // A soldier's template does not set the sex, so the one given or drawn in the constructor
    // picks the avatar.
    look.avatarId = isFemale() ? soldier.famaleAvatarId : soldier.maleAvatarId;
    look.useHeroId = soldier.useHeroId;
    look.isUseSkillAct = soldier.isUseSkillAct;

    // set writes the base and the current value together, so the resistances hold at once, without
    // a build of the attributes.
    for (const Attribute element : kResistances) set(element, soldier.attributes[element]);
    set(Attribute::ex, soldier.exploreAbility);
    setSpeed(soldier.speed.value_or(0));
    learnSkills(*this, soldier);
}

void _character::setRandomHero(const FigureRecipe& recipe) {
    // Without a sex in the recipe this gives a female figure, replacing the constructor's random
    // draw. It is done first, as the picture and the job type's columns depend on it.
    identity.sex = sexFrom(recipe.sex.value_or(_Sex_Female));
    identity.job = findRow<JobRow>(recipe.jobId);
    // An unknown job ends it here, with nothing but the sex and the empty job changed.
    if (!identity.job) return;

    takeFightingColumns(*this, *identity.job);
    sounds.runEffect = identity.job->runEffect;
    // The suffix is 2 for a woman and 1 for a man: job 3 gives NormalHeroImg/3_2.png for a woman.
    look.img = fmt::format("NormalHeroImg/{}_{}.png", identity.job->id, isFemale() ? 2 : 1);
    look.headImg = recipe.headImg;
    look.isUseAvatar = true;

    identity.jobType = findJobType(identity.job->jobType);
    // The avatar's id comes from the job type, so without one isUseAvatar is set but avatarId
    // keeps its earlier value.
    if (identity.jobType) takeJobTypeColumns(*this, *identity.jobType, recipe);
}

void _character::setInfo(const HeroInfo& info) {
    // The numbers are copied as they are, zeros included, without notices. An empty name or an
    // absent task state, however, keeps the present one.
    progress.exp = info.exp;
    progress.energy = info.energy;
    progress.loyalvalues = info.loyalvalues;
    progress.totalTrainTime = info.totalTrainTime;
    progress.totalPlayTime = info.totalPlayTime;
    if (!info.name.empty()) identity.cname = textOrKey(info.name);
    // Written directly rather than through setTaskState, so no time at which the task runs out is
    // worked out here.
    if (info.taskState) duty.taskState = *info.taskState;
}

}  // namespace tess

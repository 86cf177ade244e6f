// A figure's nodes: building them, turning them and playing animations on them.
#include "base/log.h"
#include "core/sound.h"
#include "data/tables.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/text.h"
#include "model/combat/skill.h"
#include "model/figure/avatar_manager.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "model/figure/skeleton_cache.h"
#include "rules/animation_names.h"
#include "rules/rows/figure_rows.h"

namespace tess {
namespace {

constexpr double kSkillSpeed = 2;
// From this walking speed up, the legs move at full rate.
constexpr double kFullStride = 4;
constexpr double kSecondsBetweenSounds = 0.5;

// The id goes in twice, so 12 gives "armatures/heros/12/Hero_12". ownRig and prefetchSoldierRig
// both build the path here, so a prefetched rig has the same key as the one asked for later.
std::string heroRig(int id) {
    return fmt::format("armatures/heros/{0}/Hero_{0}", id);
}

// The cache and the files of a rig of the figure's own, if it has one.
std::optional<std::pair<SkeletonCache*, std::string>> ownRig(const _character& figure) {
    // A borrowed hero look comes first, so it wins even over a story hero's own id.
    if (figure.look.useHeroId > 0) return std::pair{&g_Heros, heroRig(figure.look.useHeroId)};
    if (figure.identity.characterType == Character_StoryHero) return std::pair{&g_Heros, heroRig(figure.getHeroId())};
    const int id = figure.getSoldierArmatureId();
    // An id of zero or less means no rig of its own, and ownSkeleton then yields null.
    if (id > 0) return std::pair{&g_Soldiers, fmt::format("armatures/soldiers/{0}/{0}", id)};
    return std::nullopt;
}

Ref<Skeleton> ownSkeleton(const _character& figure) {
    const auto rig = ownRig(figure);
    return rig ? rig->first->create(rig->second) : nullptr;
}

bool hasSpineRig(const _character& figure) {
    return figure.look.armatureType == _ArmatureType_Spine;
}

// The other kinds name their animations after the actions, play them at their own pace and report nothing.
Ref<Skeleton> plainSkeleton(const FigureLook& look) {
    if (look.armatureType != _ArmatureType_DragonBones) return LoadArmature(fmt::format("{}c", look.avatarId));
    return g_Heros.create(fmt::format("armatures/character/{}/skeleton", look.avatarId));
}

// For rigs other than Spine this alone decides whether an animation loops. On the Spine path of
// playAnimation the walk is caught earlier, so only idling and dashing get this far.
bool goesOnByItself(std::string_view action) {
    return action == CharacterActionName_IDLE || action == CharacterActionName_MOVE ||
           action == CharacterActionName_DASH;
}

// All dressed figures start from the same skeleton file, and the manager is created for that very
// instance. If the skeleton can't be made, the model is empty, so there is never a manager without
// a body.
_character::Model dressedAvatar(const _character& figure) {
    const Ref<Skeleton> armature = g_Armature.create("armatures/spineAvatar1/skeleton");
    if (!armature) return {};
    const AvatarManager::Wearer wearer{.avatarId = figure.look.avatarId,
                                       .headImg = figure.look.headImg,
                                       .faceId = figure.look.faceId,
                                       .sexLetter = figure.getSex() == _Sex_Male ? "m" : "f",
                                       .jobTypeId = figure.getJobTypeId()};
    return {armature, createAvatarManager(armature, wearer, figure.getEquipments(), figure.look.customAvatars)};
}

// Puts the skeleton back to how it starts, and gives its name for the action.
std::string prepareFor(const _character& figure, std::string_view action, int variants) {
    if (AvatarManager* dresser = figure.getAvatarManager()) {
        // Dressing happens again at every animation start, which also wipes passing changes such
        // as the pained face. The custom attachments are handed in each time so that they survive
        // it.
        dresser->showAvatar(figure.look.customAvatars, figure.getEquipments());
        return dresser->getAnimationName(action);
    }
    // Spine keeps the last pose of whatever the next animation doesn't key, so both the tracks and
    // the pose are reset before a new one starts.
    figure.getArmature()->clearTracks();
    figure.getArmature()->setToSetupPose();
    return GetNoAvatarHeroAnimationName(action, variants);
}

// Ignores case, so "Skill_3" and "SKILL" both match. The letter is taken as unsigned because
// std::tolower is undefined for negative values.
bool mentionsSkill(std::string_view action) {
    constexpr std::string_view kWord = "skill";
    const auto same = [](unsigned char letter, char wanted) { return std::tolower(letter) == wanted; };
    return std::search(action.begin(), action.end(), kWord.begin(), kWord.end(), same) != action.end();
}

// Only skills of two and five stars can have a rate of their own, and only that rate is multiplied
// by timeScale. With s2 at 1.5 and timeScale at 1.2, a two-star skill plays at 1.8, while a
// three-star one plays at 2 whatever timeScale is.
double skillSpeed(const _character& figure) {
    const int star = figure.arts.cur_skill ? figure.arts.cur_skill->getStar() : 0;
    const SkillSpeeds& speeds = figure.look.skillSpeedScaleRate;
    if (star == 2 && speeds.s2) return *speeds.s2 * figure.look.timeScale;
    if (star == 5 && speeds.s5) return *speeds.s5 * figure.look.timeScale;
    return kSkillSpeed;
}

}  // namespace

// Follows the same order as ownRig, a borrowed hero before the soldier's own armature, so a change
// to one belongs in the other too. Rows with another kind of rig, or dressed as avatars, are
// passed over.
void prefetchSoldierRig(int soldierId) {
    const auto row = findRow<SoldierRow>("soldierId", soldierId);
    if (!row || row->armatureType != _ArmatureType_Spine || row->isUseAvatar) return;
    if (row->useHeroId > 0) return g_Heros.prefetch(heroRig(row->useHeroId));
    if (row->armatureId > 0) g_Soldiers.prefetch(fmt::format("armatures/soldiers/{0}/{0}", row->armatureId));
}

// --- Building ---

void _character::initRoot() {
    // The order matters: loadArmature does nothing without a root, and turnFaceTo does nothing
    // without a skeleton. The heading of 0 set in between is what a figure without a skeleton is
    // left with.
    root = make<FigureRig>(*this);
    setPosition({});
    loadArmature();
    motion.setHeading(0);
    turnFaceTo(isPlayerTeam());
    registeEvents();
}

void _character::loadArmature() {
    if (!root) return;
    Model model = createArmature();
    root->setBody(std::move(model.armature), std::move(model.avatarManager));
}

// The avatar settings count only for Spine rigs. An avatar also needs a positive avatarId; with 0
// the figure falls back to its own rig.
_character::Model _character::createArmature() const {
    if (!hasSpineRig(*this)) return {plainSkeleton(look)};
    return look.isUseAvatar && look.avatarId > 0 ? dressedAvatar(*this) : Model{ownSkeleton(*this)};
}

Node* _character::getRootNode() const {
    return root.get();
}

// Null before initRoot and also when no skeleton could be made, so a root alone doesn't prove
// there is a body. A result that isn't null does prove there is a root.
Skeleton* _character::getArmature() const {
    return root ? root->armature.get() : nullptr;
}

AvatarManager* _character::getAvatarManager() const {
    return root ? root->avatarManager.get() : nullptr;
}

Node* _character::getBattleShowLayer() const {
    return root ? root->battleShowLayer.get() : nullptr;
}

Node* _character::getStateShowLayer() const {
    return root ? root->stateShowLayer.get() : nullptr;
}

Node* _character::getBackStateShowLayer() const {
    return root ? root->backStateShowLayer.get() : nullptr;
}

// --- Decorations ---

void _character::addWidget(const Ref<Node>& node) {
    if (root) root->addChild(node);
}

// Over the figure's right side, at the height of its name, rising with it.
void _character::addNewShopWidget(const Ref<Node>& node) {
    if (!root) return;
    node->setPosition(body.width / 2, getNameLableHeight());
    root->labels->addChild(node);
}

// Widgets hang from the root or from the labels, depending on which method added them, so the name
// is looked for in both.
void _character::removeWidget(std::string_view name) {
    if (!root) return;
    root->removeChild(name);
    root->labels->removeChild(name);
}

void _character::reName(std::string name) {
    identity.cname = std::move(name);
    if (root && root->nameLabel) root->nameLabel->setText(identity.cname);
}

// The text is emptied as well as hidden because unShowTalk can make the label visible again. The
// name then stays unseen until reName sets a new one.
void _character::hideName() {
    if (!root || !root->nameLabel) return;
    root->nameLabel->setText("");
    root->nameLabel->setVisible(false);
}

void _character::setSkin() {
    if (hasSkin() && getArmature()) getArmature()->setColour(look.skin);
}

void _character::setSlot(const std::string& slot, const std::string& attachment) {
    // Recorded even when there is no skeleton yet, and read again whenever the avatar is dressed.
    look.customAvatars[slot] = attachment;
    if (AvatarManager* dresser = getAvatarManager()) {
        dresser->setAttachment(slot, attachment);
    } else if (Skeleton* armature = getArmature()) {
        armature->setAttachment(slot, attachment);
    }
}

void _character::showSelect(bool selected) {
    // The mark needs a visible shadow, so a figure whose shadow is hidden can't be marked. The
    // request isn't remembered for when the shadow returns.
    if (root) root->selectImg->setVisible(selected && root->shadowbg->visible());
}

void _character::hideHpBar() {
    if (root) root->hpbarbg->setVisible(false);
}

void _character::unShowDamage() {
    if (root) root->battleShowLayer->removeAllChildren();
}

// --- Facing and size ---

void _character::turnFaceTo(bool right) {
    if (!getArmature()) return;
    setDirect(right);
    motion.setHeading(right ? 0 : 180);
}

// Changes only the side the figure faces; turnFaceTo also swings the heading to 0 or 180 degrees.
void _character::setDirect(bool right) {
    motion.direct = right;
    showDirect();
}

void _character::showDirect() {
    // True when the wanted side is the one the artwork faces. Artwork facing left on a figure
    // facing right compares true with false, so at size 1.2 the scale becomes -1.2 by 1.2, a
    // mirror image.
    const bool asDrawn = motion.direct == (look.faceTo != _FACETO_LEFT);
    const double size = look.sizeScaleRate;
    if (Skeleton* armature = getArmature()) armature->setScale(asDrawn ? size : -size, size);
}

void _character::setSizeScaleRage(double rate) {
    look.sizeScaleRate = rate;
    // Goes through showDirect so that a mirrored figure keeps its negative horizontal scale.
    showDirect();
    if (!root || !root->nameLabel) return;
    root->nameLabel->setScale(rate);
    root->nameLabel->setPosition(0, getNameLableHeight());
}

// --- Animation and sound ---

void _character::playAnimation(std::string_view name, int variants, bool loop) {
    // The name may be that of the last animation, which is about to be forgotten.
    const std::string wanted(name);
    look.lastActName.clear();
    Skeleton* armature = getArmature();
    if (!armature) return;

    // These rigs ignore the caller's variants and loop, and no time scale is set for them.
    if (!hasSpineRig(*this)) {
        armature->setAnimation(wanted, goesOnByItself(wanted));
        return;
    }
    const std::string animation = prepareFor(*this, wanted, variants);
    const bool attack = wanted == CharacterActionName_ATTACK;
    // Must come before the goesOnByItself test, which the walk would also pass, because its rate
    // follows the walking speed instead of timeScale.
    if (wanted == CharacterActionName_MOVE) {
        loop = true;
        refreshMoveScaleRate();
    } else if (goesOnByItself(wanted) || animation == "WEEP 2") {
        loop = true;
        armature->setTimeScale(look.timeScale);
    } else if (mentionsSkill(wanted) || (attack && !look.isUseSkillAct)) {
        // An attack is treated as a cast here when the figure casts skills with its attack
        // animation.
        loop = false;
        armature->setTimeScale(skillSpeed(*this));
    } else {
        // The attack rate divides, so a smaller one is faster: 0.5 with a timeScale of 1 plays at
        // 2. This is the only Spine branch where the caller's loop counts.
        armature->setTimeScale(attack ? look.timeScale / stats.current.attackSpeedScaleRate : look.timeScale);
    }
    armature->setAnimation(animation, loop);
}

void _character::stopAnimation() {
    if (Skeleton* armature = getArmature()) armature->clearTracks();
}

// With moveScaleRate at 1.2, a speed of 2 gives 0.6, and any speed from 4 up gives 1.2. At a speed
// of zero or less the old rate stays, so the animation isn't frozen.
void _character::refreshMoveScaleRate() {
    if (!getArmature() || !hasSpineRig(*this) || getCurSpeed() <= 0) return;
    getArmature()->setTimeScale(look.moveScaleRate * std::min(getCurSpeed() / kFullStride, 1.0));
}

void _character::playSound(const Value& sound, std::function<void()> onFinish, std::optional<double> volume) {
    // One gap is shared by all sounds played through here. After a sound at 3.0, one at 3.5 is
    // still dropped and one at 3.6 plays. A dropped sound isn't queued, and its onFinish isn't
    // called.
    if (action.dt - sounds.lastPlaySoundTime <= kSecondsBetweenSounds) return;
    sounds.lastPlaySoundTime = action.dt;
    PlayEffect(sound, std::move(onFinish), volume);
}

}  // namespace tess

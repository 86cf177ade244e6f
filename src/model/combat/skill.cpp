/*
 * Keeps an active skill's cool-down, tells whom it can reach and holds the targets of its cast.
 * countCD is fed the battle clock and lowers skillCD_; when a cool-down ends it also forgets the
 * team indexes that hasShot looks up. setTargets stores the figures of a cast, and
 * getCurrentTarget finds one of them by shot number. Sender and targets are held weakly, so the
 * methods here check that the sender still exists before they use it.
 */
#include "model/combat/skill.h"

#include "base/log.h"
#include "data/lists.h"
#include "data/texts.h"
#include "engine/ui/painted_text.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "rules/distances.h"
#include "rules/effect_areas.h"

namespace tess {
namespace {

// The last stretch of a cool-down, which is dropped.
constexpr double kCDSlack = 0.1;
constexpr int kStartEffectZ = 100;
constexpr double kBannerSkew = 15;
// Two skills whose animations are named out of the ordinary.
constexpr int kSkillWithLetter = 1018, kSkillWithNumber = 1009;

}  // namespace

Ref<skill> createSkill(int skillId, int level, _character& sender) {
    return make<skill>(skillId, level, sender);
}

skill::skill(int skillId, int level, _character& sender)
    : skillBase(skillId, level), row_(findRowOrBlank<SkillRow>(skillId)), sender_(&sender) {
    resetCD();
}

// --- Kind ---

bool skill::isMultiSkill() const {
    return is(_SKILL_TYPE_MULTIPLAYER_DAMAGE, _SKILL_TYPE_MULTIPLAYER_HEAL, _SKILL_TYPE_MULTIPLAYER_BUFF,
              _SKILL_TYPE_MULTIPLAYER_DEBUFF, _SKILL_TYPE_MULTIPLAYER_TELESPORT);
}

bool skill::isForSingleFriendSkill() const {
    return is(_SKILL_TYPE_SINGLE_HEAL, _SKILL_TYPE_SINGLE_BUFF, _SKILL_TYPE_SINGLE_TELESPORT,
              _SKILL_TYPE_SINGLE_RELIFE);
}

bool skill::isNeedTarget() const {
    return isMultiSkill() ? row_->needTargets && !isMasterSkill() : !isSummonSkill();
}

bool skill::isMultilBullet() const {
    // Only ids above 0 stand for bullets; shootBullet passes over the other places in the same
    // way.
    return std::count_if(row_->bulletId.begin(), row_->bulletId.end(), [](int id) { return id > 0; }) > 1;
}

bool skill::hasDashState() const {
    return std::any_of(row_->addStateIds.begin(), row_->addStateIds.end(), [](int id) {
        const auto state = findRow<StateRow>(id);
        return state && state->sType == _DASH_STATE;
    });
}

// --- Cool-down ---

void skill::countCD(double now) {
    // The first call after resetCD only notes the time, since nothing has elapsed yet. A clock
    // that steps back changes nothing until it has passed the last counted time again.
    const double elapsed = now - lastCounted_.value_or(now);
    if (!lastCounted_ || elapsed > 0) lastCounted_ = now;
    if (elapsed <= 0) return;

    const bool wasCooling = !isCDOver();
    // A rest of 0.1 or less is dropped at the next count: from 1.0, a step of 0.95 leaves 0.05,
    // and the step after it gives 0. This also turns the -1 of setCDOver into 0.
    skillCD_ = skillCD_ <= kCDSlack ? 0 : skillCD_ - elapsed;
    // The list is cleared at the step that ends a cool-down. For a skill that was ready already, a
    // step longer than the slack clears it as well.
    if (wasCooling ? isCDOver() : elapsed > kCDSlack) clearShootedTargets();
}

void skill::resetCD() {
    // An initial time that is absent or negative gives way to the full cool-down, while 0 makes
    // the skill ready at once.
    skillCD_ = row_->initCDTime >= 0 ? *row_->initCDTime : row_->cdTime;
    lastCounted_.reset();
}

double skill::getCDPercentage() const {
    // With a cool-down of 8, 2 seconds left give 25. An initial time longer than the cool-down
    // gives more than 100.
    return row_->cdTime > 0 ? 100 * skillCD_ / row_->cdTime : 0;
}

// --- Reach ---

bool skill::isFullScreen() const {
    return row_->effect_area_type_id == kFullScreenArea;
}

void skill::setFromPoint(Vec2 point) {
    fromPoint_ = point;
    logInfo("{} is aimed at {:.0f}, {:.0f}", getName(), point.x, point.y);
}

Vec2 skill::getFromPoint() const {
    return fromPoint_.value_or(sender_ ? sender_->getPosition() : Vec2{});
}

bool skill::inSkillRange(const _character& figure) const {
    if (isFullScreen()) return true;
    // Distance decides for skills that start at their target, and for single-target ones that
    // start at an area point but name no area. The rest are judged by their area.
    const bool byDistance = isStartAtTarget() || (isSingleSkill() && isStartAtArea() && row_->effect_area_type_id <= 0);
    if (!byDistance) return inSkillArea(figure);
    return sender_ && getSkillRange() > 0 &&
           inDistance(getFromPoint(), figure.getPosition(), getSkillRange(), sender_->getHeight() - figure.getHeight());
}

bool skill::inSkillArea(const _character& figure) const {
    const int areaId = row_->effect_area_type_id;
    if (areaId <= 0 || areaId == kFullScreenArea || areaId == kCasterArea) return true;
    const auto area = findRow<EffectAreaRow>(areaId);
    if (!area || !sender_) return false;
    // A rectangle is laid from the caster, whatever point was chosen; other shapes lie around the
    // chosen point.
    const Vec2 centre = area->rect > 0 ? sender_->getPosition() : getFromPoint();
    return IsInEffectArea(centre, !sender_->isFaceToRight(), figure.getPosition(), *area);
}

// --- The cast ---

void skill::setTargets(const Figures& targets, std::optional<Vec2> aimPoint) {
    targets_.assign(targets.begin(), targets.end());
    // A call without an aim point clears that of the cast before.
    toPoint_ = aimPoint;
}

Ref<_character> skill::getCurrentTarget(std::optional<int> index) const {
    if (targets_.empty()) return nullptr;
    const int shot = index.value_or(curBulletIndex_);
    // With three targets, shot 3 gives the third, while shots 0 and 4 fall back to the first. The
    // result is null if that figure is gone.
    return targets_[shot > 0 && shot <= std::ssize(targets_) ? shot - 1 : 0].lock();
}

bool skill::hasShot(const _character& figure) const {
    return InTable(shootedTargets_, figure.getTeamIndex());
}

double skill::getDamage(const Inputs& caster) const {
    FormulaValues values = formulaValues(caster);
    if (sender_) {
        values["LV"] = sender_->getNestificationBuffLV();
        addPartyBests(values, *sender_);
    }
    return GetSkillsStr(row_->damageFormula, values);
}

// --- The show ---

std::string skill::getAnimationStr() const {
    const char* variant = getId() == kSkillWithLetter ? "a" : getId() == kSkillWithNumber ? "_1" : "";
    return fmt::format("Skill_{}{}", getStar(), variant);
}

std::string skill::getEffect() const {
    return row_->skillEffect.empty() ? "" : dice().pick(row_->skillEffect);
}

void skill::showStartAnimation() {
    Node* layer = sender_ ? sender_->getStateShowLayer() : nullptr;
    if (!layer || row_->enter_animationId <= 0) return;
    layer->addChild(createPassingAnimation(row_->enter_animationId, {.facing = sender_->isFaceToRight()}),
                    kStartEffectZ);
}

void skill::setSkillShowNode(Node& node) const {
    // Whatever the node held is removed first, so showing one skill after another does not pile up
    // labels.
    node.removeAllChildren();
    auto& label =
        node.add<BitmapText>("res/newRes/fonts/skill.fnt", L("txt_skill_title" + row_->skill_title) + getName());
    label.setAnchor({0.5, 0.5});
    label.setSkew(kBannerSkew, 0);
}

std::string skill::getTypeStr() const {
    return L(isMasterSkill() ? "Txt_MetallurgySkill" : "Txt_InitiativeSkill");
}

std::string skill::getTypeIcon() const {
    return isMasterSkill() ? "skillType/3.png" : "skillType/2.png";
}

}  // namespace tess

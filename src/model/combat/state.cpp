/*
 * Runs one buff or debuff on a figure: it works out values from the row's formulas, counts the
 * duration down, and shows the marks. Each tick goes through goNextRound, which may hurt or heal
 * the effector and, once the time is used up, ends the state through endLife. Both the effector
 * and the sender are held weakly, so either may vanish first; the sender's last known values are
 * kept for the formulas.
 */
#include "model/combat/state.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/skeleton/skeleton.h"
#include "model/combat/figure_damage.h"
#include "model/combat/skill_base.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "model/figure/skeleton_cache.h"
#include "rules/effect_areas.h"

namespace tess {
namespace {

constexpr int kRootZ = 1000, kMarkZ = 100;
// A mark without a height of its own drifts between two points within this share of the sender's height.
constexpr double kDriftShare = 0.3, kDriftSeconds = 3;

Ref<Node> frontMark(const StateRow& row) {
    // A plain animation wins over an armature. The latter needs both its name and an animation
    // name, and its folder and file share the armature's name: path "a" with armature "b" gives
    // "armatures/a/b/b".
    if (row.animationId > 0) return createAnimation(row.animationId, {.restoreFrame = true});
    if (row.armature.empty() || row.ami_name.empty()) return nullptr;
    const Ref<Skeleton> skeleton = g_States.create(fmt::format("armatures/{0}/{1}/{1}", row.path, row.armature));
    if (!skeleton) return nullptr;
    skeleton->setScale(row.armature_scale);
    skeleton->setAnimation(row.ami_name, true);
    return skeleton;
}

void setAdrift(Node& mark, double height) {
    const Vec2 middle{0, height / 2};
    // For a height of 200 both points lie around y = 100, within 60 of it. The mark starts at one
    // of them, so the endless loop of 3 seconds there and 3 back has no jump.
    const Vec2 from = GetRandomPosition(middle, kDriftShare * height),
               to = GetRandomPosition(middle, kDriftShare * height);
    mark.setPosition(from);
    mark.run(act::forever(act::sequence({act::moveTo(kDriftSeconds, to), act::moveTo(kDriftSeconds, from)})));
}

// Gives the root, emptied; it is made on first need.
Node& emptyRoot(Ref<Node>& root, Node* layer) {
    if (!root) {
        root = make<Node>();
        if (layer) layer->addChild(root, kRootZ);
    }
    root->removeAllChildren();
    return *root;
}

}  // namespace

Ref<State> createState(int stateId, _character& effector, _character& sender, int skillLevel, bool noVisual,
                       std::optional<int> effectTimes) {
    const auto state = make<State>(stateId, effector, sender, skillLevel);
    // Set before the show and in place of the row's value. A given 0 counts as given, and such a
    // state ends on its first tick.
    if (effectTimes) state->setEffectTimes(*effectTimes);
    if (!noVisual) state->refreshShow();
    return state;
}

State::State(int stateId, _character& effector, _character& sender, int skillLevel)
    : stateId_(stateId),
      skillLevel_(skillLevel),
      row_(findRowOrBlank<StateRow>(stateId)),
      effector_(&effector),
      sender_(&sender) {
    noteSender();
    // The duration may itself be a formula, so it can be worked out only now that the row, the
    // levels and the sender are in place.
    setEffectTimes(row_->effectTimes);
}

State::~State() = default;

// --- Formulas ---

void State::noteSender() const {
    // With the sender gone, the values from the last call stay as they are, and the formulas go on
    // using them.
    if (!sender_) return;
    senderValues_ = {{"a_str", sender_->getStr()}, {"a_agi", sender_->getAgi()}, {"a_int", sender_->getInt()}};
    addPartyBests(senderValues_, *sender_);
}

FormulaValues State::getValues() const {
    noteSender();
    FormulaValues values = senderValues_;
    values["LV"] = level_;
    values["a_slv"] = skillLevel_;
    row_->constants.addTo(values);
    return values;
}

// A formula that divides by zero gives 0, as one that does not parse does, so that it cannot carry an infinity
// into the carrier's attributes or its duration.
double State::evaluate(const Value& formula) const {
    const double value = formula.isText() ? GetStateStr(formula, getValues()) : formula.number();
    return std::isfinite(value) ? value : 0;
}

// --- Time ---

void State::goNextRound() {
    // An untimed state returns before the effect below, so it never hurts, heals or sends a bullet
    // by ticking.
    if (paused_ || ended_ || effectTimes_ == kUntimed) return;
    if (effectTimes_ <= 0) return endLife();

    // The effect can kill the effector, which may drop this state in the middle of the call; the
    // pin keeps the object alive until the end.
    const Ref<State> pinned = pin(this);
    // Counted from the end of the duration: with 125 ticks and a round of 50 it takes effect when
    // 100 and 50 are left, so first after 25 ticks. At 0 the state ends without another effect.
    if (row_->roundTimes > 0 && std::fmod(effectTimes_, row_->roundTimes) == 0) takeEffect();
    // A state that ended during its effect holds kUntimed, which must not be counted down.
    if (!ended_) --effectTimes_;
}

void State::takeEffect() {
    const Ref<_character> effector = effector_.lock(), sender = sender_.lock();
    if (!effector) return;
    // Once the sender is gone the effector stands in as the source of its own hurt or healing. A
    // bullet needs the real sender.
    _character& source = sender ? *sender : *effector;
    const double change = evaluate(row_->addHp);
    // The amount is turned positive, then passed through resisted and restrained for the state's
    // element. Healing skips both.
    if (change < 0)
        effector->beHurt(source, restrained(resisted(-change, getEType(), *effector), getEType(), *effector));
    if (change > 0) effector->beHealed(source, change);
    if (row_->sendBulletId > 0 && sender) sender->addBullet(row_->sendBulletId);
}

void State::endLife() {
    if (ended_) return;
    const Ref<State> pinned = pin(this);
    // Comes before removeState, so that a call back into endLife finds ended_ set and returns at
    // once.
    dismiss();
    if (const Ref<_character> effector = effector_.lock()) {
        effector->removeState(stateId_);
        // A dash holds its effector in an act, which is moved on only after the state is gone, and
        // not for a dead figure.
        if (isDashState() && effector->isAlive()) effector->stopActGoNext();
    }
}

void State::dismiss() {
    ended_ = true;
    effectTimes_ = kUntimed;
    // The members are emptied before the nodes leave their parents, so a second call finds nothing
    // to remove.
    for (const Ref<Node>& root : {std::exchange(frontRoot_, nullptr), std::exchange(backRoot_, nullptr)}) {
        if (root) root->removeFromParent();
    }
}

// --- The show ---

void State::refreshShow() {
    if (!effector_ || ended_) return;
    const double height = (sender_ ? sender_ : effector_)->getHeight();
    Node& front = emptyRoot(frontRoot_, effector_->getStateShowLayer());
    for (int set = 0; set < level_; ++set) {
        const Ref<Node> mark = frontMark(*row_);
        if (!mark) break;
        front.addChild(mark, kMarkZ);
        // The row's height is counted in halves of the figure's: with a height of 200, a value of
        // 1 puts the mark at 100 and 2 at 200. Zero means no fixed height, so the mark drifts.
        row_->height != 0 ? mark->setY(height * row_->height / 2) : setAdrift(*mark, height);
    }

    if (row_->back_animationId <= 0) return;
    Node& back = emptyRoot(backRoot_, effector_->getBackStateShowLayer());
    for (int set = 0; set < level_; ++set) {
        back.addChild(createAnimation(row_->back_animationId, {.restoreFrame = true}), kMarkZ);
    }
}

void State::redirect(bool faceRight) {
    // Only the front marks are mirrored; those behind the figure keep their direction.
    if (frontRoot_) frontRoot_->setScaleX(faceRight ? 1 : -1);
}

}  // namespace tess

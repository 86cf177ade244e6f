/*
 * Presents a figure's current skill to the player. showSkill slows the others, then for an active
 * figure with a root it brings on the voice, the flash and banner, the speech and the cast bar in
 * turn. The bar's last action starts the skill's animation, so stopping the bar also cancels that
 * animation; a skill without a cast time goes to the animation at once. showAlertCircle stands
 * apart and marks the place of the strike, on the caster or on the field.
 */
#include "model/combat/casting.h"

#include "base/random.h"
#include "core/sound.h"
#include "data/tables.h"
#include "data/texts.h"
#include "model/combat/cast_banner.h"
#include "model/combat/field.h"
#include "model/combat/skill.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "rules/rows/figure_rows.h"

namespace tess {
namespace {

constexpr auto kBannerName = "Node_SkillShow";
constexpr int kCastFlashAnimation = 113;
constexpr int kShowZ = 100, kAlertZ = 500;
constexpr Colour kAlertRed{255, 0, 0};

// The skill's own sound comes first; only a player's hero with a job falls back on that job's cry,
// and an empty sound plays nothing.
void playVoice(const _character& caster, const skill& cast) {
    const std::string& voice = caster.isFemale() ? cast.row().femaleSound : cast.row().maleSound;
    if (!voice.empty()) {
        PlayEffect(voice);
    } else if (caster.isPlayerHero() && caster.getJobTypeObj()) {
        const SpokenLine cry = caster.getWord(caster.getJobTypeObj()->attackWord);
        if (!cry.voice.empty()) PlayEffect(cry.voice);
    }
}

void speak(_character& caster, const skill& cast) {
    if (!cast.getSoundWord().empty()) return caster.showSay(textOrKey(cast.getSoundWord()));
    caster.unShowTalk();
    caster.unShowSayLable();
}

void showFlashAndBanner(const _character& caster, const skill& cast) {
    Node& layer = *caster.root->battleShowLayer;
    Node& flash = layer.addChild(createAnimation(kCastFlashAnimation, {.facing = caster.isFaceToRight()}), kShowZ);
    flash.setPosition(0, 1.2 * caster.body.height);

    // Two names in one place could not be read.
    if (Node* earlier = layer.child(kBannerName)) earlier->setVisible(false);
    Node& banner = layer.addChild(make<CastBanner>(cast), kShowZ);
    banner.setName(kBannerName);
    banner.setPosition(0, 1.3 * caster.body.height);
    // The guard covers a flash that has gone before the three seconds are up.
    banner.run({act::delay(2), act::fadeOut(1), act::call(flash.guard([&flash] { flash.removeFromParent(); })),
                act::removeSelf()});
}

void playSkill(_character& caster, const std::string& animation) {
    // Asked here again, because the figure may have died or become inactive while the bar filled.
    if (!caster.isActiveCharacter() || caster.isDead()) return;
    if (!caster.look.isUseSkillAct) {
        caster.playAnimation(CharacterActionName_ATTACK, caster.strike.attackActNumber);
    } else if (caster.identity.hero || !caster.look.isUseAvatar) {
        caster.playAnimation(animation);
    } else {
        caster.playAnimation(dice().between(0, 1) == 0 ? CharacterActionName_A_SKILL : CharacterActionName_M_SKILL);
    }
}

void showStartSkillBar(_character& caster, const skill& cast) {
    // A bar left from an earlier cast is stopped first, or its end would start that cast's
    // animation as well.
    unShowSkillBar(caster);
    if (cast.getIntonateTime() <= 0) return playSkill(caster, cast.getAnimationStr());
    caster.root->skillbarbg->setVisible(true);
    caster.root->skillbar_move->run({act::fillFromTo(cast.getIntonateTime(), 0, 100),
                                     act::call(caster.guard([&caster, animation = cast.getAnimationStr()] {
                                         unShowSkillBar(caster);
                                         playSkill(caster, animation);
                                     }))});
}

bool ridesOnCaster(const skill& cast) {
    for (const int id : cast.getBulletId()) {
        // The first positive id decides; later bullets are not looked at, and an id without a row
        // counts as not riding.
        if (id <= 0) continue;
        const auto bullet = findRow<BulletRow>(id);
        return bullet && bullet->move_type == _BULLET_MOVE_FOLLOW;
    }
    return false;
}

}  // namespace

void showSkill(_character& caster) {
    const Ref<skill> cast = caster.arts.cur_skill;
    if (!cast || caster.isDead()) return;
    // Slow motion comes before the next check, so it also applies for a caster that is inactive or
    // has no root.
    if (caster.atLayer) caster.atLayer->slowEveryOneButSelf(caster, cast->row().slowTime, cast->getBgImg());
    if (!caster.isActiveCharacter() || !caster.root) return;
    playVoice(caster, *cast);
    showFlashAndBanner(caster, *cast);
    speak(caster, *cast);
    showStartSkillBar(caster, *cast);
}

void unShowSkillBar(_character& caster) {
    if (!caster.root) return;
    caster.root->skillbar_move->stopAllActions();
    caster.root->skillbarbg->setVisible(false);
}

void showAlertCircle(_character& caster, int pulses) {
    const Ref<skill> cast = caster.arts.cur_skill;
    if (!cast || !caster.root) return;
    const auto circle = make<Sprite>("battleImg/whitecircle.png");
    circle->setColour(kAlertRed);
    if (ridesOnCaster(*cast)) {
        caster.root->battleShowLayer->addChild(circle, kAlertZ);
    } else {
        // An angle of 180 heads left, while exactly 90 or 270 counts as right.
        const bool headsLeft = caster.motion.directAngle > 90 && caster.motion.directAngle < 270;
        circle->setPosition(cast->areaPoint(caster.getPosition(), !headsLeft));
        addToField(caster, circle, circle->y());
    }
    std::vector<Action> pulse;
    // Five scalings of 0.2 seconds make one pulse a second, so three pulses last three seconds.
    for (const double scale : {1.5, 0.8, 1.0, 0.8, 1.0}) pulse.push_back(act::scaleTo(0.2, scale));
    circle->run({act::repeat(act::sequence(pulse), pulses), act::removeSelf()});
}

}  // namespace tess

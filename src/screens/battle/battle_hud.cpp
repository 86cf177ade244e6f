/*
 * Binds the battle's panels, bars and item slots to nodes of a loaded layout and changes what they
 * show when told to. Much of the state is kept in the nodes themselves: whether a slot or the flag
 * is selected, and whether a combo is still running, is read back from a node's visibility. A slot
 * goes from empty to filled and, when its last use is spent, to hidden; filling it shows it again.
 * Timed displays are action sequences on nodes, so each one stops its predecessor before it
 * starts, or the two would change the same node in turns.
 */
#include "screens/battle/battle_hud.h"

#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/time_text.h"
#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/painted_text.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/resource.h"
#include "widgets/icons.h"

namespace tess {
namespace {

constexpr double kIconShare = 0.8;
// Length of the track in layout units: a share of 0.25 puts the mark 100 to the right of its
// start.
constexpr double kProgressTrack = 400;
// Also the longest gap between two hits of one combo.
constexpr double kComboSeconds = 1.5;
constexpr double kPortraitSlideSeconds = 0.08;
constexpr int kPortraitSlideTag = 1;

// Direct children are searched by numeric tag first. Only if none matches is the tag taken as a
// node name, so tag 3 becomes the path "Image_SkillBox/3".
Node& tagged(Node& panel, std::string_view box, int tag) {
    for (const auto& child : panel.at(box).children()) {
        if (child->tag() == tag) return *child;
    }
    return panel.at<Widget>(fmt::format("{}/{}", box, tag));
}

// Needs the button, so `mask_` has to stay declared after `button` in the class. The order of 1000
// lifts the mask above the icon that `fill` adds later.
FillSprite& addCooldownMask(Node& button) {
    auto& mask = button.addChild(make<FillSprite>("battleImg/mask_cd.png"), 1000);
    mask.setDirection(FillSprite::Direction::Anticlockwise);
    mask.setScale(button.width() / mask.width());
    mask.setNormalisedPosition({0.5, 0.5});
    mask.setColour(kBlack);
    mask.setOpacity(150);
    mask.setPercent(100);
    return mask;
}

}  // namespace

// --- Item slots ---

ItemSlot::ItemSlot(Node& panel, int slotTag)
    : tag(slotTag),
      button(dynamic_cast<Widget&>(tagged(panel, "Image_SkillBox", tag))),
      overlay(tagged(panel, "Image_SkillBox_Over", tag)),
      mask_(addCooldownMask(button)) {
    empty();
}

void ItemSlot::fill(const _resource& item, int uses) {
    // Removes the former icon and selection, so filling an occupied slot does not stack two icons,
    // and shows a button that `clear` has hidden.
    empty();
    // Marks the slot as occupied: `countMasterSkillCD` looks its skill up by this number, and
    // `addPickItem` takes 0 for a free slot.
    skillTag = tag;
    resourceId = item.getId();
    setNum(uses);
    auto& icon = button.add<Image>(item.getIcon());
    icon.setName("icon");
    icon.setKeepsAspect(true);
    icon.fixSize({kIconShare * button.width(), kIconShare * button.height()});
    icon.setNormalisedPosition({0.5, 0.5});
    button.at("Image_Icon_Bg").setVisible(true);
    overlay.at("Image_NumberBg").setVisible(true);
}

void ItemSlot::setNum(int uses) {
    num = uses;
    overlay.at<Text>("Text_Number").setText(std::to_string(uses));
}

void ItemSlot::clear() {
    empty();
    // Has to follow `empty`, which makes the button visible.
    button.setVisible(false);
    mask_.setPercent(100);
    mask_.setVisible(false);
}

void ItemSlot::empty() {
    skillTag = resourceId = 0;
    setNum(0);
    setSelected(false);
    button.setVisible(true);
    button.removeChild("icon");
    button.at("Image_Icon_Bg").setVisible(false);
    overlay.at("Image_NumberBg").setVisible(false);
}

bool ItemSlot::selected() const {
    return button.at("Image_Select").visible();
}

void ItemSlot::setSelected(bool selected) {
    button.at("Image_Select").setVisible(selected);
}

void ItemSlot::showCooldown(double percent) {
    // At 0 percent the mask is hidden altogether; above that it covers the share still to wait.
    mask_.setVisible(percent > 0);
    mask_.setPercent(percent);
}

// --- The HUD ---

BattleHud::BattleHud(Node& root)
    : Panel_UI(root.at("Panel_UI")),
      Panel_Result(root.at("Panel_Result")),
      Panel_Chat(root.at("Panel_Chat")),
      Panel_Wave(root.at("Panel_Wave")),
      Node_pause(root.at("Node_pause")),
      Image_Warning(root.at("Image_Warning")),
      Button_Pause(Panel_UI.at<Widget>("Image_CornerBg/Button_Pause")),
      slots{{{Panel_UI, 1}, {Panel_UI, 2}, {Panel_UI, 3}, {Panel_UI, 4}, {Panel_UI, 5}}},
      progressMark_(Panel_UI.at("Image_HeroProgress")),
      bossPanel_(Panel_UI.at("Image_BossHpBg")),
      combo_(Panel_UI.at("Image_Combo")),
      bossHp_(Panel_UI.at<LoadingBar>("LoadingBar_BossHp")),
      bossHpTrail_(Panel_UI.at<LoadingBar>("LoadingBar_BossHpMove")),
      clock_(Panel_UI.at<Text>("Image_CornerBg/BattleTime")),
      progressStartX_(progressMark_.x()) {
    // Gives the clock its full time at once, before the countdown has made its first report.
    showTimeLeft(BATTLE_TIME);
}

bool BattleHud::flagSelected() const {
    return Panel_UI.at("Button_Flag/Image_Selected").visible();
}

void BattleHud::setFlagSelected(bool selected) {
    Panel_UI.at("Button_Flag/Image_Selected").setVisible(selected);
}

void BattleHud::showMessage(const std::string& text) {
    // Message and plate are looked up from the panel's parent, not within `Panel_UI` like the gate
    // name.
    Node& screen = *Panel_UI.parent();
    auto& line = screen.at<Text>("Text_Msg");
    line.setText(text);
    showAndHideInfo(screen.at("Image_MsgBg"), line);
}

void BattleHud::setGateName(const std::string& name) {
    Panel_UI.at<Text>("Text_GateName").setText(name);
}

void BattleHud::showGateName() {
    showAndHideInfo(Panel_UI.at("Image_GateNameBg"), Panel_UI.at("Text_GateName"));
}

void BattleHud::showTimeLeft(int seconds) {
    clock_.setText(ToTimeString(seconds));
}

void BattleHud::showProgress(double share) {
    // The clamp keeps the mark on its track: a share of 1.2 counts as 1 and moves it 400 from its
    // start, not 480.
    progressMark_.setX(progressStartX_ + kProgressTrack * std::clamp(share, 0.0, 1.0));
}

void BattleHud::hideProgress() {
    Panel_UI.at("Image_Progress").setVisible(false);
    progressMark_.setVisible(false);
}

// --- The boss ---

void BattleHud::showWarning(std::function<void(int)> onFlash, std::function<void()> afterwards) {
    // `onFlash` is called without a test and must not be empty; `afterwards` may be.
    const auto flash = [onFlash](int number) {
        const auto sound = [onFlash, number] {
            PlayEffect("alert");
            onFlash(number);
        };
        return act::sequence({act::show(), act::call(sound), act::delay(0.4), act::hide()});
    };
    // Stopping the actions also drops the `afterwards` of a warning still under way, so that one
    // is never called. The same holds for `hideWarning`.
    Image_Warning.stopAllActions();
    // The flashes start at 0, 0.6 and 1.2 s and the last ends at 1.6 s, so `afterwards` runs at
    // 5.6 s. An empty function is replaced by one that does nothing, since calling it would throw.
    Image_Warning.run({flash(1), act::delay(0.2), flash(2), act::delay(0.2), flash(3), act::delay(4),
                       act::call(afterwards ? std::move(afterwards) : [] {})});
}

void BattleHud::hideWarning() {
    Image_Warning.stopAllActions();
    Image_Warning.setVisible(false);
}

void BattleHud::showBossBar(const _character& boss) {
    bossPanel_.setVisible(true);
    bossPanel_.at<Text>("Text_BossName").setText(boss.getName());
    showBossHp(100);
    Node& element = bossPanel_.at("Node_BossEType");
    // A later boss would otherwise get its element icon on top of the former one's.
    element.removeAllChildren();
    element.add<Sprite>(GetETypeIcon(boss.getEtype()));
}

void BattleHud::showBossHp(double percent) {
    bossHp_.setPercent(percent);
    bossHpTrail_.setPercent(percent);
}

void BattleHud::hideBossBar() {
    bossPanel_.setVisible(false);
}

// --- Hits and casts ---

void BattleHud::showCombo() {
    // The counter's visibility tells whether the combo is alive. Hits at 0, 1 and 2 s count 1, 2
    // and 3; the counter then hides at 3.5 s, and a hit at 4 s starts again from 1.
    hits_ = combo_.visible() ? hits_ + 1 : 1;
    auto& number = combo_.at<DigitText>("AtlasLabel_Combo");
    number.setText(std::to_string(hits_));
    // Cancels the hiding that the previous hit set up; left in place, it would end the combo too
    // early.
    combo_.stopAllActions();
    combo_.setVisible(true);
    combo_.setScale(1.2);
    combo_.run(act::scaleTo(0.12, 1));
    combo_.run({act::delay(kComboSeconds), act::hide()});
}

void BattleHud::showPortrait(const _character& caster, double holdSeconds, std::function<void()> onDone) {
    auto& portrait = Panel_UI.at<Image>("Image_HeroImg");
    // Set before the test for a hero, so a monster's cast gets its `onDone` too. With a hold of 1
    // s it comes after 1.16 s, when a hero's slide has ended.
    portrait.after(2 * kPortraitSlideSeconds + holdSeconds, std::move(onDone));
    // Only a hero has a portrait; a monster's cast takes down the portrait of an earlier one.
    if (caster.getHeroId() <= 0) return portrait.setVisible(false);

    const auto [width, height] = VisibleSize;
    portrait.setPicture(caster.getImg());
    // Starts beyond the left edge, stops at 0.72 of the width and leaves beyond the right edge at
    // 1.6.
    portrait.setPosition(-width / 2, height / 2);
    // Stops by tag, so only an earlier slide ends and other actions of the portrait go on.
    portrait.stopActions(kPortraitSlideTag);
    portrait.run({act::show(), act::moveTo(kPortraitSlideSeconds, {0.72 * width, height / 2}), act::delay(holdSeconds),
                  act::moveTo(kPortraitSlideSeconds, {1.6 * width, height / 2}), act::hide()},
                 kPortraitSlideTag);
}

void showAndHideInfo(Node& plate, Node& text) {
    std::vector<Action> steps;
    for (const int opacity : {80, 130, 180, 220, 255, 220, 180, 130, 80, 0}) {
        // The sequence runs on the plate but also touches the text, hence the guard on the text,
        // which may be gone before the plate.
        steps.push_back(act::call(text.guard([&plate, &text, opacity] {
            plate.setOpacity(opacity);
            text.setOpacity(opacity);
        })));
        // Ten steps of 0.2 s: opacity 0 is set after nine of them, at 1.8 s, and the last delay
        // changes nothing visible.
        steps.push_back(act::delay(0.2));
    }
    plate.stopAllActions();
    plate.run(act::sequence(std::move(steps)));
}

}  // namespace tess

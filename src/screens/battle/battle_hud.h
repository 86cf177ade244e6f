#pragma once

#include <array>

#include "data/constants/battle.h"
#include "engine/scene/node.h"

namespace tess {

class DigitText;
class FillSprite;
class LoadingBar;
class Text;
class Widget;
class _character;
class _resource;

// One of the five buttons that cast an item: 1 to 3 for those brought along, 4 and 5 for those picked up.
class ItemSlot {
public:
    ItemSlot(Node& panel, int tag);

    // Also the tag of its skill on the player's unseen figure.
    const int tag;
    Widget& button;
    // Its count, and the banner that names the item in use.
    Node& overlay;

    int skillTag = 0;  // `tag` while it holds an item
    int resourceId = 0, num = 0;
    // A use awaits its reply.
    bool isSendingServer = false;

    // Shows the slot with the item in it.
    void fill(const _resource& item, int uses);
    void setNum(int uses);
    // Takes the item out and hides the slot: its last use is spent.
    void clear();
    bool selected() const;
    void setSelected(bool selected);
    // What is left of the cool-down, in percent.
    void showCooldown(double percent);
    // Made full, it darkens the slot until the clock finds the slot's item ready, so an empty slot stays dark.
    const FillSprite& mask() const { return mask_; }

private:
    // Empty, but shown; the mask stays as it is.
    void empty();

    FillSprite& mask_;
};

// All that a battle shows over its field. It holds no rules.
class BattleHud {
public:
    static constexpr int kSlots = BATTLE_MAX_ITEM_NUMBER + BATTLE_MAX_PICK_ITEM_NUMBER;
    explicit BattleHud(Node& root);

    Node &Panel_UI, &Panel_Result, &Panel_Chat, &Panel_Wave, &Node_pause, &Image_Warning;
    Widget& Button_Pause;
    std::array<ItemSlot, kSlots> slots;

    // Null for any tag but 1 to 5.
    ItemSlot* slot(int tag) { return tag >= 1 && tag <= kSlots ? &slots[tag - 1] : nullptr; }
    // Whether the next touch plants the flag.
    bool flagSelected() const;
    void setFlagSelected(bool selected);

    // Both fade in and out.
    void showMessage(const std::string& text);
    void showGateName();
    void setGateName(const std::string& name);
    void showTimeLeft(int seconds);
    // The party's mark on its track, from 0 to 1.
    void showProgress(double share);
    void hideProgress();

    // Three flashes, each with `onFlash` and its number from 1; `afterwards` follows four seconds later.
    void showWarning(std::function<void(int)> onFlash, std::function<void()> afterwards = {});
    void hideWarning();
    void showBossBar(const _character& boss);
    void showBossHp(double percent);
    void hideBossBar();

    // One more hit.
    void showCombo();
    // Slides the caster's portrait across the screen, holding it for that much game time.
    void showPortrait(const _character& caster, double holdSeconds, std::function<void()> onDone);

private:
    Node &progressMark_, &bossPanel_, &combo_;
    LoadingBar &bossHp_, &bossHpTrail_;
    Text& clock_;
    double progressStartX_;
    int hits_ = 0;
};

// Fades a plate and its text in and out together, in 1.8 s.
void showAndHideInfo(Node& plate, Node& text);

}  // namespace tess

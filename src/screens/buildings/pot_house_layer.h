#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/timers.h"
#include "model/figure/host_layer.h"
#include "rules/records/item_records.h"

namespace tess {

class Reply;
class Widget;
struct HeroRecord;
struct Touch;
struct TouchListener;

// The tavern, where heroes are called for diamonds and wait in six slots to be hired or sent away. It lasts as long as
// the town, and its guests and clocks go on while it is closed. It has one request in flight at most.
class PotHouseLayer : public Owner, public CharacterHostLayer {
public:
    PotHouseLayer(Node& screenNode, std::function<void()> onClose);

    Node& root;

    // --- The screen (pot_house_layer.cpp) ---

    // It opens once the server has told how the free call stands.
    void show();
    void unShow();
    void exit();

    // --- Guests ---

    // Seats the candidates who were waiting at login; only the first call does anything.
    void showHeros();
    // One of `User`'s figures comes in at the door and walks to a slot.
    void welcome(_character& hero);
    // Its work of every frame.
    void potHouseAI();
    void refreshHeroLayers();

    Vec2 getDoorPosition() const { return {-50, 220}; }
    // Of the slot that holds the hero, if any does.
    std::optional<Vec2> getPos(int playerHeroId) const;
    bool isDuplicate(const _character& hero) const;

    // --- What figures ask of it ---

    LayerName layerName() const override { return LayerName::PotHouseLayer; }
    Node* getCharacterLayer() override;
    bool isActive() const override { return isVisible(); }
    bool isVisible() const override;
    std::optional<Vec2> getRandomWaitPosition() override;
    bool isNearPoint(_character& hero, HeroTaskState state) const override;
    void goOutPotHouse(_character& hero) override;
    void resetCharacterTalk(_character& hero) override;
    void unSelectCharacter() override;

    static constexpr int kSlots = 6;
    static constexpr double kSizeIndoors = 1.3;

private:
    // A hero whom the player has already, shown by a figure that only the client knows.
    struct Duplicate {
        std::string name;
        ItemCounts res;
    };

    void open(const Reply& info);
    // Slots count from 0 here, and from 1 in the layout.
    Node& slotNode(size_t slot) const;
    std::optional<size_t> slotOf(int playerHeroId) const;
    void putHeroInLayer(_character& hero);
    void setHeroQuality();
    void clearHero(const _character& hero);
    void spreadOut(_character& mover);

    // --- Calls (pot_house_calls.cpp) ---
    void wireCalls();
    void call(int count, Widget& button);
    void serverRecieveParty(const Reply& reply, int count);
    void receive(const HeroRecord& record);
    Ref<_character> createConvertHero(int heroId);
    void setHeroConversion();
    void showGetSSR();
    void showCallsMade();

    void takeFreeCallInfo(const Value& data);
    void noteFreeCallUse(const Value& data);
    void setButtonOneForFree();
    void setFreeTimer(bool force = false);
    void countDownToFreeCall();
    void showFreeCutdown();

    // --- Hiring and sending away (pot_house_hiring.cpp) ---
    void wirePanels();
    bool onTouchBegan(const Touch& touch);
    Ref<_character> getTouchCharacter(Vec2 point) const;
    void setEnsurePanelVisible(bool visible, bool duplicate = false);
    void closePanels();
    void hire();
    void sendServerHire(Widget& button, const Ref<_character>& hero, int price);
    void sendServerCastOut(const Ref<_character>& hero);
    void showOut(_character& hero);
    void checkWaitingTimes();

    Ref<TouchListener> touches_;
    // 0 for a free slot.
    std::array<int, kSlots> playerHeroInPlace_{};
    Figures inPothouseMoveCharacters_;
    std::map<int, Duplicate> alreadyHaveT_;
    bool moneyIconGiven_ = false;
    // Those of the last call who are still to be presented.
    Figures SSRHero_;
    Weak<_character> selectedHero_;

    bool free_ = false;
    // Seconds until the daily free call, a whole day while it is available.
    std::optional<int> freeCutdown_;
    // Paid calls until one is earned.
    int noFreecount_ = 0;
    TimerId freeTimer_{};

    bool isSendingServer_ = false, isShowHeros_ = false;
    int ms_ = 0;
    double lastT_ = 0;
};

Ref<PotHouseLayer> createPotHouseLayer(Node& screenNode, std::function<void()> onClose);

}  // namespace tess

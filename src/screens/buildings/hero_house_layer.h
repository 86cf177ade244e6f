#pragma once

#include <functional>

#include "screens/buildings/hero_equipment_tab.h"
#include "screens/buildings/hero_level_up_tab.h"
#include "screens/buildings/hero_star_up_tab.h"

namespace tess {

class GrowthOverlay;
class ListView;

// Five tabs, of which one is open.
class HeroHouseTabs {
public:
    enum Tab { kDetail = 1, kLevelUp, kStarUp, kSkills, kEquipment };

    // `onTap` hears of a tap on a closed tab.
    HeroHouseTabs(Node& root, const std::function<void(int tab)>& onTap);
    int index() const { return index_; }
    void clickAt(int index);
    void reset() { clickAt(kDetail); }

private:
    Node& root_;
    int index_ = kDetail;
};

// Where the player looks the hired heroes over and makes them stronger. The town builds it once; between visits it
// keeps its hero, filter and tab.
class HeroHouseLayer : public Owner {
public:
    HeroHouseLayer(Node& node, std::function<void()> onClose);

    Node& root;

    void show();
    void unShow();
    void exit() { tabs_.reset(); }
    // 1 to 5; see HeroHouseTabs::Tab.
    void showTab(int index);

    // --- The selected hero. Without one, these do nothing. ---

    Ref<_character> getHeroInfo() const;
    void refreshHeroDetail();
    void showAddEnergy();
    void selectEquipment(int playerEquipmentId) { equipment_.selectEquipment(playerEquipmentId); }
    // A new overlay on top, for the caller to start. The hero is redrawn after `onClose`, which also runs when the
    // house closes.
    GrowthOverlay& celebrate(_character& hero, std::function<void()> onClose);

    // --- The strip of heroes ---

    // Builds it anew.
    void refreshShow();
    void resetSelectHeroIndex() { selectPlayerHeroId_ = 0; }
    void unSelectAllHero();

private:
    void wireControls(std::function<void()> onClose);
    void wirePictureSwitch();
    void wireJobFilter();
    void chooseJobType(int jobType);
    void showHeroPicture();
    void showGiveGiftPanel();
    void showHeroPanels(bool shown);
    void refreshHeroInfo();
    Node& addCell(const _character& hero);
    void selectHero(int playerHeroId);

    ListView& strip_;
    HeroHouseTabs tabs_;
    HeroLevelUpTab levelUp_;
    HeroStarUpTab starUp_;
    HeroEquipmentTab equipment_;
    Weak<GrowthOverlay> overlay_;
    int selectPlayerHeroId_ = 0;
    int curJobType_ = 0;   // 0 for all
    int oldCheck_ = 1;     // the selected skill slot
    bool showImg_ = true;  // the portrait rather than the model
};

// Hidden until shown. `onClose` is for the close button.
Ref<HeroHouseLayer> createHeroHouseLayer(Node& node, std::function<void()> onClose);

}  // namespace tess

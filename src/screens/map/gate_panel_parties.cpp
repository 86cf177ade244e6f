// The two ways of choosing who attacks a stage.
#include "core/sound.h"
#include "data/constants/layouts.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/head_marks.h"
#include "panels/hero_choosers.h"
#include "panels/hero_heads.h"
#include "screens/map/gate_panel.h"
#include "screens/map/world_map_scene.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

void showAsBlank(Node& head, std::string_view picture) {
    head.at<Image>("Image_BgNormal").setPicture(picture);
    head.at("Image_FrameNormal").setVisible(false);
}

class StoryGatePanel : public GatePanel {
public:
    explicit StoryGatePanel(WorldMapScene& scene) : GatePanel(scene, RES.HeroBattlePrepareLayerStory) {}

private:
    std::vector<int> party() const override { return gate_->getStoryGateTeam(); }

    void showParty() override {
        showAllies();
        _refreshMyTeam();
    }

    void showAllies() {
        Node& allies = root_.at("Image_Bg_Allience");
        allies.at("Text_Nobody").setVisible(gate_->getNpcHeroIDs().empty());
        ListView& list = allies.at<ListView>("ListView_Team");
        list.removeAllItems();
        for (const HeroReference ally : gate_->getNpcHeroIDs()) {
            Node& head = list.pushItem(CreatePureHeadByHeroId(ally.id));
            head.setSize({list.height(), list.height()});
            const auto owned = User->getHeroByHeroId(ally.id);
            if (owned) isTired(*owned) ? setPoorEnergyUI(head) : setStateUI(*owned, head);
        }
    }

    void _refreshMyTeam() {
        heads_.removeAllItems();
        for (int slot = 1; slot <= std::ssize(gate_->team); ++slot) {
            const int playerHeroId = gate_->team[slot - 1];
            Widget* head = addHead(playerHeroId);
            if (!head) continue;
            playerHeroId == 0 ? showAsBlank(*head, "res/newRes/heroCharge/add.png") : addCloseMark(*head, slot);
            onClick(*head, [this, slot] { _showUserHeros(slot); });
        }
        for (size_t slots = gate_->team.size(); slots < kTeamSlots; ++slots)
            showAsBlank(*addHead(0), "res/newRes/heroCharge/forbid.png");
    }

    void addCloseMark(Node& head, int slot) {
        Image& mark = head.addChild(make<Image>("newRes/common/img_close.png"), 100);
        mark.setName("Image_Close");
        mark.setNormalisedPosition({0.83, 0.83});
        mark.onTap([this, slot] {
            PlayEffect("button1");
            gate_->team[slot - 1] = 0;
            _refreshMyTeam();
        });
    }

    void _showUserHeros(int slot) {
        gate_->tiredHeros.clear();
        HeroChoice choice{.selectable = {},
                          .onPick = guard([this, slot](const Ref<_character>& hero) { pick(*hero, slot); }),
                          .energyLimit = gate_->needEnergy(),
                          .showState = true};
        for (const auto& hero : User->getHiredHeros()) {
            const int id = hero->getPlayerHeroId();
            if (std::ranges::count(gate_->team, id) > 0) continue;
            if (isTired(*hero) || !hero->canChooseForBattle()) gate_->tiredHeros.insert(id);
            (gate_->availableHero(hero->getHeroId(), id) ? choice.selectable : choice.unselectable).push_back(hero);
        }
        CreateHeroChooseLayer(*this, std::move(choice));
    }

    // The hero may have tired, or left, while the chooser was open.
    void pick(_character& hero, int slot) {
        if (isTired(hero)) return ShowSystemInfo(hero.getName() + L("not enough energy"));
        if (!hero.canChooseForBattle()) return ShowSystemInfo(L("Txt_HeroOutTown", hero.getName()));
        const int place = gate_->_getHeroPos(slot);
        if (place < 1 || place > std::ssize(gate_->team)) return;
        gate_->team[place - 1] = hero.getPlayerHeroId();
        hero.showSay("battle_start");
        _refreshMyTeam();
    }

    bool isTired(const _character& hero) const { return hero.getEnergy() < gate_->needEnergy(); }
};

class TeamGatePanel : public GatePanel {
public:
    explicit TeamGatePanel(WorldMapScene& scene) : GatePanel(scene, RES.HeroBattlePrepareLayer) {
        onClick(root_, "Button_Team", [this] { chooseTeam(); });
    }

private:
    std::vector<int> party() const override { return User->getCurTeam(); }

    void showParty() override {
        const std::vector<int> current = User->getCurTeam();
        std::copy_n(current.begin(), std::min(current.size(), gate_->team.size()), gate_->team.begin());
        showTeam(gate_->team);
    }

    void showTeam(const std::vector<int>& playerHeroIds) {
        root_.at<Text>("Image_Second_Title_1/Text_Title_Num").setText(std::to_string(User->getCurTeamIndex()));
        heads_.removeAllItems();
        for (const int id : playerHeroIds) addHead(id);
    }

    void chooseTeam() {
        const auto take = [panel = weak(this)](int index) {
            if (!panel) return false;
            User->setCurTeam(index);
            panel->scene_.battleSelectedTeam = index;
            panel->showTeam(User->getCurTeam());
            return false;
        };
        markTeamInUse(CreateTeamChooseLayer(*this, take), scene_.battleSelectedTeam);
    }
};

}  // namespace

Ref<GatePanel> createStoryGatePanel(WorldMapScene& scene) {
    return pin(scene.root().add<StoryGatePanel>(scene));
}

Ref<GatePanel> createTeamGatePanel(WorldMapScene& scene) {
    return pin(scene.root().add<TeamGatePanel>(scene));
}

}  // namespace tess

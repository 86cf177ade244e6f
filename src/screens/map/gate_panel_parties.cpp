// The two ways of choosing who attacks a stage.
#include "data/constants/layouts.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/head_marks.h"
#include "panels/hero_choosers.h"
#include "panels/hero_heads.h"
#include "screens/map/gate_panel.h"
#include "screens/map/stage_shelves.h"
#include "screens/map/world_map_scene.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

// Keeps the party in the stage itself: the slots are given gate_, and Go sends what
// getStoryGateTeam then returns.
class StoryGatePanel : public GatePanel {
public:
    explicit StoryGatePanel(WorldMapScene& scene) : GatePanel(scene, RES.HeroBattlePrepareLayerStory) {}

private:
    std::vector<int> party() const override { return gate_->getStoryGateTeam(); }

    void showParty() override {
        showAllies();
        // Made anew on each showing, because the slots are tied to the stage they were built with.
        slots_ = make<PartySlots>(*this, heads_, gate_,
                                  PartySlots::Manner{.shown = kTeamSlots, .chooserLayout = RES.ChooseHeroLayer});
        slots_->_refreshMyTeam();
    }

    void showAllies() {
        Node& allies = root_.at("Image_Bg_Allience");
        ListView& list = allies.at<ListView>("ListView_Team");
        list.removeAllItems();
        for (const HeroReference ally : gate_->getNpcHeroIDs()) {
            Node& head = list.pushItem(CreatePureHeadByHeroId(ally.id));
            // Both sides take the list's height, which keeps the head square.
            head.setSize({list.height(), list.height()});
            const auto owned = User->getHeroByHeroId(ally.id);
            // An ally the player doesn't own keeps a plain head. For a stage that needs 10 energy,
            // an owned hero with 8 gets the poor-energy mark, and one with 10 gets the usual
            // state.
            if (owned) owned->getEnergy() < gate_->needEnergy() ? setPoorEnergyUI(head) : setStateUI(*owned, head);
        }
    }

    Ref<PartySlots> slots_;
};

// Sends the player's current saved team. Since party() asks User each time, a team chosen while
// the panel is open is the one that Go sends.
class TeamGatePanel : public GatePanel {
public:
    explicit TeamGatePanel(WorldMapScene& scene) : GatePanel(scene, RES.HeroBattlePrepareLayer) {
        onClick(root_, "Button_Team", [this] { chooseTeam(); });
    }

private:
    std::vector<int> party() const override { return User->getCurTeam(); }

    void showParty() override {
        const std::vector<int> current = User->getCurTeam();
        // Copies no more than both sides can hold. With three saved ids and five places, the first
        // three are written and the last two stay as _initTeam left them; ids beyond the last
        // place are left out.
        std::copy_n(current.begin(), std::min(current.size(), gate_->team.size()), gate_->team.begin());
        showTeam(gate_->team);
    }

    // Serves both the first showing and a change of team. The number in the title comes from User,
    // not from the argument, so the current team must be set before this is called.
    void showTeam(const std::vector<int>& playerHeroIds) {
        root_.at<Text>("Image_Second_Title_1/Text_Title_Num").setText(std::to_string(User->getCurTeamIndex()));
        heads_.removeAllItems();
        for (const int id : playerHeroIds) addPartyHead(heads_, id, *gate_);
    }

    void chooseTeam() {
        // Holds the panel weakly, as the choice may arrive after the panel is gone; then nothing
        // is changed. Otherwise setCurTeam has to come first, because showTeam and getCurTeam read
        // the team it sets.
        const auto take = [panel = weak(this)](int index) {
            if (!panel) return false;
            User->setCurTeam(index);
            panel->scene_.battleSelectedTeam = index;
            panel->showTeam(User->getCurTeam());
            return false;
        };
        // The mark follows the scene's battleSelectedTeam, which the callback above updates on
        // each choice.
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

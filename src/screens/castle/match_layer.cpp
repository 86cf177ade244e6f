/*
 * Runs the match screen of a castle, from its entrance through the draw of the defenders to the
 * launch of the attack. The order of the draw is fixed in `chooseList_` before anything moves. The
 * roulette, the opponent's panels and the launch share it, as places counted from 1. The choice
 * buttons appear when the draw ends, and a team that `takeTeam` accepts enables the match button.
 * From there `match` shows the two sides, waits, and lets `launch` send the attack out by events.
 * `close` is the way out that restores the world's buttons and runs `onClose_`.
 */
#include "screens/castle/match_layer.h"

#include "core/events.h"
#include "core/node_tree.h"
#include "data/constants/screen.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/figure_heads.h"
#include "panels/hero_choosers.h"
#include "screens/castle/pvp_info_layer.h"
#include "screens/castle/roulette.h"
#include "screens/map/launch.h"
#include "screens/map/world_map_scene.h"
#include "screens/town/town_layer.h"
#include "widgets/buttons.h"
#include "widgets/dialogs.h"
#include "widgets/icons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kSlideSeconds = 0.2, kVersusSeconds = 3;
constexpr double kStencilScale = 0.97, kPictureLift = 5, kHeadScale = 1.3;

// Puts a node that far from its place, to which it returns after a while.
void slideIn(Node& node, Vec2 from, double delay = 0) {
    // The shift happens at once and only the way back is delayed, so a waiting node stands out of
    // place. From {0, 50}, a node at y 100 jumps to 150 and later moves by -50, back to 100.
    node.setPosition(node.position() + from);
    node.run({act::delay(delay), act::moveBy(kSlideSeconds, from * -1)});
}

void fadeInAfter(Node& node, double delay, double seconds = kSlideSeconds) {
    // Hidden at once, or the node would be in full view until its delay is over.
    node.setOpacity(0);
    node.run({act::delay(delay), act::fadeIn(seconds)});
}

Ref<Node> createPicture(const _character& hero, const std::string& shield) {
    const auto stencil = make<Sprite>(shield);
    stencil->setScale(kStencilScale);
    const auto picture = make<StencilClip>(stencil);
    // `setPanelFor` removes the old picture by this name.
    picture->setName("pic");
    Node& window = picture->add();
    window.setSize({Hero_Normal_HeadImgWidth, Hero_Normal_HeadImgWidth});
    window.setAnchor({0.5, 0.4});
    window.setScale(kHeadScale);
    getHeadImg(hero, window);
    return picture;
}

// Expects the player to go through it in one direction: entrance, draw, team, match. Each step
// enables or hides the buttons of the next, and this alone keeps the steps in order.
class matchLayer : public Node {
public:
    matchLayer(RivalRecord data, std::function<void()> onClose, int playerGateId)
        : pvpInfo_(std::move(data)),
          onClose_(std::move(onClose)),
          playerGateId_(playerGateId),
          root_(addChild(GetNodeTree(RES.LayerMatch))),
          match_(root_.at<Widget>("Button_match")),
          chooseList_(drawOrder(pvpInfo_)),
          heros_(getHerosBy(pvpInfo_.allPcDB)),
          roulette_(make<Roulette>(root_.at<ListView>("ListView_top"), heros_, chooseList_)) {
        setName("MatchLayer");
        fillScreen();
        onClick(root_, "Button_close", [this] { close(); });
        onClick(root_, "Button_selectteam", [this] { chooseTeam(); });
        onClick(root_, "Button_giveup", [this] { offerToGiveUp(); });
        // A tap hides the overlay only; the launch that `match` has timed still follows.
        onClick(root_, "Panel_vsInfo", [this] { root_.at("Panel_vsInfo").setVisible(false); });
        onClick(match_, [this] { match(); });
        // Nothing can be matched before `takeTeam` has stored a team, and no team can be chosen
        // while the draw is still running.
        match_.setAvailable(false);
        showChoices(false);
        playEntrance();
    }

private:
    // Takes the records by value because it alters them: an id of 0 becomes 1, for instance.
    // `pvpInfo_` keeps the originals, which `drawOrder` searches and `launch` sends. One figure is
    // made per record, in the same order, so a place indexes both lists.
    static Figures getHerosBy(std::vector<HeroRecord> records) {
        Figures figures;
        for (HeroRecord& record : records) {
            record.taskStartTime.reset();
            record.id = std::max(record.id, 1);
            figures.push_back(User->createHero(record));
        }
        return figures;
    }

    // Slot 2 is `Panel_t2` for the opponent and `Panel_m2` for the player.
    Node& panelOf(int slot, bool isOpponent) const {
        return root_.at(fmt::format("Panel_{}{}", isOpponent ? 't' : 'm', slot));
    }

    void showChoices(bool shown) {
        for (const char* button : {"Button_selectteam", "Button_giveup"}) root_.at(button).setVisible(shown);
    }

    // --- The draw ---

    void playEntrance() {
        Node &top = root_.at("Image_top"), &bottom = root_.at("Image_buttom"), &versus = root_.at("Image_vs");
        slideIn(top, {0, top.height()});
        slideIn(bottom, {0, -bottom.height()});
        fadeInAfter(root_.at("Button_close"), kSlideSeconds, 0.1);
        // The last slot comes first. With four slots, slot 4 starts after 0.2 seconds and slot 1
        // after 0.8, the opponent's from the left and the player's from the right.
        for (int turn = 1; turn <= kTeamSlots; ++turn) {
            const int slot = kTeamSlots + 1 - turn;
            for (const bool isOpponent : {true, false}) {
                setPanelFor(nullptr, slot, isOpponent);
                slideIn(panelOf(slot, isOpponent), {VisibleSize.width * (isOpponent ? -0.5 : 0.5), 0},
                        kSlideSeconds * turn);
            }
        }
        // Stays hidden at double size until the panels have had their turns, then shrinks into
        // place. The draw is the last action of this chain, so nothing else needs to start it.
        versus.setVisible(false);
        versus.setScale(2);
        versus.run(
            {act::delay(kSlideSeconds * kTeamSlots), act::show(), act::scaleTo(0.1, 1), act::call([this] { draw(); })});
    }

    void draw() {
        // The pick chooses the panel and the place chooses the hero. If the second pick falls on
        // place 5, `heros_[4]` is shown in slot 2.
        roulette_->spin({.onPick = [this](int pick, int place) { setPanelFor(heros_[place - 1].get(), pick, true); },
                         .onEnd = [this] { setChooseEndAction(); }});
    }

    void setChooseEndAction() {
        // Also reached at once when there is nobody to draw, since the roulette then reports its
        // end without spinning.
        match_.at<Text>("Text_1").setText(L("Txt_Matched"));
        showChoices(true);
    }

    // Can be called again for the same slot, as happens with each newly chosen team: the old
    // picture goes first, so pictures don't pile up. A null hero leaves the slot empty, with its
    // badges hidden.
    void setPanelFor(const _character* hero, int slot, bool isOpponent) {
        Node& panel = panelOf(slot, isOpponent);
        panel.removeChild("pic");
        panel.at("Image_empty").setVisible(!hero);
        for (const char* badge : {"Image_lv", "Panel_prop"}) panel.at(badge).setVisible(hero != nullptr);
        if (!hero) return;
        panel.at<Text>("Text_lv_v").setText(fmt::format("Lv:{}", hero->getLevel()));
        panel.at<Image>("Panel_prop/Image_etype").setPicture(GetETypeIcon(hero->getEtype()));
        const std::string shield = fmt::format("res/newRes/pvp/pvp_{}_{}.png", isOpponent ? "target" : "my", slot);
        panel.addChild(createPicture(*hero, shield), 1).setPosition(panel.size().centre() + Vec2{0, kPictureLift});
    }

    // --- The player's team ---

    void chooseTeam() {
        // The chooser is told true when the team was refused, after the reason has been shown.
        CreateTeamChooseLayer(*this, [this](int index) {
            const auto refusal = takeTeam(User->getTeams()[index]);
            if (refusal) ShowSystemInfo(*refusal);
            return refusal.has_value();
        });
    }

    // Gives the notice for a team that cannot go, and then changes nothing.
    std::optional<std::string> takeTeam(const std::vector<int>& team) {
        // Ids without a hero are passed over, but a single hero who has a reason to stay refuses
        // the whole team. `team_` and the panels are touched only after the last check.
        Figures party;
        for (const int playerHeroId : team) {
            const auto hero = User->getHeroById(playerHeroId);
            if (!hero) continue;
            if (auto reason = reasonToStayHome(*hero, systemPar("DepleteEnergy_PVP"))) return reason;
            party.push_back(hero);
        }
        if (party.empty()) return L("no enough team member");
        team_ = team;
        // Fills up with nulls, so that panels left from a larger team are emptied. A party of two
        // takes slots 4 and 3, and slots 2 and 1 are cleared.
        party.resize(kTeamSlots);
        int slot = kTeamSlots;
        for (const auto& hero : party) setPanelFor(hero.get(), slot--, false);
        match_.at<Text>("Text_1").setText(L("Txt_Feel_act_1"));
        match_.setAvailable(true);
        return std::nullopt;
    }

    // --- The ways out ---

    void match() {
        // The buttons are shut before the wait, or a second tap could launch twice and the team
        // could change under the overlay.
        match_.setAvailable(false);
        showChoices(false);
        showVersus();
        after(kVersusSeconds, [this] { launch(); });
    }

    void showVersus() {
        Node& overlay = root_.at("Panel_vsInfo");
        Node &ground = overlay.at("Image_vsBg"), &attack = overlay.at("Panel_Att"), &defence = overlay.at("Panel_Def");
        showContender(attack, {User->getNickName(), User->getExp(), User->getHeadImg()}, User->getHeroNum());
        showContender(defence, pvpInfo_.piDB, static_cast<int>(heros_.size()));
        overlay.setVisible(true);
        // Raised by 200 and dropped by the same amount, so it ends where it began, after
        // overshooting a little.
        ground.setY(ground.y() + 200);
        ground.run(act::moveBy(kSlideSeconds, {0, -200}).eased(ease::backOut));
        slideIn(defence, {-100, 0}, kSlideSeconds);
        // The delays of the slides match the fades below: defence is second in that list and
        // starts at 0.2 seconds, attack is third and starts at 0.4. A change in the order of the
        // list must be made here too.
        slideIn(attack, {100, 0}, 2 * kSlideSeconds);
        int turn = 0;
        for (Node* part : {&ground, &defence, &attack, &overlay.at("Image_vs2")})
            fadeInAfter(*part, kSlideSeconds * turn++);
    }

    void launch() {
        std::vector<HeroRecord> drawn;
        // Places become records again: the places 3 and 1 send the third record, then the first.
        for (const int place : chooseList_) drawn.push_back(pvpInfo_.allPcDB[place - 1]);
        SendEventDispatcher(EVENT_SET_MONSTERS, toValue(drawn));
        // Remembered to learn whether the charge took effect. An unchanged task afterwards means
        // that no party set off, so the screen closes in full and runs `onClose_`. The test relies
        // on the event being handled before `SendEventDispatcher` returns.
        const auto earlier = worldMap()->town->getCurrentTask();
        SendEventDispatcher(EVENT_GO_CHARGE, toValue(team_));
        // A party that has set off brings the world's buttons back by itself.
        worldMap()->town->getCurrentTask() == earlier ? close() : removeFromParent();
    }

    void offerToGiveUp() {
        ShowDailog(this, {.message = L("Txt_GiveUpEnemyChallenge"), .onOk = [this] { giveUp(); }, .onCancel = [] {}});
    }

    void giveUp() {
        // Holds its own id and user, and the screen only weakly, so the gate is still deleted if
        // the screen has gone when the reply comes. After a failed reply nothing changes and the
        // screen stays open.
        const auto serverRecieveGiveUpPvp = [id = playerGateId_, user = User, screen = weak(this)](const Reply& reply) {
            if (!reply.succeeded()) return;
            user->deleteGate(id);
            SendEventDispatcher(EVENT_GIVEUP_PVP, id);
            if (screen) screen->close();
        };
        SendServerMsg({"Player", "giveUpPvp", {{"playerGateId", playerGateId_}}}, serverRecieveGiveUpPvp, Blocking());
    }

    // The draw and a launch that is being waited for are actions, and end with the screen.
    void close() {
        removeFromParent();
        SendEventDispatcher(EVENT_SHOW_WORLD_UI);
        if (onClose_) onClose_();
    }

    // Members are initialised in the order of declaration: the record must stay ahead of the order
    // and the figures made from it, and both of these ahead of the roulette that takes them.
    const RivalRecord pvpInfo_;
    const std::function<void()> onClose_;
    const int playerGateId_;
    Node& root_;
    Widget& match_;
    const std::vector<int> chooseList_;
    const Figures heros_;
    const Ref<Roulette> roulette_;
    std::vector<int> team_;
};

}  // namespace

Ref<Node> createMatchLayerLayer(const RivalRecord& data, std::function<void()> onClose, int playerGateId) {
    // Undone by `close`, so a new way out that starts no party must go through there.
    SendEventDispatcher(EVENT_UNSHOW_WORLD_UI, true);
    return pin(worldMap()->settingPanel().add<matchLayer>(data, std::move(onClose), playerGateId));
}

}  // namespace tess

/*
 * Edits the player's teams in place and sends them to the server on closing. Opening a tab sets
 * the team that the slot helpers read, redraws its slots and chooses the first hero, whose
 * attributes, skills and portrait fill the rest of the screen. Taking out and putting in write
 * straight to the player's data, while a copy made at the start tells whether anything has to be
 * saved. The layer then closes once the server has confirmed.
 */
#include "screens/buildings/team_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/node_tree.h"
#include "core/sound.h"
#include "data/constants/layouts.h"
#include "data/json.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "engine/io/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/figure_heads.h"
#include "panels/hero_choosers.h"
#include "panels/hero_heads.h"
#include "panels/hero_sheet.h"
#include "panels/hero_skills.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"
#include "widgets/list_slider.h"

namespace tess {
namespace {

constexpr double kSliderMargin = 9;
// In the portrait's own units, before scaling; lookHeroInfo uses it to centre the picture.
constexpr double kPortraitFrameWidth = 1000;

// What the attribute part shows; as it starts, for an empty slot.
struct Sheet {
    static constexpr auto kNone = "--";
    std::string name = kNone, level = kNone, energy = kNone;
    // A number cannot become a string, so these braces give three and nine copies of the dashes,
    // not a list of two entries. The counts match the text fields that sheetOf fills, so an empty
    // slot overwrites every value of the hero shown before.
    std::vector<std::string> main{3, kNone}, second{9, kNone};
};

// The order of main and second is the order on the screen: showSheet writes the first value to
// Image_Property_1 of its panel, the next to Image_Property_2 and so on.
Sheet sheetOf(const _character& hero) {
    const AttributeSet& has = hero.stats.base;
    const auto text = attributeText;
    return {.name = hero.getCharacterName(),
            .level = std::to_string(hero.getLevel()),
            .energy = numberText(hero.getEnergy()),
            .main = {text(has.str), text(has.agi), text(has.int_)},
            .second = {text(has.mhp), text(has.at), text(has.df), damageReductionText(hero), text(has.vd), text(has.ht),
                       text(has.jk), text(has.ar), text(has.sp)}};
}

// Gives the name of the element's icon file: id 5 gives 'f', while an id outside the table, such
// as 6, gives nothing and the icon is hidden.
std::optional<char> letterOf(Element element) {
    constexpr std::pair<int, char> kLetters[] = {{3, 'c'}, {4, 'e'}, {5, 'f'}, {7, 'w'}, {10, 'l'}, {11, 'd'}};
    for (const auto& [id, letter] : kLetters) {
        if (id == element) return letter;
    }
    return std::nullopt;
}

// Looks through all of the player's teams, not just the one on screen, so a hero serves in one
// team at a time.
bool checkIsNotUpTeam(const _character& hero) {
    return std::ranges::none_of(
        User->getTeams(), [&](const auto& team) { return std::ranges::count(team.second, hero.getPlayerHeroId()); });
}

// Takes the teams as the server returned them, then stores a copy on the device. The copy is a
// plain list of hero lists in team order, without the team numbers.
void serverTeamUpdateRecieve(_user& user, const Reply& reply) {
    user.setTeams(fromValue<std::vector<TeamRecord>>(reply.data()));
    Value saved = Value::list();
    for (const auto& [index, heroes] : user.getTeams()) saved.push(toValue(heroes));
    store().setString("teamInfo", toJson(saved));
    store().flush();
}

// Teams and slots count from 1.
class TeamLayer : public Node {
public:
    // The copy is made before any edit can happen, as later edits change the player's own teams.
    TeamLayer() : oldTeam_(User->getTeams()) {
        setName("TeamLayer");
        addChild(GetNodeTree(RES.LayerTeam));
        linkSlider(at<Slider>("Slider"), at<ListView>("ListView_HeroAttr"), kSliderMargin);
        // With changes the layer stays open until the save succeeds, and a failed save leaves it
        // open with the edits intact.
        onClick(*this, "Btn_close", [this] { checkChangeState() ? UpdateTeamInfo() : removeFromParent(); });
        for (int slot = 1; slot <= kTeamSlots; ++slot) {
            onClick(frame(slot), [this, slot] { tapFrame(slot); });
            onClick(frame(slot), "hero_btn", [this, slot] { takeOut(slot); });
        }
        for (int team = 1; team <= kTeamCount; ++team) onClick(tab(team), [this, team] { show(team); });
        show(1);
    }

private:
    Image& tab(int team) const { return at<Image>(fmt::format("Image_Team_{}", team)); }
    Widget& frame(int slot) const { return at<Widget>(fmt::format("heroFrame_{}", slot)); }
    // A reference into the player's live data, so assigning to it changes the team at once. An id
    // of 0 marks an empty slot.
    int& idIn(int slot) const { return User->getTeams()[teamIndex_][slot - 1]; }
    // Null also for a hero who has left.
    Ref<_character> heroIn(int slot) const { return User->getHeroById(idIn(slot)); }

    // Finds the first slot with a hero, or the first without one. For heroes in slots 1 and 3,
    // true gives 1 and false gives 2. A slot whose hero has left counts as free.
    std::optional<int> firstSlot(bool filled) const {
        for (int slot = 1; slot <= kTeamSlots; ++slot) {
            if ((heroIn(slot) != nullptr) == filled) return slot;
        }
        return std::nullopt;
    }

    // --- The slots ---

    void show(int team) {
        // Must be set before the slots are redrawn, because idIn and heroIn read the team from it.
        teamIndex_ = team;
        for (int index = 1; index <= kTeamCount; ++index) {
            tab(index).setPicture(index == team ? "newRes/team/btn_pressed.png" : "newRes/team/btn_normal.png");
            tab(index).setEnabled(index != team);
        }
        setSelectedTeam();
    }

    void setSelectedTeam() {
        for (int slot = 1; slot <= kTeamSlots; ++slot) {
            setEmptyHero(slot);
            setOneHeroheadToTeam(slot);
        }
        // A team without heroes falls back to slot 1, which fills the sheet with dashes.
        choose(firstSlot(true).value_or(1));
    }

    void setEmptyHero(int slot) {
        // The sound plays just when a head is really taken away, so clearing an empty slot is
        // silent.
        if (frame(slot).child("heroNode")) PlayEffect("button1");
        frame(slot).removeChild("heroNode");
        for (const auto name : {"hero_btn", "check"}) frame(slot).at(name).setVisible(false);
    }

    // Expects a slot already cleared by setEmptyHero, which finds the head again by the name given
    // here.
    void setOneHeroheadToTeam(int slot) {
        if (!heroIn(slot)) return;
        Widget& head = frame(slot).addChild(
            CreateHeadByPlayerHeroId(idIn(slot), {.pure = true, .energyLimit = systemPar("HeroPoorEnergy")}));
        head.setName("heroNode");
        // Fits the head to the frame's width: a head 150 wide in a frame of 120 is scaled to 0.8.
        head.setScale(frame(slot).width() / head.width());
        // Otherwise the head could take the taps meant for the frame beneath it.
        head.setTouchEnabled(false);
        frame(slot).at("hero_btn").setVisible(true);
    }

    // Marks the slot if it holds a hero and shows that hero's details. An empty slot can be chosen
    // too, but gets no mark.
    void choose(int chosen) {
        for (int slot = 1; slot <= kTeamSlots; ++slot)
            frame(slot).at("check").setVisible(slot == chosen && heroIn(slot));
        setProperties(chosen);
    }

    void tapFrame(int slot) {
        choose(slot);
        if (!heroIn(slot)) teamChoiceView();
    }

    // The id is cleared first, since choose reads it to decide between the hero's details and the
    // dashes.
    void takeOut(int slot) {
        idIn(slot) = 0;
        setEmptyHero(slot);
        choose(slot);
    }

    void teamChoiceView() {
        // Heroes who already serve in some team are still listed, but cannot be picked.
        HeroChoice choice{.onPick = guard([this](const Ref<_character>& hero) { putIn(*hero); }),
                          .energyLimit = systemPar("HeroPoorEnergy")};
        for (const auto& hero : User->getHiredHeros())
            (checkIsNotUpTeam(*hero) ? choice.selectable : choice.unselectable).push_back(hero);
        CreateHeroChooseLayer(*children().front(), std::move(choice));
    }

    // Fills the first free slot, whichever one was tapped: with 2 and 3 free, a pick begun from 3
    // lands in 2. With no free slot the teams stay as they are.
    void putIn(const _character& hero) {
        PlayEffect("button");
        const auto slot = firstSlot(false);
        if (!slot) return;
        idIn(*slot) = hero.getPlayerHeroId();
        setOneHeroheadToTeam(*slot);
        choose(*slot);
    }

    // --- The chosen hero ---

    void setProperties(int slot) {
        const auto hero = heroIn(slot);
        // Comes before lookHeroInfo, which may hide the element icon again for a hero whose
        // element has none.
        for (const auto name : {"Panel_skill", "Panel_player", "Image_eType"}) at(name).setVisible(hero != nullptr);
        hero ? lookHeroInfo(*hero) : setDefaultProperty();
    }

    void setDefaultProperty() { showSheet({}); }

    void lookHeroInfo(const _character& hero) {
        showSheet(sheetOf(hero));
        const auto letter = letterOf(hero.getEtype());
        at("Image_eType").setVisible(letter.has_value());
        if (letter) at<Image>("Image_eType").setPicture(fmt::format("res/newRes/team/eIcon/{}.png", *letter));
        setSimpleSkill(hero, at("Panel_skill"));
        SetPureSkillNode(at("Panel_skill"));

        Node& portrait = at("Panel_player/Node_Img");
        const double scale = hero.isStoryHero() ? 0.8 : 0.7;
        loadimg(hero, portrait);
        portrait.setScale(scale);
        // Moves the portrait left by half its scaled frame: 0.8 * 1000 / 2 = 400 for a story hero
        // and 350 for the others.
        portrait.setX(-scale * kPortraitFrameWidth / 2);
    }

    void showSheet(const Sheet& sheet) {
        at<Text>("Text_HeroName").setText(sheet.name);
        at<Text>("Text_HeroLevel_Num").setText(sheet.level);
        at<Text>("Text_HeroEnergy_Num").setText(sheet.energy);
        for (const auto& [panel, values] :
             {std::pair("Panel_Main_Property", &sheet.main), std::pair("Panel_Second_Property", &sheet.second)}) {
            for (size_t k = 0; k < values->size(); ++k)
                at<Text>(fmt::format("{}/Image_Property_{}/Text_Num", panel, k + 1)).setText((*values)[k]);
        }
    }

    // --- Saving ---

    bool checkChangeState() const { return User->getTeams() != oldTeam_; }

    // Sends all teams, changed or not, each with its number as both id and teamIndex. The player's
    // data is updated from the reply even if the editor is gone by then.
    void UpdateTeamInfo() {
        Value teamData = Value::list();
        for (const auto& [index, heroes] : User->getTeams())
            teamData.push(Value::record({{"id", index}, {"teamIndex", index}, {"heroList", toValue(heroes)}}));
        const auto onReply = [user = User, editor = weak(this)](const Reply& reply) {
            if (!reply.succeeded()) return;
            serverTeamUpdateRecieve(*user, reply);
            if (editor) editor->removeFromParent();
        };
        SendServerMsg({"TeamManager", "setTeamInfo", {{"teamData", teamData}}}, onReply, Blocking());
    }

    const std::map<int, std::vector<int>> oldTeam_;
    int teamIndex_ = 1;
};

}  // namespace

Ref<Node> createTeamLayer() {
    return make<TeamLayer>();
}

}  // namespace tess

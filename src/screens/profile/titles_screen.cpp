/*
 * Builds a screen of scrolling columns, one for each title, with an experience bar that scrolls
 * along. The titles are read once, and the bar's length and the fill of the bottles are worked out
 * from that one list. Columns and bar are separate lists, kept in step by the columns' move
 * handler. A tap on a bottle fills one shared card and shows it together with a mask, and a tap on
 * the mask hides both.
 */
#include "screens/profile/titles_screen.h"

#include "core/node_tree.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "rules/levels.h"
#include "rules/travel.h"
#include "widgets/buttons.h"
#include "widgets/floating_label.h"
#include "widgets/shaders.h"

namespace tess {
namespace {

constexpr Colour kOutline{27, 39, 40}, kExpColour{52, 255, 66}, kLabelColour{255, 247, 244};
constexpr double kExpBarHeight = 125;
constexpr int kLuckPercentAGrade = 5;
constexpr double kHeroScale = 0.8, kHeroShift = 80;

// What a title may grant. Its name is a column of Titles and a text key; of two in one slot, the later shows.
struct Buff {
    std::string_view name;
    int slot;
    const char* image;
};
// The order matters where a slot is shared: dailyDropLevel comes after systemOpen in slot 2, and
// luckyLevel after bloodLevel in slot 3, so these two show when a title grants both.
constexpr Buff kBuffs[] = {{"maxExploreLv", 1, "alc_eft_3.png"}, {"systemOpen", 2, "alc_eft_5.png"},
                           {"bloodLevel", 3, "alc_eft_6.png"},   {"dailyDropLevel", 2, "alc_eft_4.png"},
                           {"blastLevel", 4, "alc_eft_2.png"},   {"luckyLevel", 3, "alc_eft_1.png"}};

// One buff of one title.
struct Bottle {
    std::string buff;
    int value, titleLevel;

    // Read at each call, so the card follows a level gained since the columns were built, while
    // the grey of the glass does not.
    bool reached() const { return User->getLevel() >= titleLevel; }
};

std::string picture(const char* name) {
    return std::string("res/newRes/alchemist/") + name;
}

// Stops at the first level without a title, so the levels must run from 1 without gaps. The title
// of level n then stands at index n - 1, which the scroll position and the bar rely on.
std::vector<Value> allTitles() {
    std::vector<Value> titles;
    for (int level = 1; GetTitle(level).present(); ++level) titles.push_back(GetTitle(level));
    return titles;
}

struct Detail {
    std::string text{};
    bool inForce = true;
};

// luckyLevel turns its value into a percentage, so 3 reads as 15. bloodLevel and blastLevel, when
// they have no _detail text, take their figures from the title's level and not from the bottle's
// value. A buff that matches no case gets an empty text.
Detail detailOf(const Bottle& bottle) {
    const std::string key = bottle.buff + "_detail";
    if (HasText(key)) {
        if (bottle.buff == "maxExploreLv") return {L(key, findRowOrBlank<ExploreRow>(bottle.value)->end_distance)};
        if (bottle.buff == "luckyLevel") return {L(key, bottle.value * kLuckPercentAGrade)};
        if (bottle.buff == "systemOpen") return {L(key + (bottle.reached() ? "_opened" : "_closed")), bottle.reached()};
    } else if (bottle.buff == "bloodLevel" || bottle.buff == "blastLevel") {
        const TitleGrants best = GetBloodLevelAndBlastLevel(bottle.titleLevel);
        return {L("txt_" + bottle.buff + "_effect", bottle.buff == "bloodLevel" ? best.bloodLevel : best.blastLevel),
                bottle.reached()};
    }
    return {};
}

// Runs when the screen closes. It takes only hired heroes who are in town on a town task and
// replays the action that fits their state; one neither running nor waiting is left alone.
void restartTownAnimations() {
    for (const auto& hero : User->getAllHeros()) {
        if (hero->isUnHired() || !hero->isInTownTask() || !hero->isInTown()) continue;
        if (hero->isRunning()) hero->playAnimation(CharacterActionName_MOVE, 0, true);
        if (hero->isWaiting()) hero->playAnimation(CharacterActionName_IDLE, 0, true);
    }
}

class AlchemistLayer : public Node {
public:
    AlchemistLayer() : root_(addChild(GetNodeTree(RES.AlchemistNode))), titles_(allTitles()) {
        onClickClose(*this, "Btn_Close", restartTownAnimations);
        root_.at<Widget>("Panel_mask").onTap([this] { unShowDetail(); });
        auto &columns = root_.at<ListView>("ListView_Main"), &bar = root_.at<ListView>("ListView_Exp");
        showExperience();
        showProgress(bar);
        showHero();
        setAlchemieBottles(columns);
        columns.onMoved([&columns, &bar] { bar.jumpTo(columns.offset()); });
        for (ListView* list : {&bar, &columns}) list->layOutItems();
        // Aims at the column before the player's own: at level 5 the target is item 3, the title
        // of level 4. Level 1 gives -1, which is held at 0, and a level past the last title stops
        // at the last column. The clamp needs at least one title. The move handler is already set
        // here, so the bar can follow this first scroll.
        columns.scrollToItem(std::clamp(User->getLevel() - 2, 0, columns.itemCount() - 1));
    }

private:
    Node& pattern() const { return root_.at("Node_alchemist_Item"); }

    void showExperience() {
        auto& label = root_.at<Text>("Text_AlchemistExpNum");
        TextStyle style{.size = label.fontSize(), .colour = kExpColour, .outline = 2, .outlineColour = kOutline};
        auto& rich = label.parent()->add<RichText>();
        rich.setName("rich");
        rich.addText(numberText(User->getExp()), style);
        style.colour = LabelDefaultColor;
        rich.addText("/" + numberText(GetAllLevelExp(LEVELTYPE_TEAM, User->getLevel())), style);
        rich.setAnchor(label.anchor());
        rich.setPosition(label.position());
    }

    // The shift starts from the hero's present place, so a second call would move it on by another
    // 80. The picture is set first because the size is taken from it.
    void showHero() {
        auto& hero = root_.at<Image>("Image_hero");
        hero.setPicture("res/HeroImg/38.png");
        hero.usePictureSize();
        hero.setScale(kHeroScale);
        hero.setX(hero.x() + kHeroShift);
    }

    // Each title has an equal share of the bar.
    void showProgress(ListView& list) {
        const int level = User->getLevel();
        // The share of the present level that is done. With 250 points, 200 of them for the levels
        // before and 100 needed for this one, it is 0.5; at level 3 of 10 titles the bar then
        // stands at (2 + 0.5) / 10, or 25 percent.
        const double withinLevel =
            (User->getExp() - GetAllLevelExp(LEVELTYPE_TEAM, level - 1)) / GetLevelExp(LEVELTYPE_TEAM, level);
        auto& bar = list.pushCopy(root_.at<LoadingBar>("LoadingBar_Exp"));
        // As wide as all the columns together, so that one offset fits both lists.
        bar.setSize({pattern().width() * titles_.size(), kExpBarHeight});
        bar.setPercent((level - 1 + withinLevel) / titles_.size() * 100);
        auto& marker = bar.add<Image>(picture("alc_bar_1_3.png"));
        marker.setAnchor({0, 0.5});
        marker.setPosition(bar.width() * bar.percent() / 100, kExpBarHeight / 2);
    }

    void setAlchemieBottles(ListView& columns) {
        for (const Value& title : titles_) initItem(columns.pushCopy(pattern()), title);
    }

    void initItem(Node& column, const Value& title) {
        const int level = title["level"].integer();
        column.setName("Title");
        column.at<Text>("Text_Name").setText(title["titleName"].text());
        column.at<Text>("Text_Level").setText(std::to_string(level));
        if (level <= User->getLevel()) column.at<Image>("Image_TitleIcon").setPicture(picture("alc_bar_light.png"));
        for (const Buff& buff : kBuffs) {
            const int value = title[buff.name].integer();
            if (value > 0) showBottle(column, buff, {std::string(buff.name), value, level});
        }
    }

    double highest(const Buff& buff) const {
        double most = 0;
        for (const Value& title : titles_) most = std::max(most, title[buff.name].number());
        return most;
    }

    void showBottle(Node& column, const Buff& buff, const Bottle& bottle) {
        const std::string slot = std::to_string(buff.slot);
        auto& glass = column.at<Widget>("bottle" + slot);
        auto& liquid = column.at<LoadingBar>("LoadingBar_Bottle" + slot);
        auto& emblem = column.at<Image>("Image" + slot);
        for (Node* part : std::initializer_list<Node*>{&glass, &liquid, &emblem}) part->setVisible(true);
        // A title still ahead greys its glass, but not the emblem of what it grants.
        if (!bottle.reached()) {
            SetShader(glass, "Gray");
            SetShader(liquid, "Gray");
        }
        emblem.setPicture(picture(buff.image));
        // The highest value among the titles fills the bottle: 3 against a highest of 12 gives 25.
        // The divisor is above zero, as initItem passes only values above zero, from titles that
        // highest also looks at.
        liquid.setPercent(bottle.value / highest(buff) * 100);

        // Clears the label left by an earlier buff in the same slot, which would otherwise stay
        // under the new one.
        glass.removeAllChildren();
        glass
            .add<Text>(L(buff.name),
                       TextStyle{.size = 24, .colour = kLabelColour, .outline = 2, .outlineColour = kOutline})
            .setPosition(glass.width() / 2, glass.height() / 2 - 60);
        glass.onTap([this, bottle] {
            PlayEffect("alchemistBtn");
            showDetailOfBuffBottle(bottle);
        });
    }

    // --- The card of one bottle ---

    // Built on first use.
    Node& initDetailPanel() {
        Node& holder = root_.at("Node_Detail");
        if (!holder.child("detailNode"))
            holder.addChild(GetNodeTree("res/Alchemist/Node_Detail.csb")).setName("detailNode");
        return holder.at("detailNode/Image_Bg");
    }

    void showDetailOfBuffBottle(const Bottle& bottle) {
        Node& card = initDetailPanel();
        const bool opensSystem = bottle.buff == "systemOpen";
        const std::string value = std::to_string(bottle.value);
        auto &name = card.at<Text>("Text_Name"), &grade = card.at<Text>("Text_Level");
        name.setText(L(bottle.buff) + ":");
        grade.setText(opensSystem ? L("txt_systemOpen_" + value) : value);
        constexpr double kGap = 12;
        // Centres name, gap and grade as one line, so both texts must be set before their widths
        // are read. On a card 300 wide, widths of 100 and 38 put the name at (300 - 100 - 12 - 38)
        // / 2 = 75 and the grade at 75 + 100 + 12 = 187.
        name.setX((card.width() - name.width() - kGap - grade.width()) / 2);
        grade.setX(name.x() + name.width() + kGap);

        card.at<Text>("Text_Description")
            .setText(L(opensSystem ? "txt_systemOpen_description_" + value : bottle.buff + "_description"));
        const Detail detail = detailOf(bottle);
        auto& line = card.at<Text>("Text_Detail");
        line.setText(detail.text);
        line.setTextColour(detail.inForce ? kGainColour : kLossColour);
        showDetail(true);
    }

    void unShowDetail() { showDetail(false); }

    void showDetail(bool shown) {
        for (const auto name : {"Panel_mask", "Node_Detail"}) root_.at(name).setVisible(shown);
    }

    Node& root_;
    const std::vector<Value> titles_;
};

}  // namespace

Ref<Node> createAlchemistLayer() {
    return make<AlchemistLayer>();
}

}  // namespace tess

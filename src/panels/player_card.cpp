/*
 * Shows another player's card from data that the server sends. The card is added hidden, the
 * request goes out, and the reply either fills and reveals it or, on failure, removes it.
 * fillCard() hands each part of the reply to a helper of its own, and parts may be absent: a
 * missing guild, chapter or story has its own empty display.
 */
#include "panels/player_card.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "net/request.h"
#include "panels/figure_heads.h"
#include "panels/new_hero_popup.h"
#include "panels/profile_views.h"
#include "rules/levels.h"
#include "rules/lookups/progress.h"
#include "rules/lookups/story_book.h"
#include "rules/records/profile_record.h"
#include "rules/rows/story_row.h"
#include "rules/world_names.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr double kHeadZoom = 1 / 0.65, kPortraitZoom = 1.2;

// An id of 0 stands for no hero and gets the plain head. Otherwise a figure is created just to
// draw the head from.
void showHead(Node& slot, int heroId) {
    if (heroId == 0) return setPureHead(slot);
    setHeroHeadNode(*createCharacter({.heroId = heroId}), slot);
    // Multiplies the scale the head already has, by about 1.54: a head at 0.65 comes out at 1.
    if (Node* head = slot.find("Panel_HeadIcon/head")) head->setScale(head->scaleX() * kHeadZoom);
}

void showHeads(Node& card, std::string_view slots, const Value& heroes) {
    int number = 0;
    for (const Value& hero : heroes.items()) {
        // Slots are numbered from 1, so the second hero goes to "HeroHead2". The number rises even
        // where a slot is missing, and heroes beyond the last slot are left out.
        if (Node* slot = card.find(fmt::format("{}{}", slots, ++number))) showHead(*slot, hero["heroId"].integer());
    }
}

void showOwner(Node& card, const Value& owner) {
    // The level is worked out from the experience in the reply, and the title below is looked up
    // by that level.
    const int level = GetExpLevel(LEVELTYPE_TEAM, owner["exp"].number());
    card.at<Text>("Text_name").setText(shownName(owner["nickName"].text()));
    showAfterCaption(card, "Text_level", "Text_levelLabel", std::to_string(level));
    showAfterCaption(card, "Text_title", "Text_titleLabel", GetTitle(level)["titleName"].text());

    // The head image is the id of a hero, and it picks both the small head and the large portrait.
    const int headId = owner["headImg"].integer(kDefaultHeadImg);
    showHead(card.at("UserHead"), headId);
    auto& portrait = card.at<Image>("Image_hero");
    ShowHerobigImage(headId, portrait);
    portrait.setScale(kPortraitZoom);
}

void showGuild(Node& card, const Value& guild) {
    // Either the panel or the note that there is no guild is visible, never both.
    card.at("Panel_Union").setVisible(guild.present());
    card.at("Text_Union_Empty").setVisible(!guild.present());
    card.at<Text>("Text_Union_Level").setText(std::to_string(guild["level"].integer()));
    card.at<Text>("Text_UnionName").setText(shownName(guild["guildName"].text()));
}

std::string chapterOf(const Value& storyId) {
    // Follows the story id to its row and from there to the chapter. If any link is missing, the
    // later ones are not looked up and the text for no story is returned.
    const auto story = storyId.present() ? findRow<StoryRow>("storyId", storyId.integer()) : nullptr;
    const Value chapter = story ? GetDB("Chapter", "Id", story->chapterId) : Value();
    return chapter.present() ? chapter["chapterIdx"].text() : kNoStory;
}

std::string storyOfHero(const Value& heroId) {
    // A hero may have several story nodes; the first one gives the name.
    const auto nodes = heroId.present() ? GetHeroStory(heroId.integer()) : std::vector<Value>();
    return nodes.empty() ? kNoStory : nodes.front()["storyName"].text();
}

void fillCard(Node& card, const Reply& reply) {
    showOwner(card, reply["piDB"]);
    const Value counts = reply["phqDB"];
    showHeroCounts(
        card, {counts["heroNum"].integer(), counts["SSR"].integer(), counts["SR"].integer(), counts["R"].integer()});
    showGuild(card, reply["pglDB"]);
    card.at<Text>("Text_MainStory").setText(chapterOf(reply["nowMainStorys"]));
    card.at<Text>("Text_BranchStory").setText(storyOfHero(reply["storyHeroId"]));
    showHeads(card, "HeroHead", reply["heros"]);
    showHeads(card, "TeamHead", reply["teamHeros"]);
}

}  // namespace

void ShowOtherPlayerInfo(const std::string& uuid, Node* parent) {
    // Without a parent the card goes on the overlay's settings panel. If that is not there either,
    // nothing is opened and no request is sent.
    if (!parent && Panel_System) parent = Panel_System->find("Panel_Setting");
    if (!parent) return;
    Node& card = parent->addChild(GetNodeTree(RES.CarteLayer));
    card.setName("infoLayer");
    // Hidden until the reply has filled it, so that the layout's placeholder contents do not show.
    card.setVisible(false);
    onClickClose(card, "Btn_back");

    // Holds the card by plain reference, and the card might be gone before the answer comes. The
    // handler must therefore be sent wrapped in card.guard(), not bare.
    const auto onReply = [&card](const Reply& reply) {
        if (!reply.succeeded()) return card.removeFromParent();
        fillCard(card, reply);
        card.setVisible(true);
    };
    SendServerMsg({"Player", "selectTargetPlayerInfo", {{"aUUID", uuid}}}, card.guard(onReply), Blocking());
}

}  // namespace tess

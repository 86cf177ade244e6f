/*
 * Keeps the list of heroes on the road, one row to a hero, with the playerHeroId as the row's tag.
 * That tag is how a row is found again, so it prevents doubles and lets a row be updated or
 * removed. show is the regular way in: it adds the rows that are lacking and rewrites the changing
 * texts of the others. Adding or removing a row also fits the list's height to the number of rows.
 */
#include "screens/map/hero_states.h"

#include "core/clock.h"
#include "core/node_tree.h"
#include "data/texts.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/expedition/path.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/figure_heads.h"
#include "rules/travel.h"

namespace tess {
namespace {

constexpr int kRowsInView = 3;

std::string destinationOf(const _path& path) {
    // The end of the road is matched to a stage by its point. Where no stage stands, the place is
    // described by the road's angle and length.
    if (const auto gate = User->getGateByPoint(path.getEndPoint())) return gate->getGateName();
    return wayText(path.angle, path.totaldis);
}

void showProgress(Node& row, const _path& path) {
    row.at<Text>("Text_TargetName").setText(destinationOf(path));
    row.at<Text>("Text_State").setText(path.act_hero->getTaskStateStr().first);
    row.at<Text>("Text_Time").setText(ExpireTimeString(path.getEndTime()).text);
}

}  // namespace

void showRoundHead(const _character& hero, Node& frame) {
    const double scale = hero.isStoryHero() ? 0.5 : 1;
    // A story hero's head is made larger and then shrunk to fit: for a frame 100 wide it is made
    // at 200 and scaled by 0.5. Others are made at 100 and left alone. Without a picture the frame
    // stays empty.
    const Ref<Node> head = createCircleHeadImg(hero, frame.width() / scale);
    if (!head) return;
    head->setScale(scale);
    frame.addChild(head).setPosition(frame.size().centre());
}

// The row height is taken from the sample row in the layout, and this must happen before the body
// empties the list.
HeroStates::HeroStates(ListView& list) : list_(list), taskNodeHeight_(list.at("Panel_Task").height()) {
    list_.removeAllItems();
}

void HeroStates::addHeroStateShow(_path& path) {
    if (!list_.childByTag(path.getPlayerHeroId())) createHeroStateShow(path);
}

void HeroStates::createHeroStateShow(_path& path) {
    const _character& hero = *path.act_hero;
    const Ref<Node> layout = GetNodeTree("WorldMap/MapTaskShow.csb");
    Node& row = list_.pushItem(pin(layout->at("Panel_MapTaskShow")));
    row.setTag(hero.getPlayerHeroId());
    showRoundHead(hero, row.at("Panel_Head"));
    row.at<Text>("Text_Hero_Name").setText(hero.isStoryHero() ? hero.getCharacterName() : hero.getName());
    // Sets the end time that showProgress reads for the countdown, so it has to come first.
    path.makeEndTime();
    showProgress(row, path);
    resetHeroStateNodeSize();
}

void HeroStates::removeHeroState(int playerHeroId) {
    if (Node* row = list_.childByTag(playerHeroId)) list_.removeItem(list_.indexOf(*row));
    resetHeroStateNodeSize();
}

void HeroStates::resetHeroStateNodeSize() {
    const int heroNum = list_.itemCount();
    // The list grows with its rows up to three and then scrolls: two rows of height 80 make 160,
    // while three or five make 240.
    list_.setSize({list_.width(), taskNodeHeight_ * std::min(heroNum, kRowsInView)});
    list_.setScrollBar(heroNum >= kRowsInView);
    list_.setTouchEnabled(heroNum > 0);
    list_.layOutItems();
}

// Rows of heroes who are not in a non-empty `paths` stay; removeHeroState takes those out.
void HeroStates::show(const std::vector<Ref<_path>>& paths, bool visible) {
    list_.setVisible(visible && !paths.empty());
    if (paths.empty()) list_.removeAllItems();
    for (const auto& path : paths) {
        // Ensures that the lookup on the next line finds a row. It relies on the path and its
        // act_hero giving the same playerHeroId, since the row is tagged with the hero's and
        // sought by the path's.
        addHeroStateShow(*path);
        showProgress(*list_.childByTag(path->getPlayerHeroId()), *path);
    }
}

}  // namespace tess

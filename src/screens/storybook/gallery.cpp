/*
 * Fills a scrolling grid with the heroes of the book, adding cells one by one on a timer instead
 * of all at once. Entering the stage sorts the heroes and starts the timer; its ticks build the
 * cells, mark how far the player has come with each hero and put them in the current row. A tap
 * opens the hero's page. The world map scene refers to the gallery, and through it a story given
 * up elsewhere takes its mark off the cell.
 */
#include "screens/storybook/gallery.h"

#include "data/constants/layouts.h"
#include "data/constants/screen.h"
#include "data/strings.h"
#include "engine/layout/layout.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/new_hero_popup.h"
#include "rules/lookups/story_book.h"
#include "rules/rows/figure_rows.h"
#include "rules/rows/story_row.h"
#include "screens/map/hub.h"
#include "screens/map/world_map_scene.h"
#include "screens/storybook/hero_page.h"
#include "widgets/buttons.h"
#include "widgets/shaders.h"

namespace tess {
namespace {

constexpr double kSecondsACell = 0.02, kPortraitScale = 0.44;
// A scroll of no more steps than this is still a tap.
constexpr int kSteadyTouchSteps = 2;
constexpr Colour kTitleNotEarned{153, 153, 153}, kUnmetTint{81, 92, 110};

// The node list's sendStop dispatches the event; with no gallery open there is nothing to clear.
void clearRunningMark(WorldMapScene& scene, const EventMessage&) {
    if (const auto gallery = scene.storyGameLayer.lock()) gallery->stopStoryDoing();
}

const Routes routes({{EVENT_STOP_STORYHERO, clearRunningMark}});

// A name too long for one line breaks after the title rather than inside it.
void showName(Text& label, const HeroRow& hero, bool titleEarned) {
    label.setText(titledName(hero));
    // The lines can be counted only once the text is set, so the one-line form is tried first.
    if (label.lineCount() > 1) label.setText(hero.title + "·\n" + hero.name);
    const auto letters = label.letters();
    // Counts characters, not bytes, and stops at the letters there are: a title of 9 colours
    // letters 0 to 8.
    const size_t titleLength = std::min<size_t>(utfstrlen(hero.title), letters.size());
    for (size_t i = 0; i < titleLength; ++i) letters[i]->setColour(titleEarned ? kWhite : kTitleNotEarned);
}

}  // namespace

_storyGameLayer::_storyGameLayer(const Ref<Node>& layout, bool isNew)
    : BookPage(layout), list_(root.at<ListView>("Panel_node/ListView_1")), isNew_(isNew) {}

void _storyGameLayer::onEnter() {
    onClickClose(*this, "Panel_node/Button_close");
    show();
}

void _storyGameLayer::onExit() {
    // A newer gallery may have taken the place, and its reference must stay.
    if (const auto scene = worldMap(); scene && scene->storyGameLayer == this) scene->storyGameLayer.reset();
    STOPTIMER(timer_);
}

void _storyGameLayer::show() {
    sortHero();
    initView();
    // The scene keeps the time, or a book closed from outside would leave the overlay up for good.
    worldMap()->after(1, [] { worldMap()->hideLoading(); });
}

void _storyGameLayer::sortHero() {
    heroes_.clear();
    for (const Value& row : GetStoryAndRareHero()) heroes_.push_back(findRowOrBlank<HeroRow>(row["heroId"]));
    sortForBook(heroes_, [](int heroId) { return User->checHeroIsHave(heroId) != nullptr; });
}

void _storyGameLayer::initView() {
    list_.removeAllItems();
    list_.onScrolling([this] { ++touchMoveIdx_; });
    list_.onScrollEnded([this] { touchMoveIdx_ = 0; });
    nextHero_ = 0;
    // Started before the first cell is added, because with no heroes addNextCell stops timer_ at
    // once. With 51 heroes the last cell comes about a second later.
    timer_ = STARTTIMER(
        *this, [this] { addNextCell(); }, kSecondsACell);
    addNextCell();
}

void _storyGameLayer::addNextCell() {
    if (nextHero_ == heroes_.size()) return STOPTIMER(timer_);
    // The index moves on first, so a cell whose layout fails is passed over rather than tried
    // again.
    const Ref<const HeroRow> hero = heroes_[nextHero_++];
    const auto cell = std::dynamic_pointer_cast<Widget>(loadLayoutPart(RES.NodeHeroStoryCell, "Panel_node"));
    if (!cell) return;
    cell->setSize({UI.NodeHeroStoryCellWidth, UI.NodeHeroStoryCellHeight});
    fillCell(*cell, hero);
    cell->setSwallowsTouches(false);
    // Holds the cell by plain pointer, since a Ref in the cell's own handler would keep it alive
    // for good.
    cell->onTap([this, hero, cell = cell.get()] {
        if (touchMoveIdx_ > kSteadyTouchSteps) return;
        cell->at("Image_new").setVisible(false);
        const auto closeBook = guard([this] { removeFromParent(); });
        // The figure is looked up at the tap, so a hero who joined after the cell was drawn opens
        // as owned.
        bookHost().addChild(createStoryHeroChoice(hero, User->checHeroIsHave(hero->heroId), closeBook));
    });
    place(cell);
}

void _storyGameLayer::fillCell(Node& cell, const Ref<const HeroRow>& hero) {
    Image& portrait = cell.at<Image>("heroNode/Image_1");
    ShowHerobigImage(hero->heroId, portrait);
    portrait.setScale(kPortraitScale);
    cell.at("Panel_1").setVisible(hero->cType == _CTYPE_STORY);

    const auto figure = User->checHeroIsHave(hero->heroId);
    showName(cell.at<Text>("Text_name"), *hero, figure && figure->isTitleEnabled());
    cell.at<Text>("Panel_feel/Text_v").setText(figure ? std::to_string(figure->getLoyalvaluesLv()) : "--");
    if (!figure) return showUnmet(cell, *hero);
    cell.at<Image>("Panel_get/Image").setPicture("newRes/storyGame/icon_got.png");
}

void _storyGameLayer::showUnmet(Node& cell, const HeroRow& hero) {
    Node& portrait = cell.at("heroNode/Image_1");
    SetShader(portrait, "Blue");
    portrait.setColour(kUnmetTint);

    // With a storyId of 0 no story has to come first, so the go button shows.
    const bool storyWaits = hero.storyId > 0 && !User->hasFinishedThisStory(hero.storyId);
    cell.at("Button_go").setVisible(!storyWaits);
    cell.at("Panel_open").setVisible(storyWaits);
    if (storyWaits) {
        cell.at<Text>("Panel_open/Text_v").setText(findRowOrBlank<StoryRow>(hero.storyId)->title.value_or(""));
    }

    const auto records = User->getStoryHeroDataByheroID(hero.heroId);
    // The last record tells whether the story runs; back() must not be called on an empty list.
    if (records.empty() || records.back().storying <= 0) return;
    cell.at<Image>("Panel_get/Image").setPicture("newRes/storyGame/icon_getting.png");
    nowStoryDoing_ = &cell;
    showNodeNew();
}

void _storyGameLayer::place(const Ref<Node>& cell) {
    const double space = UI.NodeHeroStoryCellSpace, pitch = cell->width() + space;
    // The last column needs no gap after it, so one is added to the width: at 380, with cells of
    // 120 and gaps of 10, 390 / 130 gives 3 columns, where 380 / 130 would give 2.
    const int columns = std::max(1, static_cast<int>((list_.width() + space) / pitch));
    if (!listItemLayout_ || std::ssize(listItemLayout_->children()) == columns) {
        listItemLayout_ = &list_.pushItem(make<Panel>(Size{pitch * columns, cell->height() + space}));
    }
    cell->setAnchor({0, 0});
    cell->setPosition(pitch * std::ssize(listItemLayout_->children()), 0);
    listItemLayout_->addChild(cell);
    list_.layOutItems();
}

void _storyGameLayer::showNodeNew() {
    if (isNew_ && nowStoryDoing_) nowStoryDoing_->at("Image_new").setVisible(true);
}

void _storyGameLayer::stopStoryDoing() {
    if (nowStoryDoing_) nowStoryDoing_->at("Panel_get/Image").setVisible(false);
    nowStoryDoing_.reset();
}

Ref<_storyGameLayer> createStoryGameLayer(bool isNew) {
    const Ref<Node> layout = tryLoadLayout(RES.LayerStoryGame);
    if (!layout) return nullptr;
    const auto gallery = make<_storyGameLayer>(layout, isNew);
    worldMap()->storyGameLayer = gallery;
    return gallery;
}

}  // namespace tess

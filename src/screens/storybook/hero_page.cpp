/*
 * Shows one hero and opens the screens that belong to that hero. Whether the hero has joined
 * settles which parts show and which buttons can be used, and for the buttons it is read once,
 * when the page is built. Notebook and expressions open inside this page, while the attributes,
 * affection and story screens go to the book's host. A refresh of the heroes renews the affection
 * alone, and closing can take the whole book along.
 */
#include "screens/storybook/hero_page.h"

#include "core/events.h"
#include "data/constants/layouts.h"
#include "engine/ui/image.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/hero_sheet.h"
#include "panels/new_hero_popup.h"
#include "rules/lookups/story_book.h"
#include "rules/rows/figure_rows.h"
#include "screens/buildings/feeling_layer.h"
#include "screens/storybook/expressions.h"
#include "screens/storybook/node_list.h"
#include "screens/storybook/notebook.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr int kMirroredHero = 15;

// The hero as it would be hired.
Ref<_character> templateFigure(const HeroRow& hero) {
    FigureRecipe recipe;
    recipe.heroId = hero.heroId;
    const Ref<_character> figure = createCharacter(recipe);
    HeroInfo info;
    info.taskState = _HERO_TASK_WAITING_TO_HIRE;
    figure->setInfo(info);
    figure->setLevelStar({}, 1);
    figure->initAttributesData(hero.attributes.str, hero.attributes.agi, hero.attributes.int_);
    // Comes last, once state, level and base attributes are in place.
    figure->buildAttributes();
    return figure;
}

}  // namespace

_storyHeroChoice::_storyHeroChoice(Ref<const HeroRow> hero, const Ref<_character>& figure,
                                   std::function<void()> closeBook)
    : BookPage(RES.LayerHeroStory), hero_(std::move(hero)), figure_(figure), closeBook_(std::move(closeBook)) {
    showHero();
    bindButtons();
    listenToEvents(*this, [this](const EventMessage& event) {
        // The affection may have changed; name and portrait cannot, as hero_ is fixed.
        if (event.msg_key == EVENT_REFRESH_HEROS) showAffection();
    });
}

void _storyHeroChoice::showHero() {
    showTitledName(root.at<Text>("Text_name"), *hero_);
    Image& portrait = root.at<Image>("Image_hero");
    ShowHerobigImage(hero_->heroId, portrait);
    portrait.setFlipped(hero_->heroId == kMirroredHero);
    showAffection();
}

void _storyHeroChoice::showAffection() {
    for (const char* part : {"LoadingBg", "LoadingBar_1", "Text_love_v"}) root.at(part).setVisible(bool(figure_));
    if (!figure_) return;
    root.at<Text>("Text_love_v").setText(std::to_string(figure_->getLoyalvaluesLv()));
    root.at<LoadingBar>("LoadingBar_1")
        .setPercent(percentOf(figure_->getLeftLoyalvaluesExp(), figure_->getLoyalvaluesLvExp()));
}

void _storyHeroChoice::bindButtons() {
    const bool owned = bool(figure_);
    onClick(root, "Button_back", [this] { goBack(); });
    onClick(root, "Button_close", [this] { closeAll(); });
    onClick(root, "Button_look", [this] { showAttributes(); });
    onClick(root, "Button_expression", [this] { askForExpressions(); }).setVisible(false);

    Widget& story = onClick(root, "Button_gonglve", [this] { showStory(); });
    story.setAvailable(!owned && hero_->storyId > 0 && !User->hasFinishedThisStory(hero_->storyId));
    story.setVisible(owned || GetHeroStoryNodeNum(hero_->heroId) > 0);

    onClick(root, "Button_haogandu", [this] {
        // Tested again at the press, because the page holds the figure only weakly.
        if (figure_) bookHost().addChild(createFeelingLayer(*figure_));
    }).setAvailable(owned);
    onClick(root, "Button_shouzhang", [this] {
        // A second press while the notebook is open adds no other.
        if (!shouzhangNode_) shouzhangNode_ = &root.addChild(createHeroHandaccountInfo(*hero_));
    }).setAvailable(owned);
}

void _storyHeroChoice::setButtonsVisible(bool visible) {
    for (const char* button :
         {"Button_gonglve", "Button_haogandu", "Button_shouzhang", "Button_back", "Button_look", "Button_expression"}) {
        root.at(button).setVisible(visible);
    }
}

void _storyHeroChoice::goBack() {
    // With the notebook open, back closes only that; the next press leaves the page.
    if (!shouzhangNode_) return removeFromParent();
    shouzhangNode_->removeFromParent();
    shouzhangNode_.reset();
}

void _storyHeroChoice::closeAll() {
    removeFromParent();
    if (closeBook_) closeBook_();
}

void _storyHeroChoice::showAttributes() {
    // A hero who has not joined has no figure, so one is built from the row for the sheet to show.
    const Ref<_character> shown = figure_ ? figure_.lock() : templateFigure(*hero_);
    if (const auto sheet = createHeroInfoAllLayer(*shown)) bookHost().addChild(sheet);
}

void _storyHeroChoice::showStory() {
    setButtonsVisible(false);
    // Guarded, as the callback is called from another screen and this page may be gone by then.
    bookHost().addChild(createStoryHeroInfo(*hero_, guard([this] { setButtonsVisible(true); })));
}

void _storyHeroChoice::askForExpressions() {
    // The reply holds the player by copy and the page weakly, so the records are stored even if
    // the page has closed meanwhile.
    const auto onReply = [user = User, page = weak(this)](const Reply& reply) {
        if (!bringsData(reply)) return;
        // Stored before the screen opens, because the expressions are drawn from the player's
        // records.
        user->setBrowData(fromValue<std::vector<BrowProgress>>(reply.data()));
        // The screen hangs below this page, so a strong reference in its callback would keep the
        // page alive through its own child.
        if (page) showExpressionSystem(page->root, [page] { page->closeAll(); });
    };
    SendServerMsg({"Heros", "getHeroBrow"}, onReply, Blocking());
}

Ref<Node> createStoryHeroChoice(Ref<const HeroRow> hero, const Ref<_character>& figure,
                                std::function<void()> closeBook) {
    return make<_storyHeroChoice>(std::move(hero), figure, std::move(closeBook));
}

}  // namespace tess

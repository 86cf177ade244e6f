/*
 * Presents a newly gained hero in a popup with portrait, figure, story and share buttons. The
 * version that takes a record credits the hero, builds a figure from its id and passes that to the
 * other version, which does the showing. Crediting comes first and does not depend on the popup,
 * so the gain counts even where nothing can be shown. The caller's callback runs in both cases:
 * when the popup is closed, or at once if none opens.
 */
#include "panels/new_hero_popup.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/strings.h"
#include "data/texts.h"
#include "engine/io/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/painted_text.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/figure/templates.h"
#include "model/player/user.h"
#include "panels/figure_heads.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kNameSlant = 15;

void showQuality(Node& popup, const std::string& quality) {
    const auto show = [&](std::string_view image, const std::string& file) {
        popup.at<Image>(image).setPicture(fmt::format("res/newRes/newHero/{}.png", file));
    };
    // The background's file name spells the quality as the sheet does, the others in lower case:
    // "SSR" gives "SSR.png", but "text_ssr.png" and "light_ssr.png".
    show("bg", quality);
    show("Image_Text", "text_" + lowerCase(quality));
    show("Image_HeroBg", "light_" + lowerCase(quality));
    show("Image_Totem", "icon_" + lowerCase(quality));
}

void showName(Node& popup, const Hero& hero) {
    // The layout's label only marks the spot. The name is drawn in a bitmap font that goes with
    // the quality, and is added to the same parent so that the label's position holds for it too.
    const Node& place = popup.at("Text_HeroName");
    auto& name =
        place.parent()->add<BitmapText>(fmt::format("res/newRes/fonts/{}name.fnt", lowerCase(hero.quality)), hero.name);
    name.setAnchor({0.8, 0});
    name.setPosition(place.position());
    name.setSkew(kNameSlant, 0);
}

void wireSharing(Node& popup) {
    // Takes the share call as a pointer to a member of Device, so one handler serves all three
    // buttons. A call that returns false brings up the notice.
    const auto wire = [&](std::string_view button, bool (Device::*share)(), const char* failure) {
        onClick(popup, button, [share, failure] {
            if (!(device().*share)()) ShowSystemInfo(L(failure));
        });
    };
    wire("Button_WXShare", &Device::onClickWXShare, "wx share failed");
    wire("Button_WXShareTimeLine", &Device::onClickWXShareTimeLine, "wx share failed");
    wire("Button_QQShare", &Device::onClickQQShare, "qq share failed");
}

}  // namespace

void creditHero(const HeroRecord& hero) {
    if (!User) return;
    // An id of 0 or less marks a duplicate, for which items are credited instead; a record without
    // any adds nothing. A real hero is passed on only if takeHeroIntoTown has been set.
    if (hero.id <= 0) {
        User->addResource(hero.resAry.value_or(ItemCounts{}));
    } else if (takeHeroIntoTown) {
        takeHeroIntoTown(hero);
    }
}

void ShowNewGainHero(const HeroRecord& hero, std::function<void()> onDone, bool noCredit) {
    if (!noCredit) creditHero(hero);
    // The result is used unchecked, so the record's heroId must have a row in the sheet.
    const auto sheet = getHero(hero.heroId);
    ShowNewGainHero(*createCharacter({.heroId = hero.heroId, .name = sheet->title + "·" + sheet->name}),
                    std::move(onDone));
}

void ShowNewGainHero(const _character& hero, std::function<void()> onDone) {
    // Without the overlay, or for a figure that is no story hero, the callback runs at once, so
    // whatever the caller has queued behind the popup goes on. An empty std::function would throw
    // if called, hence the test.
    if (!Panel_System || !hero.isStoryHero()) return onDone ? onDone() : void();
    const Hero& sheet = *hero.identity.hero;
    Node& popup = Panel_System->at("Panel_Pop").addChild(GetNodeTree(RES.NewHeroGainLayer));
    popup.setName("newHeroShow");
    showQuality(popup, sheet.quality);
    showName(popup, sheet);
    popup.at<Text>("Text_Introduction").setText(sheet.story);
    ShowHerobigImage(hero.getHeroId(), popup.at<Image>("Image_Painted"));
    showHeroNode(hero, popup.at("Node_Hero"));
    wireSharing(popup);
    onClickClose(popup, "Button_OK", std::move(onDone));
    PlayEffect(sheet.quality + "heroPush");
    playTimeline(popup, "reveal", false);
}

void ShowHerobigImage(int heroId, Image& image) {
    const std::string path = fmt::format("HeroImg/{}.png", getHero(heroId)->img);
    // Hiding the image when the file is missing keeps an earlier hero's portrait from staying on
    // view.
    const bool exists = pictures().exists(path);
    image.setVisible(exists);
    if (exists) image.setPicture(path);
}

}  // namespace tess

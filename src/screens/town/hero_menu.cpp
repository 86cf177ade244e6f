// The menu that a tap on a hero opens, and the dismissal that it offers.
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "model/town/crowds.h"
#include "net/request.h"
#include "panels/hero_sheet.h"
#include "panels/talk_panel.h"
#include "screens/buildings/feeling_layer.h"
#include "screens/buildings/hero_house_layer.h"
#include "screens/town/meal_seats.h"
#include "screens/town/town_layer.h"
#include "widgets/dialogs.h"
#include "widgets/notices.h"

namespace tess {
namespace {

bool belongsToStory(const _character& hero) {
    return hero.getCType() == _CTYPE_STORY;
}

// No popup comes up when createHeroInfoAllLayer returns null.
void showDetailAttributes(_character& hero) {
    if (const auto popup = createHeroInfoAllLayer(hero)) Panel_System->at("Panel_Setting").addChild(popup);
}

void giveGift(_character& hero) {
    // A hero without a positive hero id gets a notice instead of the gift screen.
    if (hero.getHeroId() <= 0) return ShowSystemInfo(L("Txt_hero_not_feel"));
    Panel_System->at("Panel_Setting").addChild(createFeelingLayer(hero));
}

// Works on the stored table rather than on an open meal popup, and saves even if the hero had no
// seat.
void vacateSeats(int playerHeroId) {
    MealSeats table = MealSeats::load();
    table.vacate(playerHeroId);
    table.save();
}

// Nothing changes locally until the server agrees. The reply may outlive the town, so the town is
// held weakly, while the hero is pinned to remain usable after removeHero. The user is the one who
// sent the request.
void dismiss(TownLayer& town, _character& hero) {
    const int id = hero.getPlayerHeroId();
    const auto onReply = [id, hero = pin(hero), user = User, town = weak(&town)](const Reply& reply) {
        if (!reply.succeeded()) return;
        // Without a town there is nobody to see the hero off, so only the task state is set.
        town ? town->seeOff(*hero) : hero->setTaskState(_HERO_TASK_GOTO_OUT);
        // Teams are replaced only if the reply carries them.
        if (reply["pteamDB"].present()) user->setTeams(fromValue<std::vector<TeamRecord>>(reply["pteamDB"]));
        vacateSeats(id);
        // The reply's data is itself read as item counts and credited to the user.
        user->addResource(fromValue<ItemCounts>(reply.data()));
        user->removeHero(id);
        if (!town) return;
        town->heroHouseLayer->resetSelectHeroIndex();
        town->heroHouseLayer->unSelectAllHero();
        town->heroHouseLayer->refreshShow();
    };
    SendServerMsg({"Heros", "deleteHero", {{"playerHeroId", id}}}, onReply, Blocking());
}

void castOut(TownLayer& town, _character& hero) {
    // The last hero is refused before the story check, so a lone story hero gets the last-hero
    // message.
    if (User->getHeroNum() <= 1) return ShowSystemInfo(L("Err_CanNotCastLastHero"));
    if (belongsToStory(hero)) return ShowSystemInfo(L("Err_StoryHeroUnhire"));
    ShowDailog(Panel_System.get(), {.message = L("Txt_CastOut", hero.getName()),
                                    .onOk = town.guard(hero.guard([&town, &hero] { dismiss(town, hero); })),
                                    .onCancel = [] {}});
}

}  // namespace

// Silences and halts the hero before opening the talk, and brings the figure to the front;
// unSelectCharacter undoes the z-order.
void TownLayer::showCharacterTalk(_character& hero) {
    hero.unShowSay();
    hero.clearCanStopActAndMind();
    hero.stopCurrentAct();
    hero.showWait();
    hero.setTaskState(_HERO_TASK_WATCHING_TASK);
    hero.getRootNode()->setZOrder(kFrontOfStreet);

    const auto choice = [&](const char* key, std::function<void(_character&)> action, bool enabled = true) {
        // The action is moved into the callback because the callback outlives this call.
        const auto choose = [&hero, action = std::move(action)] {
            PlayEffect("button");
            action(hero);
        };
        return TalkChoice{L(key), guard(hero.guard(choose)), enabled};
    };
    const auto sendAway = [this](_character& chosen) { castOut(*this, chosen); };
    // Story heroes see the dismissal choice disabled, and castOut checks the same condition again.
    showTalk(hero, getCharacterTalkMoveX(hero, moveX()),
             {choice("Text_Attribute", showDetailAttributes), choice("Text_GiveGift", giveGift),
              choice("Text_CastOut", sendAway, !belongsToStory(hero))});
}

void TownLayer::resetCharacterTalk(_character& hero) {
    hero.resetTalk(getCharacterTalkMoveX(hero, moveX()));
}

void TownLayer::unSelectCharacter() {
    for (const auto& walker : inTownMoveCharacters_) {
        // Only those with an open talk had their z-order raised here, but the selection mark is
        // taken off every walker.
        if (walker->getHeroTalkPanel()) {
            walker->unShowTalk();
            walker->resetZorder();
        }
        walker->showSelect(false);
    }
}

}  // namespace tess

// What heroes ask for as they go about the town, and their dismissal.
#include "data/constants/figures.h"
#include "data/literal.h"
#include "data/tables.h"
#include "rules/lookups/figures.h"
#include "rules/rows/figure_rows.h"
#include "rules/tavern.h"
#include "server/handlers.h"
#include "server/hero_activities.h"
#include "server/player/heroes.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

// What a hero who is called away at the very end would have picked up; sooner, it is less.
struct PocketRow {
    ItemCounts pocketed;
    TESS_ROW(PocketRow, "HeroActs", pocketed)
};

bool isActivity(int state) {
    return state == _HERO_TASK_RESTING || state == _HERO_TASK_PLAYING || state == _HERO_TASK_TRAINING;
}

double& lastTimeOf(HeroRecord& hero, HeroTaskState activity) {
    if (activity == _HERO_TASK_TRAINING) return hero.lastTrainTime;
    return activity == _HERO_TASK_PLAYING ? hero.lastPlayTime : hero.lastSleepTime;
}

void addToTotal(HeroRecord& hero, HeroTaskState activity, double seconds) {
    if (activity == _HERO_TASK_RESTING) return;
    double& total = activity == _HERO_TASK_PLAYING ? hero.totalPlayTime : hero.totalTrainTime;
    total = std::max(0.0, total + seconds);
}

// Heroes ask by themselves, so these refusals are no "Err_" codes, which the player would be shown.
HeroRecord& heroInTown(Call& call) {
    HeroRecord& hero = call.player().hero(call.integer("playerHeroId"));
    settleActivity(hero, call.now());
    require(!isAway(hero), "HeroIsBusy");
    return hero;
}

void heroAct(Call& call) {
    const int asked = call.integer("heroAct");
    const auto row = GetHeroAct(asked);
    require(isActivity(asked) && row, kBadRequest);
    const HeroTaskState activity = row->taskStateId;
    HeroRecord& hero = heroInTown(call);
    require(!isActivity(hero.taskState), "HeroIsBusy");
    require(call.now() >= lastTimeOf(hero, activity) + row->duration + row->cdTime, "HeroActInCD");
    require(hero.energy + row->addEnergy >= 0, "HeroIsTired");

    addEnergy(hero, row->addEnergy);
    hero.taskState = activity;
    hero.taskStartTime = lastTimeOf(hero, activity) = call.now();
    // The client adds the new activity to the total that it is sent.
    call.set("pcDB", toValue(hero));
    addToTotal(hero, activity, row->duration);
}

// A hero who is only on its way to an activity, or has just finished it, has nothing to break off and is let go too.
void heroPauseTask(Call& call) {
    HeroRecord& hero = heroInTown(call);
    require(hero.taskState != _HERO_TASK_RESTING, "HeroIsBusy");
    if (isActivity(hero.taskState)) {
        const double duration = GetHeroAct(hero.taskState)->duration;
        const double spent = call.now() - lastTimeOf(hero, hero.taskState);
        addToTotal(hero, hero.taskState, spent - duration);
        ItemCounts drops = findRow<PocketRow>("taskStateId", static_cast<int>(hero.taskState))->pocketed;
        for (ItemCount& drop : drops) drop.num = static_cast<int>(drop.num * spent / duration);
        call.player().give(drops);
        call.set("drops", TableToStr(toValue(drops)));
    }
    hero.taskState = _HERO_TASK_NONE;
    call.set("pcDB", toValue(hero));
}

// Both a hired hero and one who waits in the tavern.
Value deleteHero(Call& call) {
    Player& player = call.player();
    const HeroRecord* hero = player.findHero(call.integer("playerHeroId"));
    require(hero != nullptr, "Err_NoSuchHero");
    if (isHired(*hero)) {
        const auto row = findRow<HeroRow>(hero->heroId);
        require(player.hiredHeroes().size() > 1, "Err_CanNotCastLastHero");
        require(!row || row->cType != _CTYPE_STORY, "Err_StoryHeroUnhire");
        require(!isAway(*hero), "Err_HeroAway");
    }
    const ItemCounts gift = partingGiftOf(hero->heroId);
    player.give(gift);
    player.removeHero(hero->id);
    // The town reads the one and the tavern the other.
    for (const auto field : {"pteamDB", "teamData"}) call.set(field, toValue(player.teams));
    return toValue(gift);
}

void heroEnterPotHouse(Call& call) {
    const int id = call.integer("playerHeroId");
    HeroRecord* hero = call.player().findHero(id);
    require(hero || id <= kLastUnstoredHeroId, "Err_NoSuchHero");
    if (hero && !isHired(*hero)) hero->taskState = _HERO_TASK_WAITING_TO_HIRE;
}

void settleActivities(Player& player) {
    for (HeroRecord& hero : player.heroes) settleActivity(hero, player.call().now());
}

const Handlers kHeroHandlers("Heros",
                             {{"heroAct", heroAct}, {"heroPauseTask", heroPauseTask}, {"deleteHero", deleteHero}});
const Handlers kPlayerHandlers("Player", {{"heroEnterPotHouse", heroEnterPotHouse}});
const Topic kTownLifeTopic({.onLogin = settleActivities});

}  // namespace

void settleActivity(HeroRecord& hero, int64_t now) {
    if (!isActivity(hero.taskState)) return;
    const auto row = GetHeroAct(hero.taskState);
    if (!row || now >= lastTimeOf(hero, hero.taskState) + row->duration) hero.taskState = _HERO_TASK_NONE;
}

bool isAway(const HeroRecord& hero) {
    switch (hero.taskState) {
        case _HERO_TASK_EXPLORING:
        case _HERO_TASK_BACKING_HOME:
        case _HERO_TASK_GOING_BATTLE:
        case _HERO_TASK_WAITING_BATTLE:
        case _HERO_TASK_ENTERING_BATTLE:
        case _HERO_TASK_BATTLE: return true;
        default: return false;
    }
}

}  // namespace tess::server

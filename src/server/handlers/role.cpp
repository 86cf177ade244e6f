#include "data/strings.h"
#include "rules/rows/story_row.h"
#include "rules/world_names.h"
#include "server/accounts.h"
#include "server/handlers.h"
#include "server/player/heroes.h"
#include "server/player/players.h"
#include "server/player/topics.h"

// A role's beginning, its name and picture, and the card that other players see of it.
namespace tess::server {

namespace {

constexpr size_t kHeroesOnCard = 6;

Value playerInfo(Call& call) {
    Player* player = call.findPlayer(call.uuid());
    return player ? playerRecord(*player) : Value::record({{"hav", 0}});
}

// What a player asks to be called; the world's own names are not to be had.
std::string chosenName(Call& call, const char* field) {
    const std::string name = call.text(field);
    require(!isWorldName(trimmed(name)), "Err_nickname_invalid");
    return name;
}

Value playerCreate(Call& call) {
    if (Player* existing = call.findPlayer(call.uuid())) {
        call.set("code", "player_role_create_already");
        return playerRecord(*existing);
    }
    const std::string name = chosenName(call, "nickname");
    // The names that the world's own people and guild show, in either language, are theirs.
    require(!isShownWorldName(name), "Err_nickname_create_already");
    Player& created = call.loaded<Players>().create(call.uuid(), name);
    // Counted once it is made; a refusal here undoes it.
    call.accounts().admit(Newcomer::Role, call.sender());
    return playerRecord(created);
}

// These are sent without waiting, and may overtake each other.
void guideStep(Call& call) {
    int& reached = call.player().profile.guideStep;
    reached = std::max(reached, call.integer("guideStep"));
}

// A name that the world's people show is as taken as another player's.
void changePlayerName(Call& call) {
    const std::string name = chosenName(call, "nickName");
    if (!isShownWorldName(name) && call.loaded<Players>().rename(call.player(), name)) {
        call.player().pay(kCoinId, static_cast<int>(systemPar("editNameCost")));
    } else {
        call.set("isSame", true);
    }
}

void changeHead(Call& call) {
    const int heroId = call.integer("headImg");
    require(call.player().findHeroOf(heroId) != nullptr, "Err_NoSuchHero");
    call.player().profile.headImg = heroId;
}

Value headOf(const HeroRecord* hero) {
    return Value::record({{"heroId", hero ? hero->heroId : 0}});
}

Value heroCounts(Player& player) {
    std::map<std::string, int> counts;
    for (const HeroRecord* hero : player.hiredHeroes()) {
        ++counts["heroNum"];
        ++counts[qualityOf(*hero)];
    }
    return toValue(counts);
}

Value finestHeroes(Player& player) {
    std::vector<HeroRecord*> heroes = player.hiredHeroes();
    std::erase_if(heroes, [](const HeroRecord* hero) { return hero->heroId == 0; });
    std::ranges::stable_sort(heroes, std::greater(),
                             [](const HeroRecord* hero) { return std::pair(hero->star, hero->exp); });
    heroes.resize(kHeroesOnCard);
    Value heads = Value::list();
    for (const HeroRecord* hero : heroes) heads.push(headOf(hero));
    return heads;
}

void selectTargetPlayerInfo(Call& call) {
    Player* target = call.findPlayer(call.text("aUUID"));
    require(target != nullptr, "Err_NoSuchPlayer");
    const ProfileRecord& profile = target->profile;

    Value card = Value::record(
        {{"piDB", Value::record({{"exp", profile.exp}, {"nickName", profile.nickName}, {"headImg", profile.headImg}})},
         {"phqDB", heroCounts(*target)},
         {"heros", finestHeroes(*target)}});
    for (const int playerHeroId : target->team(1)) card.at("teamHeros").push(headOf(target->findHero(playerHeroId)));
    if (const auto story = profile.lastFinishedStory(true)) card.set("nowMainStorys", story->storyId);
    Topic::tell(&Topic::Hooks::onCard, *target, card);
    for (const auto& [field, value] : card.entries()) call.set(field.text(), value);
}

const Handlers kAccount("Account",
                        {{"playerInfo", playerInfo}, {"playerCreate", playerCreate}, {"guideStep", guideStep}});
const Handlers kPlayer("Player", {{"changePlayerName", changePlayerName},
                                  {"changeHead", changeHead},
                                  {"selectTargetPlayerInfo", selectTargetPlayerInfo}});

}  // namespace

}  // namespace tess::server

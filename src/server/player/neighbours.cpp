#include "server/handlers.h"
#include "server/player/players.h"
#include "server/player/prepared.h"

// The wardens of other towns, so that a lone player has cards to read, castles to storm and a guild to belong to.
namespace tess::server {

namespace {

struct Neighbour {
    const char* nickname;
    int level, star;
    // Their first team, by Heros ids; its leader is their picture.
    std::vector<int> team;
};

// Their nicknames are world names, which every player reads in their own language.
const Neighbour kNeighbours[] = {
    {"Name_Pennywhistle", 2, 1, {7, 3, 9}},       {"Name_MossAndMallow", 4, 1, {8, 1, 15}},
    {"Name_CaptainThimble", 7, 2, {10, 9, 4, 3}}, {"Name_Quill", 10, 2, {12, 13, 2, 15}},
    {"Name_OldKettle", 14, 3, {5, 3, 7, 4}},      {"Name_Marigold", 18, 3, {11, 1, 6, 15}},
    {"Name_Sable", 24, 4, {18, 13, 6, 4}},        {"Name_LadyLarkspur", 30, 5, {16, 17, 10, 14}},
};

Value descriptionOf(const Neighbour& neighbour, Player& player) {
    // Any hero may be drawn to defend the castle, so those that every role starts with have grown too.
    std::set<int> roster(neighbour.team.begin(), neighbour.team.end());
    for (const HeroRecord* hero : player.hiredHeroes()) roster.insert(hero->heroId);
    Value heroes = Value::list();
    for (const int heroId : roster) {
        heroes.push(Value::record({{"heroId", heroId}, {"level", neighbour.level}, {"star", neighbour.star}}));
    }
    return Value::record({{"level", neighbour.level},
                          {"profile", Value::record({{"headImg", neighbour.team.front()}})},
                          {"heroes", heroes},
                          {"teams", Value::list({neighbour.team})}});
}

void settleNeighbours(Call& call) {
    for (const Neighbour& neighbour : kNeighbours) {
        Player& player = call.loaded<Players>().create(call.accounts().createLocked().uuid, neighbour.nickname);
        preparePlayer(player, descriptionOf(neighbour, player));
    }
}

const Seed kNeighbourSeed("neighbours", 10, settleNeighbours);

// Worlds made before the neighbours were named by keys hold their English names, which would read the same in every
// language and which the greetings and the starter guild no longer find. Only inhabitants are renamed: a player who
// took one of these names keeps it.
void nameNeighboursByKeys(Call& call) {
    const std::pair<const char*, const char*> kEnglishNames[] = {
        {"Pennywhistle", "Name_Pennywhistle"},
        {"Moss and Mallow", "Name_MossAndMallow"},
        {"Captain Thimble", "Name_CaptainThimble"},
        {"Quill", "Name_Quill"},
        {"Old Kettle", "Name_OldKettle"},
        {"Marigold", "Name_Marigold"},
        {"Sable", "Name_Sable"},
        {"Lady Larkspur", "Name_LadyLarkspur"},
    };
    Players& players = call.loaded<Players>();
    for (const auto& [english, key] : kEnglishNames) {
        Player* neighbour = players.findByName(english);
        if (!neighbour || !call.accounts().isInhabitant(neighbour->uuid()) || !players.rename(*neighbour, key))
            continue;
        call.db().run("UPDATE guilds SET founderName = ? WHERE founderName = ?", key, english);
    }
}

const Seed kNamingSeed("neighbours named in every language", 11, nameNeighboursByKeys);

}  // namespace

}  // namespace tess::server

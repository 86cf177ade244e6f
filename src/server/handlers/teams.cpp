// Saving the six battle teams.
#include <algorithm>

#include "server/handlers.h"
#include "server/player/heroes.h"
#include "server/player/player.h"

namespace tess::server {
namespace {

// The slot of a hero who is not in the player's service is left empty.
Value setTeamInfo(Call& call) {
    Player& player = call.player();
    for (TeamRecord team : fromValue<std::vector<TeamRecord>>(call.table("teamData"))) {
        require(team.heroList.size() == kTeamSlots, kBadRequest);
        for (int& id : team.heroList) {
            const HeroRecord* hero = player.findHero(id);
            if (!hero || !isHired(*hero)) id = 0;
            require(id == 0 || std::ranges::count(team.heroList, id) == 1, kBadRequest);
        }
        player.team(team.teamIndex) = team.heroList;
    }
    return toValue(player.teams);
}

const Handlers kHandlers("TeamManager", {{"setTeamInfo", setTeamInfo}});

}  // namespace
}  // namespace tess::server

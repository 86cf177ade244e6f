/*
 * Keeps the player's teams and the current team's index, and answers questions about hero stories
 * in progress. After setTeams, teams 1 to kTeamCount exist with at least kTeamSlots entries each.
 * The current index is cached in curTeamIndex_ and written to the store when it changes.
 */
#include <algorithm>

#include "engine/io/platform.h"
#include "model/player/user.h"

namespace tess {

namespace {

constexpr auto kCurrentTeamKey = "MonsterNestTeam";

}  // namespace

void _user::setTeams(const std::vector<TeamRecord>& rows) {
    teams_.clear();
    for (const auto& [teamIndex, heroList] : rows) {
        // A row without its index would be sent back with each save, and have it refused.
        if (teamIndex >= 1) teams_[teamIndex] = heroList;
    }
    for (int index = 1; index <= kTeamCount; ++index) {
        // Indexing creates a missing team. Short lists are filled up with zeros and longer ones
        // are not cut.
        if (std::ssize(teams_[index]) < kTeamSlots) teams_[index].resize(kTeamSlots);
    }
}

int _user::getCurTeamIndex() {
    // The store is read only on first use, with team 1 as the fallback.
    if (!curTeamIndex_) curTeamIndex_ = store().getInt(kCurrentTeamKey, 1);
    return *curTeamIndex_;
}

void _user::setCurTeam(int index) {
    curTeamIndex_ = index;
    store().setInt(kCurrentTeamKey, index);
    store().flush();
}

std::vector<int> _user::getCurTeam() {
    // Uses find, because indexing would add a team for an unknown index.
    const auto team = teams_.find(getCurTeamIndex());
    return team == teams_.end() ? std::vector<int>() : team->second;
}

std::vector<HeroStoryProgress> _user::getStoryHeroDataByheroID(int heroId) const {
    std::vector<HeroStoryProgress> rows = stroyHeroData_;
    std::erase_if(rows, [&](const HeroStoryProgress& row) { return row.heroId != heroId; });
    return rows;
}

// True only if some other hero has a story running; heroId's own does not count.
bool _user::checkStoryHeroStoring(int heroId) const {
    return std::ranges::any_of(stroyHeroData_,
                               [&](const HeroStoryProgress& row) { return row.heroId != heroId && row.storying > 0; });
}

bool _user::checkStoryHeroNodeIsDoing(int heroId, int nodeId) const {
    return std::ranges::any_of(stroyHeroData_, [&](const HeroStoryProgress& row) {
        return row.heroId == heroId && row.nodeId == nodeId && row.storying > 0;
    });
}

}  // namespace tess

/*
 * Turns a player's state into plain numbers that story book conditions can be compared with. Most
 * are worked out afresh on each call from the player's level, hero records, profile or title rows.
 * The exploration total is the exception: it is a counter in the player's own state, raised by one
 * call and read by another.
 */
#include "server/milestones.h"

#include "rules/levels.h"
#include "rules/lookups/progress.h"
#include "server/player/heroes.h"
#include "server/player/player.h"

namespace tess::server {
namespace {

struct Explorations {
    static constexpr auto kName = "explorations";
    int total = 0;
    TESS_FIELDS(total)
};

int nodesFinished(const Player& player, int heroId) {
    const auto finished = [&](const HeroStoryRow& node) { return player.profile.hasFinishedStory(node.storyId); };
    return static_cast<int>(std::ranges::count_if(storyNodesOf(heroId), finished));
}

}  // namespace

int progressToward(Player& player, Milestone milestone, int heroId) {
    // Stays null without a hero id or a matching record, and the hero cases below then give 0.
    const HeroRecord* hero = heroId > 0 ? player.findHeroOf(heroId) : nullptr;
    switch (milestone) {
        case Milestone::TeamLevel: return player.level();
        case Milestone::OwnHero: return hero ? 1 : 0;
        case Milestone::Affection: return hero ? GetExpLevel(LEVELTYPE_LOYALALUES, hero->loyalvalues) : 0;
        case Milestone::HeroLevel: return hero ? levelOf(*hero) : 0;
        case Milestone::HeroStar: return hero ? hero->star : 0;
        case Milestone::Explorations: return player.state<Explorations>().total;
        case Milestone::NodesFinished: return nodesFinished(player, heroId);
    }
    return 0;
}

int titleGrade(const Player& player, std::string_view column) {
    int grade = 0;
    // Looks at each level down to 1, since a later title may grade lower: grades 1, 3, 2 at level
    // 3 give 3.
    for (int level = player.level(); level >= 1; --level) grade = std::max(grade, GetTitle(level)[column].integer());
    return grade;
}

void countExploration(Player& player) {
    ++player.state<Explorations>().total;
}

}  // namespace tess::server

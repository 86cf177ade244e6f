/*
 * Reads the heroes' book from the tables and puts its heroes in order. Single nodes are found
 * through nodeWith, which searches the rows of one hero only.
 */
#include "rules/lookups/story_book.h"

#include "data/numbers.h"
#include "data/tables.h"
#include "rules/rows/figure_rows.h"

namespace tess {
namespace {

Value nodeWith(int heroId, std::string_view column, double value) {
    for (const Value& node : GetHeroStory(heroId)) {
        if (node[column] == value) return node;
    }
    return {};
}

}  // namespace

std::vector<Value> GetStoryAndRareHero() {
    std::vector<Value> heroes = rowsInFileOrder("Heros");
    std::erase_if(heroes, [](const Value& hero) { return !hero["showInBook"].flag(); });
    return heroes;
}

void sortForBook(std::vector<Ref<const HeroRow>>& heroes, const std::function<bool(int heroId)>& hasJoined) {
    // Tuples compare from left to right, so the story id counts only within the middle group. The
    // place is worked out again during the sort, so hasJoined must not change its answers
    // meanwhile.
    const auto place = [&](const Ref<const HeroRow>& hero) -> std::tuple<int, int, int> {
        if (hasJoined(hero->heroId)) return {0, 0, hero->heroId};
        if (hero->cType == _CTYPE_STORY) return {1, hero->storyId, hero->heroId};
        return {2, 0, hero->heroId};
    };
    std::ranges::sort(heroes, {}, place);
}

std::vector<Value> GetHeroStory(int heroId) {
    std::vector<Value> nodes = GetAllDB("HeroStorys").items();
    std::erase_if(nodes, [&](const Value& node) { return node["heroId"] != heroId; });
    return nodes;
}

int GetHeroStoryNodeNum(int heroId) {
    return static_cast<int>(rowsWhere("HeroStorys", "heroId", heroId).size());
}

Value GetHeroStoryNode(int heroId, int storyId) {
    return nodeWith(heroId, "storyId", storyId);
}

double GetLastNodePercent(int heroId, int nodeId) {
    // If a hero's nodes are 4 to 6, asking for 4 looks for 3, which is not among them, and the
    // absent row counts as 0. A stored 0.25 becomes 25.
    return decimal(nodeWith(heroId, "nodeId", nodeId - 1.0)["progressPercent"].number() * 100);
}

std::vector<Value> GetNoteBook(int heroId) {
    return rowsWhere("Notebook", "herosId", heroId);
}

}  // namespace tess

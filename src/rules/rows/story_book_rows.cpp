/*
 * Looks up the story book's rows and interprets columns whose meaning hangs on the row's type. The
 * same list may hold needs or ids, and a config may or may not begin with a hero, so the type has
 * to be checked before one of these readers is chosen.
 */
#include "rules/rows/story_book_rows.h"

#include "data/numbers.h"
#include "data/texts.h"
#include "rules/lookups/story_book.h"

namespace tess {

std::vector<HeroStoryRow::Need> HeroStoryRow::itemsToHandIn() const {
    return fromValue<std::vector<Need>>(toValue(nodeNeedResId));
}

std::vector<int> HeroStoryRow::itemsToDonate() const {
    return toValue(nodeNeedResId).integers();
}

double HeroStoryRow::donationGoal() const {
    // A progressPercent of 0.35 gives 35.
    return decimal(progressPercent * 100);
}

HeroStoryRow::HeroDemand HeroStoryRow::heroDemand() const {
    // Every type other than the first two falls through to the stars, so the caller checks
    // nodeType first. A list of fewer than two numbers gives hero 0 and least 0.
    const auto& pair = nodeType == NodeType::Affection   ? nodeNeedFeel
                       : nodeType == NodeType::HeroLevel ? nodeNeedHeroLevel
                                                         : nodeNeedHeroStar;
    return pair.size() < 2 ? HeroDemand() : HeroDemand{pair[0], pair[1]};
}

double HeroStoryRow::explorationsNeeded() const {
    return nodeNeedExploreNum.number();
}

std::vector<HeroStoryRow> storyNodesOf(int heroId) {
    return fromValue<std::vector<HeroStoryRow>>(toValue(GetHeroStory(heroId)));
}

std::optional<HeroStoryRow> findStoryNode(int heroId, int nodeId) {
    for (const auto& node : allRows<HeroStoryRow>()) {
        if (node->heroId == heroId && node->nodeId == nodeId) return *node;
    }
    return std::nullopt;
}

double BrowRow::target() const {
    // {7, 50} gives 50, {20} gives 20, and an empty list 0.
    return browConfig.empty() ? 0 : browConfig[browConfig.size() > 1 ? 1 : 0];
}

std::string BrowRow::conditionText() const {
    // Explorations, 7, is not among them, so its first number goes into the text unchanged.
    constexpr std::array kAboutAHero{3, 4, 5, 6, 8, 9, 10};
    std::vector<Value> arguments(browConfig.begin(), browConfig.end());
    if (!arguments.empty() && std::ranges::count(kAboutAHero, static_cast<int>(browObtainType)) > 0) {
        // The hero's name takes the place of the id, since Tips is shown to the player.
        arguments[0] = GetDB("Heros", "heroId", namedHero())["name"].text("???");
    }
    return formatText(Tips, arguments);
}

std::optional<double> NoteTextRow::target() const {
    return noteUnlockConfig.size() > 1 ? std::optional(noteUnlockConfig[1]) : std::nullopt;
}

Ref<const NoteTextRow> noteText(int key) {
    const auto row = findRow<NoteTextRow>("heroNoteAttr", key);
    // An unknown key gives a default row, so callers need no null check.
    return row ? row : make<const NoteTextRow>();
}

}  // namespace tess

#pragma once

#include "data/fields.h"
#include "data/tables.h"

// The tables of the heroes' story book; see docs/content/story_book.md.
namespace tess {

// What finishes a node of a hero's story.
enum class NodeType { HandIn = 1, Donation, OwnHeroes, Affection, HeroLevel, HeroStar, Explorations, StoryOnly };

// What an expression or a note waits for.
enum class Milestone { TeamLevel = 1, OwnHero = 3, Affection, HeroLevel, HeroStar, Explorations, NodesFinished };

// A node of a hero's story.
struct HeroStoryRow {
    struct Need {
        int rid = 0, num = 0;
        TESS_FIELDS(rid, num)
    };
    struct HeroDemand {
        int heroId = 0, least = 0;
    };

    int heroId = 0, nodeId = 0, storyId = 0;
    NodeType nodeType{};
    std::string storyName, nodeInfo;
    // Not 0 when it carries a reward.
    int needResDrop = 0;

    // Needs for a hand-in, and item ids for a donation.
    std::vector<Value> nodeNeedResId;
    std::string nodeNeedResTitle, nodeNeedResText, nodeNeedResTalk1, nodeNeedResTalk2;
    // How far a donation must take the bar, 1 being all the way.
    double progressPercent = 0;

    std::vector<int> nodeNeedHeroId, nodeNeedFeel, nodeNeedHeroLevel, nodeNeedHeroStar;
    Value nodeNeedExploreNum;

    TESS_ROW(HeroStoryRow, "HeroStorys", heroId, nodeId, storyId, nodeType, storyName, nodeInfo, needResDrop,
             nodeNeedResId, nodeNeedResTitle, nodeNeedResText, nodeNeedResTalk1, nodeNeedResTalk2, progressPercent,
             nodeNeedHeroId, nodeNeedFeel, nodeNeedHeroLevel, nodeNeedHeroStar, nodeNeedExploreNum)

    std::vector<Need> itemsToHandIn() const;
    std::vector<int> itemsToDonate() const;
    // In percent.
    double donationGoal() const;
    // Of a node that asks for affection, a level or stars.
    HeroDemand heroDemand() const;
    double explorationsNeeded() const;
};

// A hero's nodes, in order.
std::vector<HeroStoryRow> storyNodesOf(int heroId);
std::optional<HeroStoryRow> findStoryNode(int heroId, int nodeId);

// One of a hero's three expressions.
struct BrowRow {
    int id = 0, heroId = 0;
    Milestone browObtainType{};
    // {hero, target} or {target}.
    std::vector<double> browConfig;
    std::string Tips;
    TESS_ROW(BrowRow, "Brow", id, heroId, browObtainType, browConfig, Tips)

    // 1 to 3.
    int slot() const { return (id + 2) % 3 + 1; }
    // The hero that its condition is about, if it is about one.
    int namedHero() const { return browConfig.empty() ? 0 : static_cast<int>(browConfig[0]); }
    double target() const;
    std::string conditionText() const;
};

// The `open` of a BrowProgress.
constexpr int kBrowLocked = 0, kBrowReady = 1, kBrowTaken = 2;

// A fact, a note or a group of diary entries in a hero's notebook.
struct NotebookRow {
    static constexpr int kLastFact = 7, kLastOpenNote = 9, kLastNote = 14;

    int herosId = 0, heroNoteType = 0;
    std::vector<int> heroNoteAttr;
    std::string noteLabelText;
    TESS_ROW(NotebookRow, "Notebook", herosId, heroNoteType, heroNoteAttr, noteLabelText)

    int firstKey() const { return heroNoteAttr.empty() ? 0 : heroNoteAttr[0]; }
    bool beginsClosed() const { return heroNoteType > kLastOpenNote; }
};

struct NoteTextRow {
    int heroNoteAttr = 0;
    std::string noteIntroduceText, noteUnlockText;
    // {Milestone, target}.
    std::vector<double> noteUnlockConfig;
    TESS_ROW(NoteTextRow, "NotebookAttr", heroNoteAttr, noteIntroduceText, noteUnlockText, noteUnlockConfig)

    std::optional<double> target() const;
};

// A row of blanks for a key that has none.
Ref<const NoteTextRow> noteText(int key);

// `part` of `whole` in percent, and 0 of nothing.
inline double percentOf(double part, double whole) {
    return whole != 0 ? part / whole * 100 : 0;
}

}  // namespace tess

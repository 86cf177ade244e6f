#pragma once

#include "rules/rows/story_book_rows.h"
#include "screens/storybook/book_page.h"

namespace tess {

class ListView;
class Request;

// What a node of a hero's story asks of the player, standing over the paused story. Closing it ends the story and
// leaves the node open.
class TaskPanel : public BookPage {
protected:
    // A tap on `closeArea` closes it.
    TaskPanel(std::string_view layout, std::string_view closeArea, HeroStoryRow node);

    // A request about this node.
    Request request(std::string_view act) const;
    // Takes in the `data` of the reply that finished a node, and closes its panel if that still stands.
    static void finish(const HeroStoryRow& node, const Value& data);

    // Keeps a row of items in the middle of its list while they fit.
    static void centreItems(ListView& list);

    const HeroStoryRow config;

private:
    void close();
};

// Hand in a list of items at once.
void createStoryNormalCollection(Node& parent, const HeroStoryRow& node);
// Donate items one by one until the bar reaches its mark.
void createStoryCollection(Node& parent, const HeroStoryRow& node);
// Meet a condition.
void createTaskHeroStoryLayer(Node& parent, const HeroStoryRow& node);
// Whichever of the three fits the node.
void createTaskPanel(Node& parent, const HeroStoryRow& node);

// The next story of a hero plays from its beginning, not from its task.
void forgetOpenTaskPanel();

// Brings the player up to date with the `data` of a reply that finished a node: the next node's event or the hero who
// joins, and any reward.
void takeNodeOutcome(int heroId, int nodeId, int storyId, const Value& data);

}  // namespace tess

#pragma once

#include "core/timers.h"
#include "screens/storybook/book_page.h"

namespace tess {

class ListView;
class _character;

// The first screen of the story book: a grid with a cell for each hero, which opens that hero's page.
class _storyGameLayer : public BookPage {
public:
    // With `isNew`, the hero whose story is under way is marked as new.
    _storyGameLayer(const Ref<Node>& layout, bool isNew);

    // That story has been given up.
    void stopStoryDoing();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void show();
    void sortHero();
    void initView();
    void addNextCell();
    void fillCell(Node& cell, const Ref<const HeroRow>& hero);
    void showUnmet(Node& cell, const HeroRow& hero);
    void place(const Ref<Node>& cell);
    void showNodeNew();

    ListView& list_;
    const bool isNew_;
    std::vector<Ref<const HeroRow>> heroes_;
    size_t nextHero_ = 0;
    TimerId timer_ = {};
    // The row being filled.
    Weak<Node> listItemLayout_;
    Weak<Node> nowStoryDoing_;
    // Steps of the scroll that is going on.
    int touchMoveIdx_ = 0;
};

// Null when its layout does not load.
Ref<_storyGameLayer> createStoryGameLayer(bool isNew);

}  // namespace tess

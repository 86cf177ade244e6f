#pragma once

#include "core/timers.h"
#include "data/fields.h"
#include "engine/scene/node.h"

namespace tess {

class FillSprite;
class Widget;
struct MagicWaterRow;

struct WellState {
    int level = 1;
    // Purity within the level.
    double exp = 0;
    TESS_FIELDS(level, exp)
};

// The well's level and purity, the gifts of this level and the next, and the items to feed it. It is built once, and
// then shown and hidden.
class WellPopup : public Node {
public:
    WellPopup();

    void show(WellState well, int secondsToGift);
    void setRewardTime(int seconds);
    void stopCountdown() { STOPTIMER(waterTimer_); }

private:
    void hide();
    void pickWords();
    void showRule();
    void countDown();
    void showCountdown();

    void createRewardPage(const MagicWaterRow& row);
    void showArrows(int page);

    void createFeedListView();
    void touchFood(int foodId, TouchPhase phase);
    void selectFood(int foodId);
    void feed();
    void showFed(WellState well);

    Node &root_, &purePanel_;
    FillSprite& progressTimer_;
    WellState well_;
    int waterRewardTime_ = 0;
    std::optional<int> selectPure_;
    std::vector<std::string> fountainWords_;
    TimerId waterTimer_{}, holdTimer_{};
};

}  // namespace tess

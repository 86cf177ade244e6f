#pragma once

#include "core/timers.h"
#include "engine/scene/node.h"

// What follows when the server has raised a hero's level or star: a celebration, and then the reckoning.
namespace tess {

class _character;
class Value;

// Covers the screen until it is tapped, and then removes itself and calls `onClose`, once.
class GrowthOverlay : public Node {
public:
    GrowthOverlay(_character& hero, std::function<void()> onClose);

    // Gives the hero the experience once it has faded in, and counts the levels up. Until then it takes no tap.
    void showlevelAndSatrAction(double addExp);
    // Brings in the hero's next star.
    void showSatrAction();
    // As a tap does, at any time.
    void close();

private:
    void fadeIn(bool forStar, std::function<void()> then);
    void closeOnTap();
    void grantExperience();
    void runExperienceBar(int level, double percent);
    void countDown(double addExp, int levelsGained);

    const Ref<_character> hero_;
    std::function<void()> onClose_;
    Node& sheet_;
    // The hero's total, with what it has been fed.
    double owedTotal_ = 0;
    TimerId timer_{}, timer2_{};
};

// Takes the reply's `res` from the player, stores a random hero's `propData`, and rebuilds the hero's attributes.
void settleGrowth(_character& hero, const Value& data);

}  // namespace tess

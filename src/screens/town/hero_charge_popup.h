#pragma once

#include "engine/scene/node.h"

namespace tess {

class _character;
class _task;

// The notice that calls for volunteers: where to, at what price, and who has come so far.
class HeroChargePopup : public Node {
public:
    HeroChargePopup(std::function<void()> onGo, std::function<void()> onClose);

    void describe(const _task& task);
    // It opens empty and closes forgetting the choice.
    void open();
    void close();
    // Adds the ready heroes who are not listed yet, and lets the player go if the gold is there.
    void showHeroChargeList(const _task& task);
    // The hero whose entry was tapped last, or null.
    Ref<_character> chosenHero() const { return chosen_.lock(); }

private:
    void addEntry(_character& hero);
    void choose(Node& entry, _character& hero);
    void checkChargeGo();
    void refreshChargeGold(const _task& task);

    Weak<Node> nowSelectHeroCharge_;
    Weak<_character> chosen_;
};

}  // namespace tess

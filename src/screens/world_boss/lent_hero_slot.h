#pragma once

#include "base/owner.h"
#include "rules/records/boss_party.h"

namespace tess {

class Button;
class ListView;
class Node;
class Widget;
class _character;
class _gate;

// The fourth place of a world-boss party: calling for help in the world chat, and choosing among the heroes that other
// players then offer.
class LentHeroSlot : public Owner {
public:
    LentHeroSlot(Node& screen, Ref<_gate> gate, const _character& boss);

    void show(const BossParty& party);
    // Takes in the offers that have come by chat meanwhile.
    void refresh();

private:
    void callForHelp();
    void showCallLock(int secondsLeft);
    void askForOffers();
    void openChooser();
    void setHelpList(const _character* held = nullptr);
    void addOffer(ListView& list, const LentHero& offer);
    void choose(const Ref<_character>& hero, const std::string& lender);
    void setHelpIcon(const _character* hero);

    Node& screen_;
    Widget& slot_;
    Button& call_;
    const Ref<_gate> gate_;
    const _character& boss_;
    const std::string callCaption_;
    Weak<Node> helpHeroLayer;
    // A hero has been chosen, and stays.
    bool check = false;
};

}  // namespace tess

#pragma once

#include <optional>
#include <utility>

#include "base/owner.h"

// The rows of cells that the screens before a battle share. Each cell is as high as its list.
namespace tess {

class ListView;
class Node;
class Widget;
class _character;
class _gate;
struct RewardPreview;

void showRewardPreview(ListView& list, const RewardPreview& rewards);

// The three items taken into battle. A tap on one opens the item chooser on the screen.
class BattleItemSlots : public Owner {
public:
    struct Manner {
        // Otherwise a count is all that the player holds.
        bool capToBattle = true;
        // For an empty slot, the chooser opens with its first item selected.
        bool suggests = true;
    };
    BattleItemSlots(Node& screen, ListView& list, Manner manner) : screen_(screen), list_(list), manner_(manner) {}

    // Also closes the chooser.
    void show();

private:
    void fill();

    Node& screen_;
    ListView& list_;
    Manner manner_;
    Weak<Node> chooser_;
};

// Appends a hero's head, or for 0 an empty one, by default as high as the list. Null for a hero who is not the
// player's.
Widget* addPartyHead(ListView& heads, int playerHeroId, const _gate& gate, std::optional<double> side = {});

// A stage's slots, which the player fills hero by hero.
class PartySlots : public Owner {
public:
    struct Manner {
        // A pick goes into the first empty slot, if there is one, whichever was tapped.
        bool fillsGaps = false;
        // Beyond the stage's own, slots are barred up to this number.
        int shown = 0;
        const char* chooserLayout;
        // Heads of this side rather than as high as the list; on a narrow screen of the second, spread over the
        // list's width.
        std::optional<std::pair<double, double>> headSides = {};
    };
    PartySlots(Node& screen, ListView& heads, Ref<_gate> gate, Manner manner);

    void _refreshMyTeam();

private:
    std::optional<double> headSide();
    void addCloseMark(Node& head, int slot);
    void _showUserHeros(int slot);
    void pick(_character& hero, int slot);

    Node& screen_;
    ListView& heads_;
    Ref<_gate> gate_;
    Manner manner_;
    // The list's own, between heads.
    double margin_;
};

}  // namespace tess

#pragma once

#include <optional>

#include "engine/ui/widget.h"

// The ready-made head icons of hero lists: 168 square, anchored at their bottom left.
namespace tess {

struct HeadOptions {
    // Hides the stars and the affection level.
    bool pure = false;
    // A hero with less energy is marked as tired.
    std::optional<double> energyLimit = {};
    // For a card: says what a hero who is not tired is busy with. A plain head always does.
    bool showState = false;
};

// An empty frame for id 0; null for a hero whom the player does not have.
Ref<Widget> CreateHeadByPlayerHeroId(int playerHeroId, HeadOptions options = {});

// A head with the hero's element and level.
struct HeroCard {
    Ref<Widget> card, head;
};
// An empty card for id 0; both are null for a hero whom the player does not have.
HeroCard CreateHeadByPlayerHeroIdNew(int playerHeroId, HeadOptions options = {});

// By the id of a Heros row.
Ref<Widget> CreatePureHeadByHeroId(int heroId);

}  // namespace tess

#pragma once

#include "engine/scene/node.h"
#include "rules/records/guild_records.h"

namespace tess {

// The hall of the player's guild: a wide room to drag sideways, whose sign opens the guild's affairs.
class UnionHall : public Node {
public:
    explicit UnionHall(GuildRecord guild);

    // Kept true by the popups.
    GuildRecord data;

private:
    // 0 at the left end, and below that toward the right.
    void panTo(double x);

    Node& root;
    double x_ = 0;
};

// What the guild building opens: the hall once the server has told of the guild, or the welcome panel without one.
void enterGuildBuilding();

// On the running scene.
void createUnionHall(GuildRecord guild);
void createUnionWelcomeLayer(Node& parent);

}  // namespace tess

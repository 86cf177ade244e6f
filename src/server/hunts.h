#pragma once

#include "server/player/player.h"

namespace tess::server {

// A world boss and the party that is after it. Each member has a stage of their own for it.
struct Hunt {
    struct Member {
        std::string uuid{};
        int playerGateId = 0;
        double hurt = 0;
        // The player whose lent hero this one has chosen.
        std::string lender{};
        TESS_FIELDS(uuid, playerGateId, hurt, lender)
    };

    int id = 0, gateId = 0;
    double maxHp = 0;
    int64_t createTime = 0;
    // The captain comes first.
    std::vector<Member> members{};
    TESS_FIELDS(id, gateId, maxHp, createTime, members)

    double hpLeft() const;
    bool isSlain() const { return hpLeft() <= 0; }
    // Alive, and its time not up.
    bool isOpenAt(double time) const;
    bool isFull() const;
    // Null for a player who is not of the party.
    Member* member(const std::string& uuid);
};

// The hunts in the store, for the length of a call: `call.loaded<Hunts>()`.
class Hunts {
public:
    explicit Hunts(Call& call);

    // Makes the player captain of a new party for that stage.
    Hunt& begin(Player& captain, GateRecord& gate);
    // Puts the player into the oldest party with room that they have not been in; false when there is none.
    bool join(Player& player);
    // Null for a stage that is no world boss.
    Hunt* find(const Player& player, int playerGateId);

    // Also forgets the hunts that ended long ago.
    void save();

private:
    void enrol(Hunt& hunt, Player& player, GateRecord& gate);

    Call& call_;
    std::list<Hunt> hunts_;
    std::map<int, std::string> stored_;
};

}  // namespace tess::server

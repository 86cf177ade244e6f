#pragma once

#include "server/player/player.h"

namespace tess::server {

// The roles in the store, for the length of a call: `call.loaded<Players>()`. Each is read once and written back, if
// it changed, before the commit.
class Players {
public:
    explicit Players(Call& call) : call_(call) {}

    // Null for an account without a role.
    Player* find(const std::string& uuid);
    Player* findByName(const std::string& nickname);
    // Gives an account its role, with all that a new player starts with. Refuses a name that is unfit or taken.
    Player& create(const std::string& uuid, const std::string& nickname);
    // False, and nothing changes, when the name is taken. Refuses one that is unfit.
    bool rename(Player& player, const std::string& nickname);
    // The uuids of at most so many other players, the nearest in experience first.
    std::vector<std::string> peersOf(const Player& player, int count);

    void save();

private:
    struct Loaded {
        std::unique_ptr<Player> player;
        std::string stored;
    };

    bool isTaken(const std::string& nickname, const std::string& exceptBy);
    Player& hold(const std::string& uuid, PlayerState state, std::string stored);

    Call& call_;
    std::map<std::string, Loaded> loaded_;
};

// What a client builds its model from when the player logs in.
Value playerRecord(Player& player);

}  // namespace tess::server
